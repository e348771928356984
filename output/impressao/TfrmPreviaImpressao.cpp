/*
 * Shows the printed sheets on screen and sends them to the printer, both from one engine, m_motor.
 * An entry call prepares the engine and measures the sheet on the services' target, then prints at
 * once or opens the window. On screen, MontaFolha draws the current sheet into one or two labels
 * and PosicionaImagens sizes them for the zoom step. A zoom button repeats only the sizing, while
 * paging and printer setup draw again. The engine's FolhaAtual is the one page position, so
 * printing from the window puts it back afterwards.
 */
#include "TfrmPreviaImpressao.h"
#include "LeiauteFolha.h"
#include "TAlvoImpressao.h"
#include "TProgressoImpressao.h"
#include "TServicosImpressao.h"
#include "TextosImpressao.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Bitmaps.h"
#include "platform/Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace LeiauteFolha;

namespace {

// The hourglass while a sheet is drawn or printed, back to what it was also on failure.
class TCursorEspera {
public:
    // Keeps what CursorEspera() returns for the destructor to hand back, so waits can nest: an
    // inner one gives back the cursor of the outer one.
    TCursorEspera() : m_antes(CursorEspera()) {}
    ~TCursorEspera() { RestauraCursor(m_antes); }

private:
    QCursor m_antes;
};

// Buttons join the row in the order of the calls, so moving a call in the constructor moves the
// button on screen. The glyph is taken over and freed on return; a null one leaves the button
// without an icon.
QToolButton* Botao(QWidget* pai, QHBoxLayout* linha, const char* nome, const QString& dica, std::unique_ptr<TBitmap> glifo)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setFixedSize(33, 33);
    if (glifo) {
        b->setIcon(IconeGlifo(*glifo));
        // The icon takes the glyph's own size, since the style's default size would shrink a
        // larger glyph.
        b->setIconSize(QSize(glifo->Width(), glifo->Height()));
    }
    linha->addWidget(b);
    return b;
}

void Separador(QWidget* pai, QHBoxLayout* linha)
{
    auto* s = new QFrame(pai);
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    s->setFixedWidth(8);
    linha->addWidget(s);
}

} // namespace

