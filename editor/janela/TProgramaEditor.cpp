#include "editor/janela/TProgramaEditor.h"
#include "kit/janelas/AoExpor.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/controlador/TControlador.h"
#include "editor/janela/TInteracaoPadrao.h"
#include "editor/ferramentas/TConjuntoFerramentas.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "editor/dialogos/TJanelasComponente.h"
#include "editor/dialogos/TInstalaDialogosImagem.h"
#include "editor/janela/TDialogosSuperficie.h"
#include "editor/superficie/TGradeAjuste.h"
#include "editor/janela/THQsRecentesLista.h"
#include "editor/janela/TPaginaControlador.h"
#include "editor/janela/TfrmPrincipal.h"
#include "editor/livros/TEscolhaHQJanelas.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TStatusCarga.h"
#include "editor/superficie/TfrmPagina.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TPagina.h"
#include "platform/Arquivos.h"
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLayout>
#include <QUrl>

namespace {
const QString SecaoPropriedades = QStringLiteral("Form Propriedades");

TAcao AcaoExibirSecao(const QString& secao)
{
    if (secao == SecaoPropriedades)
        return TAcao::acExibirPropriedades;
    for (int i = 0; i < QuantidadeFerramentas; ++i)
        if (TConjuntoFerramentas::Secao(TIdFerramenta(i)) == secao)
            return TConjuntoFerramentas::AcaoExibir(TIdFerramenta(i));
    return TAcao::acExibirPropriedades;
}
} // namespace

