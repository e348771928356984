#include "editor/controlador/TControlador.h"
#include "editor/controlador/Acoes.h"
#include "editor/controlador/THQsRecentes.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "editor/controlador/TInterfacePagina.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Pastas.h"
#include "model/comum/Textos.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "platform/Arquivos.h"
#include "platform/Arredondamento.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

constexpr long double ZoomMinimo = 0.1L;
constexpr long double ZoomMaximo = 6.0L;
constexpr int ValorGradeMaximo = 100;
const QString ExtensaoHQ = QStringLiteral(".hq");

// Book actions, enabled as a group; the clipboard and undo actions follow their own queries as well.
constexpr TAcao AcoesHQ[] = {TAcao::acNovaPagina, TAcao::acPrimeiraPagina, TAcao::acProximaPagina,
    TAcao::acPaginaAnterior, TAcao::acUltimaPagina, TAcao::acIrParaPagina, TAcao::acFecharHQ, TAcao::acSalvar,
    TAcao::acSalvarComo, TAcao::acAdicionarImagens, TAcao::acConfigurarHQ, TAcao::acVisualizarHQ,
    TAcao::acTransformarEmImagem, TAcao::acTransformarEmHTML, TAcao::acImprimirHQ};
constexpr TAcao AcoesPagina[] = {TAcao::acConfiguraPagina, TAcao::acRedimensionaPagina, TAcao::acConfiguraGrid,
    TAcao::acConfiguraRegua, TAcao::acMenosZoom, TAcao::acMaisZoom, TAcao::acAplicaLeiaute};

long double LimitaZoom(long double z)
{
    return std::clamp(z, ZoomMinimo, ZoomMaximo);
}

// A name the user typed for the book's file: something, without characters a file name cannot hold
// (separators included), and not one of the folder names "." and "..".
bool NomeArquivoAceito(const QString& nome)
{
    if (nome.isEmpty() || nome == QStringLiteral(".") || nome == QStringLiteral(".."))
        return false;
    for (QChar c : nome) {
        if (c.unicode() < 32 || c == u'/' || c == u'\\')
            return false;
        if (c.unicode() < 256 && CaracteresArquivoInvalidos.test(c.unicode()))
            return false;
    }
    return true;
}

QString CaminhoAbsoluto(const QString& caminho)
{
    const QFileInfo info(caminho);
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

} // namespace

// The controller hears the edit road: a page leaving is let go by the page window, and the undo and
// redo actions follow the slot.
class TControlador::TOuvinteControlador : public IOuvinteEdicao {
public:
    explicit TOuvinteControlador(TControlador& controlador)
        : m_controlador(controlador)
    {
    }
    void ComponenteSaindo(TComponentePagina* componente) override
    {
        if (auto* pagina = dynamic_cast<TPagina*>(componente))
            m_controlador.LiberaPagina(pagina);
    }
    void DesfazerAlterado() override { m_controlador.AtualizaDesfazer(); }

private:
    TControlador& m_controlador;
};

TControlador::TControlador(TInterfacePrincipal& principal, TInterfacePagina& vista, TJanelasFerramenta& ferramentas,
    TInteracaoUsuario& interacao, THQsRecentes* recentes)
    : m_principal(principal)
    , m_vista(vista)
    , m_ferramentas(ferramentas)
    , m_interacao(interacao)
    , m_recentes(recentes)
    , m_recortarColar(std::make_unique<TRecortarColar>())
{
    m_recortarColar->AoMudar = [this] { AtualizaRecortarColar(); };
}

TControlador::~TControlador()
{
    // The windows may be gone by now: only the book and its undo slot are freed, the slot first.
    m_edicao.reset();
    m_hq.reset();
}

// --- command boundary ---

void TControlador::MostraErro(const QString& texto)
{
    m_interacao.Pergunta(texto, mtError, Botao(mbOK));
}

void TControlador::DevolveFoco()
{
    m_vista.Foca();
}

void TControlador::MostraExcecao(const QString& texto)
{
    m_interacao.MostraErroNaoTratado(texto);
}