// Builds the window only; no sheet is drawn before an entry call has prepared the engine. The
// services are kept by reference and must outlive the window.
TfrmPreviaImpressao::TfrmPreviaImpressao(QWidget* dono, TServicosImpressao& servicos)
    : QDialog(dono)
    , m_servicos(servicos)
{
    setObjectName(QStringLiteral("frmPreviaImpressao"));
    setWindowTitle(TextosImpressao::TituloPrevia);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(738, 375);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* pnPrincipal = new QFrame(this);
    pnPrincipal->setObjectName(QStringLiteral("pnPrincipal"));
    pnPrincipal->setFixedHeight(39);
    pnPrincipal->setFrameShape(QFrame::StyledPanel);
    auto* linha = new QHBoxLayout(pnPrincipal);
    linha->setContentsMargins(3, 3, 3, 3);
    linha->setSpacing(1);
    const TBibliotecaImagens& g = BibliotecaImagens();
    spZoomToFit = Botao(pnPrincipal, linha, "spZoomToFit", TextosImpressao::DicaPaginaInteira, g.ImagemVisualizarHQ());
    spZoomToWidth = Botao(pnPrincipal, linha, "spZoomToWidth", TextosImpressao::DicaTelaCheia, g.ImagemPaisagem());
    spZoom100 = Botao(pnPrincipal, linha, "spZoom100", TextosImpressao::DicaTamanhoOriginal, g.ImagemMiniLupa());
    Separador(pnPrincipal, linha);
    spZoomIn = Botao(pnPrincipal, linha, "spZoomIn", TextosImpressao::DicaAproximar, g.ImagemMaisZoom());
    spZoomOut = Botao(pnPrincipal, linha, "spZoomOut", TextosImpressao::DicaAfastar, g.ImagemMenosZoom());
    Separador(pnPrincipal, linha);
    spPrimeiraPagina
        = Botao(pnPrincipal, linha, "spPrimeiraPagina", TextosImpressao::DicaPrimeiraPagina, g.ImagemPrimeiraPagina());
    spPaginaAnterior
        = Botao(pnPrincipal, linha, "spPaginaAnterior", TextosImpressao::DicaPaginaAnterior, g.ImagemPaginaAnterior());
    pnPagina = new QLabel(pnPrincipal);
    pnPagina->setObjectName(QStringLiteral("pnPagina"));
    pnPagina->setFrameShape(QFrame::Box);
    // A label does not paint its own background by default, so the Base colour below would not
    // show without this.
    pnPagina->setAutoFillBackground(true);
    pnPagina->setBackgroundRole(QPalette::Base);
    pnPagina->setAlignment(Qt::AlignCenter);
    pnPagina->setFixedSize(81, 27);
    linha->addWidget(pnPagina);
    spProximaPagina
        = Botao(pnPrincipal, linha, "spProximaPagina", TextosImpressao::DicaProximaPagina, g.ImagemProximaPagina());
    spUltimaPagina = Botao(pnPrincipal, linha, "spUltimaPagina", TextosImpressao::DicaUltimaPagina, g.ImagemUltimaPagina());
    Separador(pnPrincipal, linha);
    spPrintSetup
        = Botao(pnPrincipal, linha, "spPrintSetup", TextosImpressao::DicaConfiguracoes, g.ImagemPropriedadesPagina());
    spImprimir = Botao(pnPrincipal, linha, "spImprimir", TextosImpressao::DicaImprimir, g.ImagemImpressora());
    Separador(pnPrincipal, linha);
    spFecha = Botao(pnPrincipal, linha, "spFecha", QString(), g.ImagemFecha2());
    spFecha->setText(TextosImpressao::LegendaFecha);
    spFecha->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    spFecha->setFixedSize(89, 33);
    linha->addStretch(1);
    layout->addWidget(pnPrincipal);

    sbPagina = new QScrollArea(this);
    sbPagina->setObjectName(QStringLiteral("sbPagina"));
    // PosicionaImagens decides the panel's size. If the scroll area resized it, that size would be
    // overridden.
    sbPagina->setWidgetResizable(false);
    sbPagina->setBackgroundRole(QPalette::Dark);
    // Made without a parent because setWidget takes ownership of it.
    m_conteudo = new QWidget;
    sbPagina->setWidget(m_conteudo);
    layout->addWidget(sbPagina, 1);
    sbPagina->viewport()->installEventFilter(this);

    // No exception leaves a click: a failure is shown and the window stays usable.
    auto liga = [this](QToolButton* b, void (TfrmPreviaImpressao::*acao)()) {
        // Qt does not support exceptions passing through its signal delivery, so they end here.
        // The window is the connection's context, so the connection goes when the window does.
        connect(b, &QToolButton::clicked, this, [this, acao] {
            try {
                (this->*acao)();
            } catch (const Exception& e) {
                m_servicos.Erro(e.Message());
            } catch (const std::exception& e) {
                m_servicos.Erro(TextoExcecao(e));
            }
        });
    };
    liga(spZoomToFit, &TfrmPreviaImpressao::spZoomToFitClick);
    liga(spZoomToWidth, &TfrmPreviaImpressao::spZoomToWidthClick);
    liga(spZoom100, &TfrmPreviaImpressao::spZoom100Click);
    liga(spZoomIn, &TfrmPreviaImpressao::spZoomInClick);
    liga(spZoomOut, &TfrmPreviaImpressao::spZoomOutClick);
    liga(spPrimeiraPagina, &TfrmPreviaImpressao::spPrimeiraPaginaClick);
    liga(spPaginaAnterior, &TfrmPreviaImpressao::spPaginaAnteriorClick);
    liga(spProximaPagina, &TfrmPreviaImpressao::spProximaPaginaClick);
    liga(spUltimaPagina, &TfrmPreviaImpressao::spUltimaPaginaClick);
    liga(spPrintSetup, &TfrmPreviaImpressao::spPrintSetupClick);
    liga(spImprimir, &TfrmPreviaImpressao::spImprimirClick);
    connect(spFecha, &QToolButton::clicked, this, &QDialog::reject);
    // Stays after the toolbar is built, since it writes to pnPagina and the two print buttons.
    AtualizaNumeroFolha();
}