TProgramaEditor::TProgramaEditor(const QString& caminhoIni, TInteracaoUsuario* interacao)
{
    // Every window takes the look in force when it is made, so the look is read before any exists.
    TipoFormulario = TArquivoConfiguracao(caminhoIni.isEmpty() ? CaminhoArquivoConfiguracao() : caminhoIni)
                         .GetTipoFormulario();
    if (TipoFormulario != 0 && TipoFormulario != 1)
        TipoFormulario = 0;

    m_principal = std::make_unique<TfrmPrincipal>();
    m_principal->Inicializa();
    m_principal->ExibeBotaoBandeja(true);

    m_grade = std::make_unique<TGradeAjuste>();
    if (interacao)
        m_janelasComponente = std::make_unique<TJanelasComponenteCanceladas>();
    else
        m_janelasComponente = std::make_unique<TJanelasComponente>(
            m_principal.get(), [this]() -> TIniFile* { return &m_controlador->ArquivoIni().Ini(); });
    m_dialogos = std::make_unique<TDialogosSuperficie>(*m_janelasComponente, ComandosSuperficie());
    TfrmPrincipal* principal = m_principal.get();
    m_ferramentas = std::make_unique<TConjuntoFerramentas>(
        nullptr, [principal](TAcao a) { return principal->Acao(a); }, principal);

    m_pagina = new TfrmPagina(*m_grade, *m_ferramentas, *m_dialogos, nullptr, principal->ClienteArea());
    m_pagina->setObjectName(QStringLiteral("frmPagina"));
    principal->ClienteArea()->layout()->addWidget(m_pagina);
    m_pagina->hide();
    m_vista = std::make_unique<TPaginaControlador>(*m_pagina, *m_grade);
    m_pagina->DefineAvisos(m_vista.get());

    if (!interacao) {
        m_escolhaHQ = std::make_unique<TEscolhaHQJanelas>([this]() -> TIniFile& { return m_controlador->ArquivoIni().Ini(); });
        m_interacaoPadrao = std::make_unique<TInteracaoPadrao>(m_escolhaHQ.get(), principal);
        m_interacaoPadrao->DefineJanelasSaida(&m_saida);
        interacao = m_interacaoPadrao.get();
        InstalaDialogosImagem(principal, [this]() -> TIniFile* { return &m_controlador->ArquivoIni().Ini(); });
        TJanelasComponente::AdicionaImagens() = [this](const QString& pasta) { m_interacaoPadrao->MostraJanelaImagens(pasta); };
        TJanelasComponente::FilaImagens() = [this] { return m_interacaoPadrao->FilaImagens(); };
    }
    m_interacao = interacao;
    m_recentes = std::make_unique<THQsRecentesLista>([this]() -> TIniFile& { return m_controlador->ArquivoIni().Ini(); });
    m_controlador = std::make_unique<TControlador>(*principal, *m_vista, *m_ferramentas, *interacao, m_recentes.get());
    m_controlador->DefineCaminhoArquivoIni(caminhoIni);
    m_controlador->AoPedirLeiaute = [this] { m_controlador->AplicaLeiaute(); };
    m_vista->DefineControlador(m_controlador.get());
    // The page window and the tool bars hear every change of the book from its edit road.
    m_controlador->AdicionaOuvinteEdicao(m_pagina);
    m_controlador->AdicionaOuvinteEdicao(m_ferramentas.get());
    m_ferramentas->DefineControlador(m_controlador.get());
    m_ferramentas->DefineInteracao(interacao);

    m_propriedades = new TfrmPropriedadesObjetos(*m_controlador);
    m_propriedades->Inicializa();

    // The inspector follows the page window: its list is the shown page's components.
    m_vista->AoAtualizarInspetor = [this] { AtualizaInspetor(); };
    m_vista->AoLimparInspetor = [this] { m_propriedades->LimpaObjetos(); };
    m_vista->AoRegistrarNoInspetor = [this](TComponentePagina* c) { RegistraNoInspetor(c); };
    m_ferramentas->AoAtualizarInspetor = [this] { m_propriedades->AtualizaValores(); };
    m_vista->AoMudarSelecao = [this] { m_propriedades->SelecionaObjeto(m_pagina->GetNucleo().GetSelecao()); };
    m_vista->AoListarErros = [this] {
        m_interacao->MostraOcorrencias(TStatusCarga::TituloErros(), TStatusCarga::MensagemErros(),
            TStatusCarga::LinhasErros(ListaOcorrencias()));
    };

    // The docks, in the order the layout is restored.
    for (const TLeiauteFerramenta& l : LeiautesFerramentas()) {
        TJanelaLeiaute j;
        j.Secao = l.Secao;
        j.DocadoPadrao = l.Docado;
        j.LeftPadrao = l.Left;
        j.TopPadrao = l.Top;
        j.AcaoExibir = principal->Acao(AcaoExibirSecao(l.Secao));
        TVinhetariumFormFerramenta* janela = nullptr;
        if (l.Secao == SecaoPropriedades) {
            janela = m_propriedades;
            j.Inspetor = true;
        } else {
            for (int i = 0; i < QuantidadeFerramentas; ++i)
                if (TConjuntoFerramentas::Secao(TIdFerramenta(i)) == l.Secao)
                    janela = m_ferramentas->Janela(TIdFerramenta(i));
        }
        if (!janela)
            continue;
        janela->SetAcaoExibir(j.AcaoExibir);
        j.Doca = principal->AdicionaFerramenta(janela);
        m_janelas.append(j);
    }

    principal->AoExecutar = [this](TAcao a) { Executa(a); };
    principal->AoExibir = [this] { PosicionaFlutuantes(); };
    principal->AoPedirFechamento = [this] { return PedeFechamento(); };
    principal->AoFecharConfirmado = [this] { Fecha(); };
    principal->AoTeclaPressionada = [this](int t, Qt::KeyboardModifiers m) { m_controlador->TeclaPressionada(t, m); };
    principal->AoTeclaSolta = [this](int t, Qt::KeyboardModifiers m) { m_controlador->TeclaSolta(t, m); };

    m_controlador->Inicializa();
    TLeiauteJanelas::CarregaPrincipal(m_controlador->ArquivoIni(), *principal);
    CarregaLeiauteJanelas();
    AplicaTipoFormulario();
}

TProgramaEditor::~TProgramaEditor()
{
    TJanelasComponente::AdicionaImagens() = nullptr;
    TJanelasComponente::FilaImagens() = nullptr;
    // Nothing may keep a component of the book that goes with the controller.
    if (m_propriedades)
        m_propriedades->LimpaObjetos();
    if (m_vista && m_vista->PaginaMostrada())
        m_vista->DescarregaPagina();
    if (m_controlador) {
        m_controlador->RemoveOuvinteEdicao(m_pagina);
        m_controlador->RemoveOuvinteEdicao(m_ferramentas.get());
    }
    m_vista->DefineControlador(nullptr);
    m_principal->AoExecutar = {};
    m_principal->AoExibir = {};
    m_principal->AoPedirFechamento = {};
    m_principal->AoFecharConfirmado = {};
    m_principal->AoTeclaPressionada = {};
    m_principal->AoTeclaSolta = {};
    // Hiding the main window as it goes tells a focused box its editing finished: no handler of it or of
    // a tool window may then reach the parts already gone.
    DesligaDialogo(*m_principal);
    m_ferramentas.reset();
    m_principal.reset();
    m_controlador.reset();
}