void TControlador::Reconcilia()
{
    try {
        if (!m_hq) {
            LiberaLivro();
            EscondePagina();
            DesabilitaTudo();
        } else {
            HabilitaHQ();
            MostraPaginaAtual();
        }
    } catch (...) {
        // Nothing more can be done here; the next command derives the state again.
    }
}

// --- settings file ---

TArquivoConfiguracao& TControlador::ArquivoIni()
{
    if (!m_ini)
        AbreArquivoIni();
    return *m_ini;
}

void TControlador::AbreArquivoIni()
{
    m_ini.reset();
    m_ini = std::make_unique<TArquivoConfiguracao>(
        m_caminhoIni.isEmpty() ? CaminhoArquivoConfiguracao() : m_caminhoIni);
}

void TControlador::FechaArquivoIni()
{
    m_ini.reset();
}

void TControlador::Inicializa()
{
    const TArquivoConfiguracao& ini = ArquivoIni();
    m_tipoFormulario = ini.GetTipoFormulario();
    m_modoFacil = ini.GetModoFacil();
    m_zoom = 1.0L;
    m_ferramentas.MostraZoom(100);
    DesabilitaTudo();
    // A hand-edited file may hold any number; the grid dialog's range holds here too.
    m_valorGrade = std::clamp(ini.GetValorGrade(), 0, ValorGradeMaximo);
    m_usaGrade = ini.GetUsaGrade();
    m_usaRegua = ini.GetUsaRegua();
    m_principal.MarcaAcao(TAcao::acConfiguraRegua, m_usaRegua);
    AtualizaTitulo();
    m_recortarColar = std::make_unique<TRecortarColar>();
    m_recortarColar->AoMudar = [this] { AtualizaRecortarColar(); };
}

void TControlador::SalvaConfiguracoes()
{
    try {
        AbreArquivoIni();
        m_ini->SetValorGrade(m_valorGrade);
        m_ini->SetUsaGrade(m_usaGrade);
        m_ini->SetUsaRegua(m_usaRegua);
    } catch (...) {
        // Closing the program never fails for its settings.
    }
}

QString TControlador::PastaImagens() const
{
    // The book's folder, not its file's: a new book has no file yet.
    return m_hq ? ProcuraPastaPar(m_hq->GetPasta(), PastasImagens()) : QString();
}

// --- the book and its undo slot ---

void TControlador::AdicionaOuvinteEdicao(IOuvinteEdicao* ouvinte)
{
    if (!ouvinte || std::find(m_ouvintesEdicao.begin(), m_ouvintesEdicao.end(), ouvinte) != m_ouvintesEdicao.end())
        return;
    m_ouvintesEdicao.push_back(ouvinte);
    if (m_edicao)
        m_edicao->AdicionaOuvinte(ouvinte);
}

void TControlador::RemoveOuvinteEdicao(IOuvinteEdicao* ouvinte)
{
    m_ouvintesEdicao.erase(std::remove(m_ouvintesEdicao.begin(), m_ouvintesEdicao.end(), ouvinte), m_ouvintesEdicao.end());
    if (m_edicao)
        m_edicao->RemoveOuvinte(ouvinte);
}

void TControlador::AssumeLivro(std::unique_ptr<THQ> hq)
{
    LiberaLivro();
    m_hq = std::move(hq);
    m_edicao = std::make_unique<TEdicaoLivro>(*m_hq);
    if (!m_ouvinteEdicao)
        m_ouvinteEdicao = std::make_unique<TOuvinteControlador>(*this);
    m_edicao->AdicionaOuvinte(m_ouvinteEdicao.get());
    for (IOuvinteEdicao* o : m_ouvintesEdicao)
        m_edicao->AdicionaOuvinte(o);
    m_vista.DefineEdicao(m_edicao.get());
}

void TControlador::LiberaLivro()
{
    if (m_vista.PaginaMostrada())
        m_vista.DescarregaPagina();
    m_vista.DefineEdicao(nullptr);
    m_edicao.reset();
    m_hq.reset();
}

// --- book commands ---