TfrmPreviaImpressao::~TfrmPreviaImpressao() = default;

// The book, options and paper flag enter the engine before the measuring, and the sheet number
// restarts at 1. After a preview the result is true whatever happened in the window, even a
// cancelled print.
bool TfrmPreviaImpressao::Executa(
    THQ* hq, const std::vector<int>& paginas, const TRecOpcoesImpressao& opcoes, bool semPrevia, bool papelParaDesenho)
{
    // Book pages go on portrait sheets, settled before the sheet is measured.
    m_servicos.Alvo().DefineRetrato();
    m_motor.DefineLivro(hq, paginas);
    m_motor.Opcoes = opcoes;
    m_motor.PapelParaDesenho = papelParaDesenho;
    m_motor.FolhaAtual = 1;
    m_motor.CalculaMetricas(m_servicos.Alvo());
    if (semPrevia)
        return ImprimeFolhas();
    Previa();
    return true;
}

// Measures first, unlike Executa, because the drawing paper is laid out on the printable area. The
// orientation is left as the target has it.
bool TfrmPreviaImpressao::ImprimePapelParaDesenho(bool imprime, bool usarMargens, long double esquerda,
    long double direita, long double superior, long double inferior)
{
    m_motor.CalculaMetricas(m_servicos.Alvo());
    m_motor.PreparaPapelParaDesenho(usarMargens, esquerda, direita, superior, inferior);
    if (imprime)
        return ImprimeFolhas();
    Previa();
    return true;
}

bool TfrmPreviaImpressao::ImprimeFolhas()
{
    bool completo;
    {
        // The inner block takes down the hourglass and then the progress window before any message
        // opens, and also when printing throws.
        auto progresso = m_servicos.CriaProgresso(this, m_motor.TotalFolhas());
        TCursorEspera espera;
        completo = m_motor.ImprimeFolhas(m_servicos.Alvo(), progresso.get());
    }
    // A cancelled run is reported only when the target names a file; otherwise the result alone
    // tells the caller.
    const QString arquivo = m_servicos.Alvo().Arquivo();
    if (!completo && !arquivo.isEmpty())
        m_servicos.Mensagem(TextosImpressao::ArquivoNaoGravado.arg(QDir::toNativeSeparators(arquivo)));
    return completo;
}

// The order counts: the fit needs the labels and sizes that MontaFolha leaves. The flag is set
// before the window runs, so the resize that comes with showing it fits the width again.
void TfrmPreviaImpressao::Previa()
{
    MontaFolha();
    spZoomToWidthClick();
    m_ajustaLargura = true;
    m_servicos.Executa(*this);
}

void TfrmPreviaImpressao::MontaFolha()
{
    // The sheet's pictures belong to their panel; the old ones leave the screen now and the panel
    // lets them go when the events in hand are done.
    for (QLabel* antiga : {Imagem1, Imagem2})
        if (antiga) {
            antiga->hide();
            // The old label lives on until its deferred deletion, so its name is cleared to let a
            // search for Imagem1 find only the new one.
            antiga->setObjectName(QString());
            antiga->deleteLater();
        }
    // Cleared before anything can return or throw: the zoom and sizing methods take a null Imagem1
    // as no sheet and leave the old labels alone.
    Imagem1 = nullptr;
    Imagem2 = nullptr;
    AtualizaNumeroFolha();
    // With no sheets the total is 0 and FolhaAtual is 1, so the panel stays empty.
    if (m_motor.TotalFolhas() < m_motor.FolhaAtual || m_motor.FolhaAtual < 1)
        return;
    TCursorEspera espera;
    // The unzoomed size, kept so that each later zoom step is worked out from it and not from an
    // already scaled picture.
    m_larguraPrevia = m_motor.LarguraFolha(DPIPrevia);
    m_alturaPrevia = m_motor.AlturaArea(DPIPrevia);
    m_motor.DesenhaFolha(m_motor.FolhaAtual, DPIPrevia, [this](int area, const TBitmap& bitmap) {
        // A child added to a visible parent stays hidden until show(), which PosicionaImagens
        // calls once the label has its place.
        auto* imagem = new QLabel(m_conteudo);
        imagem->setObjectName(area == 0 ? QStringLiteral("Imagem1") : QStringLiteral("Imagem2"));
        // The label stretches its picture to whatever geometry it gets, which is why zooming needs
        // no new drawing.
        imagem->setScaledContents(true);
        imagem->setPixmap(QPixmap::fromImage(bitmap.Imagem()));
        (area == 0 ? Imagem1 : Imagem2) = imagem;
    });
    PosicionaImagens();
}