void TProgramaEditor::DefineJanelasComponente(IJanelasComponente* janelas)
{
    if (janelas) {
        m_dialogos->DefineJanelas(*janelas);
        return;
    }
    m_janelasComponente = std::make_unique<TJanelasComponente>(
        m_principal.get(), [this]() -> TIniFile* { return &m_controlador->ArquivoIni().Ini(); });
    m_dialogos->DefineJanelas(*m_janelasComponente);
}

TComandosSuperficie TProgramaEditor::ComandosSuperficie()
{
    TComandosSuperficie c;
    c.PaginaMostrada = [this] { return m_vista->PaginaMostrada(); };
    c.Altera = [this](TComponentePagina& componente, const std::function<void()>& mudanca) {
        // One undo step on the edit road, then a fresh pending snapshot of the selection, so the
        // inspector's next commit records its own step and never writes this one back.
        TEdicaoLivro* edicao = m_controlador->Edicao();
        if (!edicao)
            return;
        edicao->Altera(componente, toAlteracao, mudanca);
        if (TComponentePagina* s = m_controlador->ComponenteSelecionado())
            edicao->PreparaAlteracao(s);
        m_controlador->AtualizaDesfazer();
    };
    c.AposAlteracao = [this] {
        m_vista->AtualizaInspetor();
        m_propriedades->AtualizaValores();
        m_vista->Redesenha();
    };
    c.PodeColar = [this] { return m_controlador->RecortarColar().HabilitaColar(); };
    c.Cola = [this] { m_controlador->Cola(); };
    c.ClonaPagina = [this](TPagina* p) { m_controlador->ClonaPagina(p); };
    c.ConfiguraPagina = [this] { Executa(TAcao::acConfiguraPagina); };
    c.Recorta = [this] { m_controlador->Recorta(); };
    c.Copia = [this] { m_controlador->Copia(); };
    c.ExcluiComponente = [this](TComponentePagina* componente) { m_controlador->ExcluiComponente(componente); };
    c.ParaTela = [this](const QPoint& p) { return m_pagina->GetAreaEdicao()->mapToGlobal(p); };
    c.MostraErro = [this](const QString& texto) {
        m_interacao->Pergunta(texto, mtError, Botao(mbOK));
    };
    return c;
}

TDocaFerramenta* TProgramaEditor::Doca(const QString& secao) const
{
    for (const TJanelaLeiaute& j : m_janelas)
        if (j.Secao.compare(secao, Qt::CaseInsensitive) == 0)
            return j.Doca;
    return nullptr;
}

void TProgramaEditor::CarregaLeiauteJanelas()
{
    m_controlador->FechaArquivoIni();
    m_controlador->AbreArquivoIni();
    TLeiauteJanelas::Carrega(m_controlador->ArquivoIni(), *m_principal, m_janelas);
    m_flutuantesPendentes = true;
    if (m_principal->isVisible())
        PosicionaFlutuantes();
}

void TProgramaEditor::PosicionaFlutuantes()
{
    if (!m_flutuantesPendentes)
        return;
    m_flutuantesPendentes = false;
    // Still hidden: the main window takes its first start's place now, before the desktop maps it.
    TLeiauteJanelas::PreparaPrincipal(m_controlador->ArquivoIni(), *m_principal, m_janelas);
    // The floating windows belong to the main window, and the desktop ties them to it only once it manages
    // it; they are placed by its frame, known then too. So they first show once it is on the screen.
    AoExpor(*m_principal, [this] {
        TLeiauteJanelas::PosicionaFlutuantes(m_controlador->ArquivoIni(), *m_principal, m_janelas);
        // The program starts with the focus on its main window, never in a box of a tool window.
        m_principal->activateWindow();
        m_vista->Foca();
    });
    m_vista->Foca();
    // A settings file the program will not read (not a regular file, far too large) is told once; the
    // run goes on with the defaults and leaves that file alone.
    const QString recusa = m_controlador->ArquivoIni().Ini().Recusa();
    if (!recusa.isEmpty())
        m_interacao->Pergunta(recusa + QStringLiteral(" O Vinhetarium usa as configurações padrão e não grava nesse arquivo."),
            mtWarning, Botao(mbOK));
}