bool TControlador::ConfirmaFecharHQ(bool fechar)
{
    return ComandoBool([&] {
        if (!m_hq)
            return true;
        bool pode = true;
        if (m_hq->GetModificado()) {
            const int r = m_interacao.Pergunta(
                Textos::PerguntaSalvarHQ, mtConfirmation, Botao(mbYes) | Botao(mbNo) | Botao(mbCancel));
            if (r == mrYes)
                pode = SalvaHQ();
            else
                pode = r == mrNo;
        }
        if (pode && fechar) {
            EscondePagina();
            LiberaLivro();
            DesabilitaTudo();
            AtualizaTitulo(); // never a caption naming a book that is gone
        }
        return pode;
    });
}

void TControlador::AbreHQ()
{
    Comando([&] {
        if (!ConfirmaFecharHQ(false))
            return;
        QString caminho;
        if (!m_interacao.EscolheArquivoHQ(caminho))
            return;
        AbreArquivoHQ(caminho);
    });
}

bool TControlador::AbreArquivoHQ(const QString& caminho)
{
    return ComandoBool([&] {
        EscondePagina();
        LiberaLivro();
        auto hq = std::make_unique<THQ>();
        try {
            hq->Carrega(caminho);
            CriaPastasDe(*hq);
        } catch (const Exception& e) {
            // A book that cannot be read, or whose folders cannot be made, is not kept: no book.
            DesabilitaTudo();
            AtualizaTitulo();
            MostraExcecao(e.Message());
            return false;
        }
        AssumeLivro(std::move(hq));
        AplicaZoom(100);
        HabilitaHQ();
        HabilitaPagina();
        m_hq->PrimeiraPagina();
        MostraPaginaAtual();
        return true;
    });
}

bool TControlador::AssumeNovaHQ(std::unique_ptr<THQ> hq)
{
    return ComandoBool([&] {
        if (!hq)
            return false;
        EscondePagina();
        LiberaLivro();
        try {
            CriaPastasDe(*hq);
        } catch (const Exception& e) {
            DesabilitaTudo();
            AtualizaTitulo();
            MostraExcecao(e.Message());
            return false;
        }
        AssumeLivro(std::move(hq));
        AplicaZoom(100);
        HabilitaHQ();
        HabilitaPagina();
        if (m_hq->QuantidadePaginas() == 0)
            NovaPagina();
        else
            MostraPaginaAtual();
        return true;
    });
}

void TControlador::FechaHQ()
{
    Comando([&] {
        ConfirmaFecharHQ(true);
        AtualizaTitulo();
    });
}

bool TControlador::SalvaHQ()
{
    return ComandoBool([&] { return SalvaInterno(false); });
}

bool TControlador::SalvaHQComo()
{
    return ComandoBool([&] { return SalvaInterno(true); });
}

bool TControlador::SalvaInterno(bool perguntaNome)
{
    if (!m_hq)
        return true;
    const QString nomeAnterior = m_hq->GetNomeArquivo();
    if (perguntaNome || nomeAnterior.trimmed().isEmpty()) {
        // The file's own name as it is on disk; a title is user text, read up to its last separator.
        const QString inicial = perguntaNome ? NomeNoSistema(nomeAnterior) : ExtraiNomeArquivo(m_hq->GetNome());
        QString caminho;
        if (!PerguntaCaminhoArquivo(inicial, caminho))
            return false;
        m_hq->SetNomeArquivo(caminho);
    }
    m_hq->SetNomeArquivo(ForcaExtensao(m_hq->GetNomeArquivo(), ExtensaoHQ));
    QString motivo;
    if (!m_hq->Salva(&motivo)) {
        // The fixed advice alone sends the user looking for a read-only mark that is not there when the
        // disk is full: the file and the system's reason follow it.
        const QString detalhe = Textos::DetalheFalhaSalvarHQ.arg(m_hq->CaminhoGravacao(), motivo);
        // The book keeps the file it had: a later plain save must not go to a name that never held it.
        m_hq->SetNomeArquivo(nomeAnterior);
        // A book that cannot be written as it is says why; otherwise the disk is the likely cause.
        const QString doLivro = m_hq->GetMotivoFalhaSalvar();
        m_interacao.Pergunta(doLivro.isEmpty() ? Textos::FalhaSalvarHQ + u'\n' + detalhe : doLivro, mtError, Botao(mbOK));
        return false;
    }
    RegistraHQRecente();
    return true;
}

