/*
 * Answers the controller's questions with modal dialogs. The editing methods share one pattern:
 * load the caller's values, run the dialog, and write back only when it is confirmed, so a cancel
 * returns false and leaves the data alone. The layout chooser and the add-pictures window are kept
 * between calls; the other dialogs built here live for one call. EditaHQ raises m_criandoHQ while
 * a new book is being made, and the picture methods read it to tell queued pictures from immediate
 * copies.
 */
#include "editor/janela/TInteracaoPadrao.h"
#include "editor/janela/TJanelasSaida.h"
#include "kit/janelas/DonoJanela.h"
#include "model/comum/Textos.h"
#include "editor/dialogos/TfrmConfiguraGrid.h"
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "editor/ferramentas/TfrmSobre.h"
#include "kit/DialogosPadrao.h"
#include "kit/dialogos/TfrmOcorrencias.h"
#include "editor/livros/TEscolhaHQ.h"
#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "editor/livros/TfrmOpcoes.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Textos.h"
#include "model/livro/THQ.h"
#include "model/comum/Mensagens.h"
#include <QFileDialog>

int TInteracaoPadrao::Pergunta(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes)
{
    return MostraDialogo(texto, tipo, botoes);
}

void TInteracaoPadrao::MostraErroNaoTratado(const QString& texto)
{
    QString mensagem = texto;
    // "Falha" is shown as "Falha." and a text that already ends in a full stop is left alone.
    if (!mensagem.endsWith(u'.'))
        mensagem += u'.';
    MostraDialogoBotoes(Textos::NomeProduto, mensagem, mtError, Botao(mbOK), LegendasBotoes(Botao(mbOK)));
}

bool TInteracaoPadrao::PerguntaTexto(const QString& rotulo, const QString& titulo,
    const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio,
    QString& texto)
{
    return PerguntaConfirmacao(rotulo, titulo, permitidos, proibidos, tamanhoMaximo, permiteVazio, texto);
}

bool TInteracaoPadrao::EscolheCor(TColor& cor)
{
    const auto& gancho = GanchosDialogo().EscolheCor;
    // With no colour hook installed the answer is false, the same as a cancel, and the colour is
    // unchanged.
    return gancho && gancho(cor);
}

bool TInteracaoPadrao::ConfiguraGrade(int& valor, bool& usa)
{
    TfrmConfiguraGrid dialogo;
    dialogo.SetValorGrade(valor);
    dialogo.SetUsaGrade(usa);
    if (!dialogo.Executa())
        return false;
    valor = dialogo.GetValorGrade();
    usa = dialogo.GetUsaGrade();
    return true;
}

bool TInteracaoPadrao::EscolheArquivoHQ(QString& caminho)
{
    if (m_escolha)
        return m_escolha->EscolheHQ(caminho);
    const QString escolhido =
        QFileDialog::getOpenFileName(JanelaDonaAtual(), TituloAplicacao(), QString(), QStringLiteral("HQ (*.hq *.HQ)"));
    // The file browser gives an empty string on cancel, so the caller's path is kept.
    if (escolhido.isEmpty())
        return false;
    caminho = escolhido;
    return true;
}

void TInteracaoPadrao::MostraSobre()
{
    TfrmSobre sobre;
    AssociaDono(sobre, m_dono);
    sobre.Inicializa();
    AjustaBordaJanela(sobre, true);
}

void TInteracaoPadrao::MostraOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas)
{
    TfrmOcorrencias lista;
    AssociaDono(lista, m_dono);
    lista.Inicializa();
    lista.Mostra(titulo, mensagem, linhas);
}

bool TInteracaoPadrao::EditaPagina(TPagina& pagina)
{
    TfrmEditaPagina dialogo;
    dialogo.Inicializa();
    dialogo.CarregaPagina(pagina);
    if (!dialogo.Executa())
        return false;
    dialogo.GravaPagina(pagina);
    return true;
}

bool TInteracaoPadrao::EditaPaginaComFila(TPagina& pagina, const QStringList& fila)
{
    TfrmEditaPagina dialogo;
    dialogo.Inicializa();
    // Queued before the page is loaded, so the pictures are already on offer when the page's own
    // values are set.
    for (const QString& caminho : fila)
        dialogo.AdicionaImagensFila(caminho);
    dialogo.CarregaPagina(pagina);
    if (!dialogo.Executa())
        return false;
    dialogo.GravaPagina(pagina);
    return true;
}

// The record is both input and output: size, DPI and unit go in together and come back together,
// so a size is never left paired with another unit.
bool TInteracaoPadrao::RedimensionaPagina(TDadosRedimensiona& dados)
{
    TfrmRecalcular dialogo;
    dialogo.Inicializa();
    dialogo.SetRedimensionamentoOtimoVisivel(false);
    dialogo.Largura = dados.Largura;
    dialogo.Altura = dados.Altura;
    dialogo.DPI = dados.DPI;
    dialogo.Unidade = dados.Unidade;
    if (!dialogo.Executa())
        return false;
    dados.Largura = dialogo.Largura;
    dados.Altura = dialogo.Altura;
    dados.DPI = dialogo.DPI;
    dados.Unidade = dialogo.Unidade;
    return true;
}