// Without sheets the counter is filled with 0 and 0, not with FolhaAtual, and both print buttons
// go grey, which also stops the Enter key from printing.
void TfrmPreviaImpressao::AtualizaNumeroFolha()
{
    const int total = m_motor.TotalFolhas();
    pnPagina->setText(total > 0 ? TextosImpressao::ContadorFolhas.arg(m_motor.FolhaAtual).arg(total)
                                : TextosImpressao::ContadorFolhas.arg(0).arg(0));
    spPrintSetup->setEnabled(total > 0);
    spImprimir->setEnabled(total > 0);
}

// The viewport leaves out the scroll bars, so this size shrinks when one appears.
QSize TfrmPreviaImpressao::TamanhoCliente() const
{
    return sbPagina->viewport()->size();
}

void TfrmPreviaImpressao::PosicionaImagens()
{
    // The resize filter can call this before a sheet has been drawn.
    if (!Imagem1)
        return;
    // The index is not checked here; the zoom buttons keep it between 0 and the last entry.
    const int z = TabelaZoom[size_t(m_indiceZoom)];
    const int w = LarguraZoom(m_larguraPrevia, z);
    const int h = AlturaZoom(m_alturaPrevia, z, Imagem2 != nullptr);
    const QSize cliente = TamanhoCliente();
    // Centres a sheet smaller than the view: 400 wide in 1000 starts at 300. One of 1200 starts at
    // 0 and is scrolled.
    const int esquerda = w < cliente.width() ? (cliente.width() - w) / 2 : 0;
    const int topo = cliente.height() > h ? (cliente.height() - h) / 2 : 0;
    // Never smaller than the view, as the centring offsets count from the panel's corner. If
    // scroll bars appear, the viewport's resize comes back here through eventFilter with the
    // smaller size.
    m_conteudo->resize(std::max(w, cliente.width()), std::max(h, cliente.height()));
    if (Imagem2) {
        // Here h covers both areas: with h 900 and topo 20, the upper one spans 20 to 470 and the
        // lower one starts at 470, without a gap.
        Imagem1->setGeometry(esquerda, topo, w, h / 2);
        Imagem2->setGeometry(esquerda, topo + h / 2, w, h / 2);
        Imagem2->show();
    } else {
        Imagem1->setGeometry(esquerda, topo, w, h);
    }
    Imagem1->show();
}

// Does not check the number; each paging button does so before calling. The zoom step is kept from
// sheet to sheet.
void TfrmPreviaImpressao::VaiParaFolha(int folha)
{
    m_motor.FolhaAtual = folha;
    AtualizaNumeroFolha();
    MontaFolha();
}

void TfrmPreviaImpressao::spPrimeiraPaginaClick()
{
    if (m_motor.FolhaAtual != 1 && m_motor.TotalFolhas() > 0)
        VaiParaFolha(1);
}

void TfrmPreviaImpressao::spPaginaAnteriorClick()
{
    if (m_motor.FolhaAtual > 1 && m_motor.TotalFolhas() > 0)
        VaiParaFolha(m_motor.FolhaAtual - 1);
}

void TfrmPreviaImpressao::spProximaPaginaClick()
{
    // Covers the empty case too: a total of 0 is not above a current sheet of 1.
    if (m_motor.TotalFolhas() > m_motor.FolhaAtual)
        VaiParaFolha(m_motor.FolhaAtual + 1);
}

void TfrmPreviaImpressao::spUltimaPaginaClick()
{
    if (m_motor.TotalFolhas() > m_motor.FolhaAtual)
        VaiParaFolha(m_motor.TotalFolhas());
}

// Without a sheet there is nothing to zoom: the steps stay as they are.