bool TControlador::PerguntaCaminhoArquivo(const QString& inicial, QString& caminho)
{
    const QString pasta = m_hq->GetPasta();
    const QString proprio = m_hq->GetNomeArquivo().trimmed().isEmpty()
        ? QString()
        : CaminhoAbsoluto(CaminhoNaPasta(pasta, NomeNoSistema(m_hq->GetNomeArquivo())));
    QString texto = inicial;
    for (;;) {
        if (!m_interacao.PerguntaTexto(Textos::RotuloNomeHQ, Textos::TituloSalvarHQComo, TConjuntoCaracteres(),
                CaracteresArquivoInvalidos, 255, false, texto))
            return false;
        const QString digitado = texto.trimmed();
        const QString nome = ForcaExtensao(digitado, ExtensaoHQ);
        // The whole name is checked here: the input field only filters what is typed, not what is pasted.
        const QString candidato = QDir(pasta).filePath(nome);
        const bool dentro = QFileInfo(QDir::cleanPath(candidato)).absolutePath() == QDir(pasta).absolutePath();
        if (!NomeArquivoAceito(digitado) || !NomeArquivoAceito(nome) || !dentro) {
            MostraErro(QString(Textos::NomeArquivoHQInvalido).replace(QStringLiteral("%s"), digitado));
            continue;
        }
        if (QFileInfo::exists(candidato) && CaminhoAbsoluto(candidato) != proprio) {
            const int r = m_interacao.Pergunta(
                QString(Textos::ConfirmaSobrescreverHQ).replace(QStringLiteral("%s"), nome), mtConfirmation,
                Botao(mbYes) | Botao(mbNo));
            if (r != mrYes)
                continue;
        }
        caminho = QDir::cleanPath(candidato);
        return true;
    }
}

void TControlador::RegistraHQRecente()
{
    if (m_hq && m_recentes)
        m_recentes->RegistraHQRecente(*m_hq);
}

void TControlador::CriaPastasHQ()
{
    if (m_hq)
        CriaPastasDe(*m_hq);
}

void TControlador::CriaPastasDe(const THQ& hq)
{
    const QString base = hq.GetPasta();
    for (const TParPastas* par : {&PastasHtml(), &PastasPaginasGeradas(), &PastasImagens(), &PastasTemp()})
        if (!CriaPastas(base, (*par)[0], {(*par)[1]}))
            throw EVinhetariumCriarDiretorio(base);
}

bool TControlador::CriaPastas(const QString& base, const QString& nome, const QStringList& alternativas)
{
    // Any spelling of the name or an alternative is the folder, as when the book is read (a folder made
    // where letter case does not count may be "imagens" or "IMAGES").
    for (const QString& n : QStringList {nome} + alternativas) {
        const QString existente = JuntaCaminho(base, n);
        if (DirectoryExists(existente))
            return true;
        const QString achado = LocalizaCaminho(existente);
        if (!achado.isEmpty() && DirectoryExists(achado))
            return true;
    }
    const QString caminho = JuntaCaminho(base, nome);
    return ForceDirectories(caminho) && DirectoryExists(caminho);
}

// --- actions, page shown and caption ---

void TControlador::HabilitaAcoesHQ(bool habilita)
{
    m_acoesHQ = habilita;
    for (TAcao a : AcoesHQ)
        m_principal.HabilitaAcao(a, habilita);
    AtualizaRecortarColar();
    AtualizaDesfazer();
}

void TControlador::HabilitaAcoesPagina(bool habilita)
{
    m_acoesPagina = habilita;
    for (TAcao a : AcoesPagina)
        m_principal.HabilitaAcao(a, habilita);
    m_principal.HabilitaAcao(TAcao::acExcluiPagina, habilita && m_hq && m_hq->GetPaginaAtual());
    m_ferramentas.HabilitaZoom(habilita);
}

void TControlador::DesabilitaTudo()
{
    DesabilitaPagina();
    m_principal.HabilitaAcao(TAcao::acExcluiPagina, false);
    HabilitaAcoesHQ(false);
}