void TProgramaEditor::SalvaConfiguracoes()
{
    try {
        m_controlador->FechaArquivoIni();
        m_controlador->AbreArquivoIni();
        TArquivoConfiguracao& ini = m_controlador->ArquivoIni();
        TLeiauteJanelas::SalvaPrincipal(ini, *m_principal);
        // The order the file has always been written in: inspector, palette, navigation, formatting,
        // book bar, exit, zoom, colours.
        static const char* const ordem[] = {"Form Propriedades", "Form Componentes", "Form Navegacao",
            "Form Formatacao", "Form HQ", "Form Sair", "Form Zoom", "Form Cores"};
        QList<TJanelaLeiaute> janelas;
        for (const char* s : ordem)
            for (const TJanelaLeiaute& j : m_janelas)
                if (j.Secao == QLatin1String(s))
                    janelas.append(j);
        TLeiauteJanelas::Salva(ini, *m_principal, janelas);
    } catch (...) {
        // Closing the program never fails for its settings.
    }
    m_controlador->SalvaConfiguracoes();
}

void TProgramaEditor::AplicaTipoFormulario()
{
    m_principal->SetTipoFormulario(TipoFormulario);
    for (const TJanelaLeiaute& j : m_janelas) {
        const QString& s = j.Secao;
        // The colour, exit and zoom windows keep the look they were made with.
        if (s != QLatin1String("Form Cores") && s != QLatin1String("Form Sair") && s != QLatin1String("Form Zoom"))
            j.Doca->Janela()->SetTipoFormulario(TipoFormulario);
        // Docked windows keep their title bars hidden whatever the look, and their strip follows the bar
        // they are in (a new look lays the strip out again in its own orientation).
        TVinhetariumFormFerramenta* janela = j.Doca->Janela();
        janela->SetDocado(true);
        switch (m_principal->DocadoEm(j.Doca)) {
        case TfrmPrincipal::NaBarraSuperior:
            janela->ArrumaHorizontal();
            break;
        case TfrmPrincipal::NaBarraLateral:
            janela->ArrumaVertical();
            break;
        default:
            break;
        }
        j.Doca->AtualizaTitulo();
    }
}

bool TProgramaEditor::PedeFechamento()
{
    return m_controlador->ConfirmaFecharHQ(true);
}

void TProgramaEditor::Fecha()
{
    if (m_liberado)
        return;
    m_liberado = true;
    SalvaConfiguracoes();
    m_propriedades->LimpaObjetos();
    if (m_vista->PaginaMostrada())
        m_vista->DescarregaPagina();
    // The floating windows go with the main window.
    for (const TJanelaLeiaute& j : m_janelas)
        if (j.Doca->isFloating())
            j.Doca->hide();
}

void TProgramaEditor::AtualizaInspetor()
{
    m_propriedades->LimpaObjetos();
    TPagina* pagina = m_vista->PaginaMostrada();
    if (!pagina)
        return;
    RegistraNoInspetor(pagina);
    // The selection's rows, or the page's when nothing is selected.
    TComponentePagina* s = m_pagina->GetNucleo().GetSelecao();
    m_propriedades->SelecionaObjeto(s ? s : pagina);
}

void TProgramaEditor::RegistraNoInspetor(TComponentePagina* componente)
{
    if (!componente)
        return;
    m_propriedades->AdicionaObjeto(componente);
    for (int i = 0; i < componente->QuantidadeFilhos(); ++i)
        RegistraNoInspetor(componente->GetFilho(i));
}

void TProgramaEditor::ExibeJanela(const QString& secao, bool visivel)
{
    if (TDocaFerramenta* d = Doca(secao))
        d->setVisible(visivel);
}

namespace {
void Abre(const std::function<void()>& janela)
{
    if (janela)
        janela();
}
} // namespace