bool TInteracaoPadrao::EscolheLeiaute(
    const TPagina& pagina, const TLeiautePagina* ultimo, std::unique_ptr<TLeiautePagina>& escolhido)
{
    // Built and given its owner once; later calls find it with the state of the previous use.
    if (!m_leiaute) {
        m_leiaute = std::make_shared<TfrmLeiautePagina>();
        AssociaDono(*m_leiaute, m_dono);
        m_leiaute->Inicializa();
    }
    // Confirming with no layout selected counts as a cancel, which also keeps the Clona below off
    // a null pointer.
    if (!m_leiaute->Executa(pagina, ultimo) || !m_leiaute->LeiauteSelecionado())
        return false;
    // The caller gets a copy of its own, because the chooser lives on and keeps its selected
    // layout.
    escolhido = m_leiaute->LeiauteSelecionado()->Clona();
    return true;
}

bool TInteracaoPadrao::EditaHQ(THQ& hq, bool nova)
{
    // Asking for the window here also creates it, so the dialog and FilaImagens work on the same
    // queue.
    TfrmEditaHQ dialogo(&JanelaImagens());
    // While a new book's dialog is open, pictures added from the picker wait in the queue with the rest.
    struct TFimCriacao {
        bool& Criando;
        // Runs on each way out, be it OK, cancel or an exception; a flag left true would make
        // later pictures wait for a dialog that has closed.
        ~TFimCriacao() { Criando = false; }
    } fimCriacao {m_criandoHQ};
    m_criandoHQ = nova;
    // A new book is given the bare folder name, an existing one that name joined to the book's own
    // folder.
    if (nova)
        dialogo.Configura(true, Textos::PastaImagens, {Textos::PastaImagensIngles});
    else
        dialogo.Configura(false, JuntaCaminho(hq.GetPasta(), Textos::PastaImagens), {Textos::PastaImagensIngles});
    dialogo.EditaPagina = [this](TPagina& pagina, const QStringList& fila) { return EditaPaginaComFila(pagina, fila); };
    // The hook is set only when a print settings window is installed. Its lambda holds the dialog
    // by reference, so it must not be copied to anything that outlives this call.
    if (m_saida && m_saida->ConfiguraImpressao)
        dialogo.ConfiguraImpressao = [this, &dialogo](TRecOpcoesImpressao& opcoes) {
            return m_saida->ConfiguraImpressao(&dialogo, opcoes);
        };
    // A new book's record is not read at all; it is only filled by GravaHQ after OK.
    if (!nova)
        dialogo.CarregaHQ(hq);
    if (!dialogo.Executa())
        return false;
    dialogo.GravaHQ(hq);
    return true;
}

bool TInteracaoPadrao::EditaOpcoes(int& tipoFormulario, bool& modoFacil)
{
    TfrmOpcoes dialogo;
    dialogo.Carrega(tipoFormulario, modoFacil);
    if (!dialogo.Executa())
        return false;
    tipoFormulario = dialogo.TipoFormularioEscolhido();
    modoFacil = dialogo.ModoFacilEscolhido();
    return true;
}

TInteracaoPadrao::~TInteracaoPadrao() = default;

// Hands out the same window each time, so a caller must set its mode and folder before running it,
// or it keeps those of the previous use.
TfrmAdicionaImagensHQ& TInteracaoPadrao::JanelaImagens()
{
    if (!m_imagens)
        m_imagens = std::make_shared<TfrmAdicionaImagensHQ>();
    return *m_imagens;
}

void TInteracaoPadrao::AdicionaImagens(const QString& pastaImagens)
{
    TfrmAdicionaImagensHQ& janela = JanelaImagens();
    // Set without looking at m_criandoHQ, unlike MostraJanelaImagens: this command works on a book
    // that already exists.
    janela.SetHQExistente(true);
    janela.SetPastaImagensHQ(pastaImagens);
    janela.Executa();
}

void TInteracaoPadrao::MostraJanelaImagens(const QString& pastaImagens)
{
    TfrmAdicionaImagensHQ& janela = JanelaImagens();
    // Outside a new book's dialog the book is on disk: the copies must run at OK, not wait in a queue
    // that no book dialog will ever run.
    if (!m_criandoHQ)
        janela.SetHQExistente(true);
    janela.SetPastaImagensHQ(pastaImagens);
    janela.Executa();
}

QStringList TInteracaoPadrao::FilaImagens()
{
    // The window is tested, not created, and a queue left in it after the new book's dialog has
    // closed is not reported.
    return m_criandoHQ && m_imagens ? m_imagens->ListaArquivosFila() : QStringList();
}