void TControlador::AtualizaDesfazer()
{
    const bool livro = m_acoesHQ && m_hq && m_edicao;
    m_principal.HabilitaAcao(TAcao::acDesfazer, livro && m_edicao->HabilitaDesfazer());
    m_principal.HabilitaAcao(TAcao::acRefazer, livro && m_edicao->HabilitaRefazer());
}

void TControlador::AtualizaRecortarColar()
{
    const bool livro = m_acoesHQ && m_hq;
    m_principal.HabilitaAcao(TAcao::acRecortar, livro && m_recortarColar->HabilitaRecortar());
    m_principal.HabilitaAcao(TAcao::acColar, livro && m_recortarColar->HabilitaColar());
    m_principal.HabilitaAcao(TAcao::acCopiar, livro && m_recortarColar->HabilitaCopiar());
}

QString TControlador::Titulo() const
{
    QString titulo = TituloAplicacao();
    if (!m_hq)
        return titulo;
    titulo += QStringLiteral(" - ") + m_hq->GetNome();
    if (const TPagina* p = m_hq->GetPaginaAtual())
        // One arg() for all three: a page named "%1" must not take the number's place.
        titulo += QStringLiteral(" - %1 [%2/%3]")
                      .arg(p->GetNomeFormatado(), QString::number(m_hq->GetNumeroPaginaAtual()),
                          QString::number(m_hq->QuantidadePaginas()));
    return titulo;
}

void TControlador::AtualizaTitulo()
{
    m_principal.DefineTitulo(Titulo());
}

void TControlador::MostraPaginaAtual()
{
    AtualizaTitulo();
    TPagina* pagina = m_hq ? m_hq->GetPaginaAtual() : nullptr;
    if (!pagina) {
        EscondePagina();
        return;
    }
    m_vista.SetUsaRegua(m_usaRegua);
    m_vista.SetUsaGrade(m_usaGrade);
    m_vista.SetValorGrade(m_valorGrade);
    m_vista.SetZoom(m_zoom);
    // The chooser offers the layout applied last only until a page is shown again.
    m_ultimoLeiaute.reset();
    m_vista.CarregaPagina(pagina);
    m_vista.Exibe(true);
    m_vista.Foca();
    m_ferramentas.PressionaCursor();
    HabilitaPagina();
    m_principal.HabilitaAcao(TAcao::acExcluiPagina, true);
    // What undo may act on can have left the book by other roads (a layout, the viewer).
    AtualizaDesfazer();
}

void TControlador::EscondePagina()
{
    AtualizaTitulo();
    if (m_vista.PaginaMostrada())
        m_vista.DescarregaPagina();
    m_vista.Exibe(false);
    m_vista.Foca();
    DesabilitaPagina();
    // Offered without a page; the command itself then does nothing.
    m_principal.HabilitaAcao(TAcao::acExcluiPagina, m_hq != nullptr);
}

// --- pages ---

void TControlador::NovaPagina()
{
    Comando([&] {
        if (!m_edicao)
            return;
        m_edicao->NovaPagina();
        MostraPaginaAtual();
        if (m_modoFacil && AoPedirLeiaute)
            AoPedirLeiaute();
    });
}

void TControlador::PrimeiraPagina()
{
    Comando([&] {
        if (m_hq && m_hq->PrimeiraPagina())
            MostraPaginaAtual();
    });
}

void TControlador::PaginaAnterior()
{
    Comando([&] {
        if (m_hq && m_hq->PaginaAnterior())
            MostraPaginaAtual();
    });
}

void TControlador::ProximaPagina()
{
    Comando([&] {
        if (m_hq && m_hq->ProximaPagina())
            MostraPaginaAtual();
    });
}

void TControlador::UltimaPagina()
{
    Comando([&] {
        if (m_hq && m_hq->UltimaPagina())
            MostraPaginaAtual();
    });
}

bool TControlador::PerguntaNumeroPagina(int& numero)
{
    TConjuntoCaracteres digitos;
    for (char c = '0'; c <= '9'; ++c)
        digitos.set(size_t(uint8_t(c)));
    QString texto;
    if (!m_interacao.PerguntaTexto(Textos::RotuloIrParaPagina, TituloAplicacao(), digitos, TConjuntoCaracteres(), 5,
            false, texto))
        return false;
    if (texto.isEmpty() || texto.size() > 5)
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok)
        return false;
    numero = n;
    return true;
}