void TProgramaEditor::Executa(TAcao acao)
{
    TControlador& c = *m_controlador;
    const bool marcada = m_principal->Acao(acao)->isChecked();
    using A = TAcao;
    switch (acao) {
    case A::acAbrirHQ: c.AbreHQ(); break;
    case A::acSalvar: c.SalvaHQ(); break;
    case A::acSalvarComo: c.SalvaHQComo(); break;
    case A::acFecharHQ: c.FechaHQ(); break;
    case A::acDesfazer: c.Desfaz(); break;
    case A::acRefazer: c.Refaz(); break;
    case A::acRecortar: c.Recorta(); break;
    case A::acCopiar: c.Copia(); break;
    case A::acColar: c.Cola(); break;
    case A::acConfiguraGrid: c.ConfiguraGrade(); break;
    case A::acConfiguraRegua: c.AlternaRegua(); break;
    case A::acMenosZoom: c.AfastaZoom(); break;
    case A::acMaisZoom: c.AproximaZoom(); break;
    case A::acNovaPagina: c.NovaPagina(); break;
    case A::acPrimeiraPagina: c.PrimeiraPagina(); break;
    case A::acPaginaAnterior: c.PaginaAnterior(); break;
    case A::acProximaPagina: c.ProximaPagina(); break;
    case A::acUltimaPagina: c.UltimaPagina(); break;
    case A::acIrParaPagina: c.IrParaPagina(); break;
    case A::acExcluiPagina: c.ExcluiPagina(); break;
    case A::acCursor: c.SelecionaCursor(); break;
    case A::acBalao: c.SelecionaBalao(); break;
    case A::acQuadrinho: c.SelecionaQuadrinho(); break;
    case A::acImagem: c.SelecionaImagem(); break;
    case A::acTexto: c.SelecionaTexto(); break;
    case A::acCorBorda: c.EscolheCorBorda(); break;
    case A::acCorPreenchimento: c.EscolheCorPreenchimento(); break;
    case A::acEspessuraBorda: c.AplicaEspessuraBorda(-1); break;
    case A::acExibirBarraEstatus: c.ExibeBarraEstatus(marcada); break;
    case A::acExibirPropriedades:
    case A::acExibirPalhetaComponentes:
    case A::acExibirNavegacaoHistoria:
    case A::acExibirFormatacao:
    case A::acExibirBarraHQ:
    case A::acExibirBarraZoom:
    case A::acExibirBarraCores:
    case A::acExibirBarraSair:
        for (const TJanelaLeiaute& j : m_janelas)
            if (j.AcaoExibir == m_principal->Acao(acao))
                ExibeJanela(j.Secao, marcada);
        break;
    case A::acManualOnline:
        // Nothing is reported when the manual is missing.
        QDesktopServices::openUrl(QUrl::fromLocalFile(
            QDir(PastaPrograma()).filePath(QStringLiteral("manual/manual.html"))));
        break;
    case A::acAjudaSobre: m_interacao->MostraSobre(); break;
    case A::acSair: m_principal->close(); break;
    case A::acImprimirHQ: Abre(m_saida.ImprimeHQ); break;
    case A::acPapelParaDesenho: Abre(m_saida.PapelParaDesenhista); break;
    case A::acTransformarEmImagem: Abre(m_saida.TransformaEmImagem); break;
    case A::acTransformarEmHTML: Abre(m_saida.TransformaEmHTML); break;
    case A::acVisualizarHQ: Abre(m_saida.VisualizaHQ); break;
    case A::acConfiguraPagina: c.ConfiguraPagina(); break;
    case A::acRedimensionaPagina: c.RedimensionaPagina(); break;
    case A::acAplicaLeiaute: c.AplicaLeiaute(); break;
    case A::acNovaHQ: c.NovaHQ(); break;
    case A::acConfigurarHQ: c.ConfiguraHQ(); break;
    case A::acAdicionarImagens: c.AdicionaImagens(); break;
    case A::acOpcoes: {
        // A look chosen now applies at once to the windows that exist; later ones take it when made.
        const int antes = TipoFormulario;
        c.Opcoes();
        if (TipoFormulario != antes)
            AplicaTipoFormulario();
        break;
    }
    default:
        // The book dialogs, exports, printing, page dialogs, layouts and options come with their own
        // windows.
        break;
    }
}