void TfrmPreviaImpressao::spZoomInClick()
{
    // Cleared even when no step is left, since pressing the button is already a choice of zoom;
    // later resizes then only centre the sheet again.
    m_ajustaLargura = false;
    if (Imagem1 && m_indiceZoom < int(TabelaZoom.size()) - 1) {
        ++m_indiceZoom;
        PosicionaImagens();
    }
}

void TfrmPreviaImpressao::spZoomOutClick()
{
    m_ajustaLargura = false;
    if (Imagem1 && m_indiceZoom > 0) {
        --m_indiceZoom;
        PosicionaImagens();
    }
}

void TfrmPreviaImpressao::spZoom100Click()
{
    m_ajustaLargura = false;
    if (Imagem1 && m_indiceZoom != IndiceZoom100) {
        m_indiceZoom = IndiceZoom100;
        PosicionaImagens();
    }
}

// Leaves m_ajustaLargura alone, unlike the other zoom buttons: the resize filter calls this too,
// and clearing the flag would end the following at the first resize.
void TfrmPreviaImpressao::spZoomToWidthClick()
{
    if (!Imagem1)
        return;
    // The height of 0 asks for a fit by width alone.
    m_indiceZoom = IndiceZoomAjustado(m_larguraPrevia, m_alturaPrevia, Imagem2 != nullptr, TamanhoCliente().width(), 0);
    PosicionaImagens();
}

void TfrmPreviaImpressao::spZoomToFitClick()
{
    m_ajustaLargura = false;
    if (!Imagem1)
        return;
    const QSize cliente = TamanhoCliente();
    // At least 1 for the height, because 0 would turn this into the fit by width.
    m_indiceZoom = IndiceZoomAjustado(
        m_larguraPrevia, m_alturaPrevia, Imagem2 != nullptr, cliente.width(), std::max(1, cliente.height()));
    PosicionaImagens();
}

void TfrmPreviaImpressao::spImprimirClick()
{
    if (m_motor.TotalFolhas() <= 0)
        return;
    const int folha = m_motor.FolhaAtual;
    // The number goes back before the error travels on to the click handler, which shows it. The
    // labels were not redrawn, so any other number would not match the picture.
    try {
        ImprimeFolhas();
    } catch (...) {
        m_motor.FolhaAtual = folha;
        AtualizaNumeroFolha();
        throw;
    }
    // The preview keeps showing the sheet it showed.
    m_motor.FolhaAtual = folha;
    AtualizaNumeroFolha();
}

void TfrmPreviaImpressao::spPrintSetupClick()
{
    // The dialog works on a copy of the settings, so cancelling it leaves the engine untouched.
    // Its range counts sheets, not book pages.
    TEscolhaImpressora escolha;
    escolha.Copias = m_motor.Copias;
    escolha.Minimo = 1;
    escolha.Maximo = m_motor.TotalFolhas();
    escolha.Intervalo = m_motor.UsaIntervalo;
    escolha.De = m_motor.FolhaInicial;
    escolha.Ate = m_motor.FolhaFinal;
    if (!m_servicos.DialogoImpressora(this, escolha))
        return;
    // A count of 0 or less becomes 1.
    m_motor.Copias = std::max(1, escolha.Copias);
    m_motor.UsaIntervalo = escolha.Intervalo;
    m_motor.FolhaInicial = escolha.De;
    m_motor.FolhaFinal = escolha.Ate;
    // Another printer or paper: the sheets are measured again, so what shows is what prints.
    m_motor.CalculaMetricas(m_servicos.Alvo());
    MontaFolha();
}

void TfrmPreviaImpressao::keyPressEvent(QKeyEvent* evento)
{
    // Both keys press the buttons and do not call the work directly, so they get the same error
    // handling, and click() does nothing on a disabled button.
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        spImprimir->click();
        return;
    case Qt::Key_Escape:
        spFecha->click();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

bool TfrmPreviaImpressao::eventFilter(QObject* objeto, QEvent* evento)
{
    // The scroll box's client area is sized after the window is: the sheet follows it there.
    if (objeto == sbPagina->viewport() && evento->type() == QEvent::Resize) {
        if (m_ajustaLargura)
            spZoomToWidthClick();
        else
            PosicionaImagens();
    }
    // The resize is only watched; swallowing it would keep it from the scroll area itself.
    return QDialog::eventFilter(objeto, evento);
}