void TControlador::IrParaPagina(THQ* hq)
{
    Comando([&] {
        THQ* alvo = hq ? hq : m_hq.get();
        if (!alvo)
            return;
        int numero = 0;
        if (PerguntaNumeroPagina(numero) && alvo->SetPaginaAtual(numero))
            MostraPaginaAtual();
    });
}

void TControlador::ClonaPagina(TPagina* pagina)
{
    Comando([&] {
        if (!m_edicao || !pagina)
            return;
        TPagina* nova = m_edicao->ClonaPagina(*pagina);
        if (nova && m_hq->SetPaginaAtual(nova->GetNumero()))
            MostraPaginaAtual();
    });
}

void TControlador::ExcluiPagina()
{
    Comando([&] {
        TPagina* pagina = m_hq ? m_hq->GetPaginaAtual() : nullptr;
        if (!pagina)
            return;
        if (m_interacao.Pergunta(Textos::ConfirmaExcluirPagina, mtConfirmation, Botao(mbYes) | Botao(mbNo)) != mrYes)
            return;
        m_edicao->ExcluiPagina(*pagina);
        MostraPaginaAtual();
    });
}

void TControlador::LiberaPagina(TPagina* pagina)
{
    if (pagina && m_vista.PaginaMostrada() == pagina)
        m_vista.DescarregaPagina();
}

// --- view ---

void TControlador::AplicaZoom(long double porcento)
{
    Comando([&] {
        if (!std::isfinite(porcento))
            return;
        m_vista.SetZoom(LimitaZoom(porcento / 100.0L));
        const long double lido = m_vista.GetZoom();
        m_zoom = std::isfinite(lido) ? LimitaZoom(lido) : LimitaZoom(porcento / 100.0L);
        m_ferramentas.MostraZoom(Arredonda(m_zoom * 100.0L));
        if (m_vista.PaginaMostrada())
            m_vista.Atualiza();
    });
}

void TControlador::AproximaZoom()
{
    AplicaZoom(m_ferramentas.ProximoZoom(Arredonda(m_zoom * 100.0L), true));
}

void TControlador::AfastaZoom()
{
    AplicaZoom(m_ferramentas.ProximoZoom(Arredonda(m_zoom * 100.0L), false));
}

void TControlador::ConfiguraGrade()
{
    Comando([&] {
        int valor = m_valorGrade;
        bool usa = m_usaGrade;
        if (!m_interacao.ConfiguraGrade(valor, usa))
            return;
        m_valorGrade = std::clamp(valor, 0, ValorGradeMaximo);
        m_usaGrade = usa;
        m_vista.SetValorGrade(m_valorGrade);
        m_vista.SetUsaGrade(m_usaGrade);
        if (m_vista.PaginaMostrada())
            m_vista.Atualiza();
    });
}

void TControlador::AlternaRegua()
{
    Comando([&] {
        m_usaRegua = !m_usaRegua;
        m_principal.MarcaAcao(TAcao::acConfiguraRegua, m_usaRegua);
        m_vista.SetUsaRegua(m_usaRegua);
        if (!m_usaRegua)
            LimpaPosicao();
    });
}

void TControlador::ExibeBarraEstatus(bool visivel)
{
    m_principal.ExibeBarraEstatus(visivel);
}

// --- status bar ---

void TControlador::MostraMensagem(const QString& texto, const QImage* aviso, std::function<void()> aoDuploClique)
{
    // The text clears the warning picture drawn at its left.
    m_principal.DefineMensagem(aviso ? QString(7, u' ') + texto : texto, aviso, std::move(aoDuploClique));
}

void TControlador::LimpaMensagem()
{
    m_principal.DefineMensagem(QString(), nullptr, {});
}

void TControlador::MostraPosicao(int x, int y)
{
    m_principal.DefinePosicao(Textos::PosicaoPonteiro.arg(x).arg(y));
}

void TControlador::LimpaPosicao()
{
    m_principal.DefinePosicao(QString());
}
