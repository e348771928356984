/*
 * Builds the balloon editor's window and joins its widgets to the drawing core. Mouse, button,
 * menu and key events go to m_nucleo, which holds the drawing, the current tool and the picture.
 * The core answers through AoAlterar, which repaints the box and sets the tool buttons, and
 * through the service methods at the end, which show messages, ask for file names and open the
 * menu and the element dialogs. A change of size travels the other way round the widgets:
 * pnDesenho is resized, its layout resizes the box, and the box's resize event tells the core.
 */
#include "TfrmPoligonos.h"
#include "kit/janelas/DonoJanela.h"
#include "kit/janelas/EscalaFonte.h"
#include "DialogosElemento.h"
#include "JanelasDesenhista.h"
#include "TextosDesenhista.h"
#include "ProtegeEvento.h"
#include "kit/edicao/TBotaoGiro.h"
#include "kit/edicao/TNumericLabeledEdit.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/comum/Mensagens.h"
#include "model/desenhos/ElementosDesenho.h"
#include "platform/ExcecoesPlataforma.h"
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Translates Qt's button into the core's three values. A button that is neither right nor middle,
// such as a side button, counts as the left one.
TBotaoDesenho Botao(Qt::MouseButton b)
{
    switch (b) {
    case Qt::RightButton: return bdDireito;
    case Qt::MiddleButton: return bdMeio;
    default: return bdEsquerdo;
    }
}

// The tool glyphs, drawn rather than loaded: 0 arrow, 1 line, 2 ellipse, 3 rectangle, 4 curve, 5 text
// region, 6 close, 7 fill, 8 refresh, 9 preview.
QIcon GlifoFerramenta(int indice)
{
    QPixmap pixmap(20, 20);
    // A new pixmap has undefined pixels until it is filled; the transparent ground also lets the
    // button's own colour show around the glyph.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // An index outside 0 to 9 matches no case and gives a blank icon.
    switch (indice) {
    case 0: {
        QPainterPath seta;
        seta.moveTo(5, 2);
        seta.lineTo(5, 16);
        seta.lineTo(8.5, 12.5);
        seta.lineTo(11, 18);
        seta.lineTo(13, 17);
        seta.lineTo(10.5, 11.5);
        seta.lineTo(15, 11.5);
        seta.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(seta);
        break;
    }
    case 1: p.drawLine(3, 17, 17, 3); break;
    case 2: p.drawEllipse(QRectF(2, 5, 16, 10)); break;
    case 3: p.drawRect(QRectF(3, 5, 14, 10)); break;
    case 4: {
        QPainterPath curva;
        curva.moveTo(2, 16);
        curva.cubicTo(5, 0, 15, 20, 18, 4);
        p.drawPath(curva);
        break;
    }
    case 5:
        // The dashed outline needs its own pen, and the solid one has to come back before the
        // letters are drawn.
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(QRectF(2.5, 3.5, 15, 13));
        p.setPen(Qt::black);
        p.setFont(QFont(p.font().family(), 7, QFont::Bold));
        p.drawText(QRectF(2, 3, 16, 14), Qt::AlignCenter, QStringLiteral("abc"));
        break;
    case 6: p.drawPolygon(QPolygonF({QPointF(3, 16), QPointF(10, 3), QPointF(17, 16)})); break;
    case 7:
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QRectF(4, 4, 12, 12));
        p.drawLine(2, 10, 18, 10);
        p.drawLine(10, 2, 10, 18);
        break;
    case 8:
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc starts at 30 degrees and runs for 300, so it stops at 330 and leaves a 60 degree
        // gap on the right; the two lines put the arrow head at its upper end.
        p.drawArc(QRectF(3, 3, 14, 14), 30 * 16, 300 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 8));
        p.drawLine(QPointF(16, 8), QPointF(11, 8));
        break;
    case 9:
        p.drawEllipse(QRectF(2, 2, 11, 11));
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(12, 12, 18, 18);
        break;
    }
    return QIcon(pixmap);
}

// Runs the platform's save or open dialog, with `pasta` as the starting place. It returns false on
// cancel and leaves `nome` as it was, so a caller may use `nome` only after true.
bool DialogoPadrao(bool gravar, QWidget* pai, const QString& pasta, QString& nome)
{
    // mid(1) drops the ampersand, which a window title would show as a plain character.
    const QString escolhido = gravar
        ? QFileDialog::getSaveFileName(pai, TextosDesenhista::Grava.mid(1), pasta, TextosDesenhista::Filtro)
        : QFileDialog::getOpenFileName(pai, TextosDesenhista::Carrega.mid(1), pasta, TextosDesenhista::Filtro);
    // Qt reports a cancelled dialog as an empty name.
    if (escolhido.isEmpty())
        return false;
    nome = escolhido;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Drawing box

TCaixaDesenho::TCaixaDesenho(TNucleoDesenhista& nucleo, QWidget* pai)
    : QWidget(pai)
    , m_nucleo(nucleo)
{
    // Without tracking, Qt sends move events only while a button is held, and the core would miss
    // the moves made between clicks.
    setMouseTracking(true);
    // Qt no longer clears the background before a paint, which avoids flicker but obliges
    // paintEvent to cover the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only copies the picture the core has already composed. Whatever is to appear in the box, rubber
// bands included, has to be drawn into Tela() first.
void TCaixaDesenho::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_nucleo.Tela());
}

// Keeps the core's size equal to the widget's, since its percent conversions divide by that size.
// The up-downs and the window's own resizing both end up here.
void TCaixaDesenho::resizeEvent(QResizeEvent*)
{
    ProtegeEvento([&] { m_nucleo.DefineTamanho(width(), height()); });
}

// Event positions are fractional in Qt 6, so they are rounded to the nearest pixel before the core
// sees them.
void TCaixaDesenho::mousePressEvent(QMouseEvent* evento)
{
    const QPoint p = evento->position().toPoint();
    ProtegeEvento([&] { m_nucleo.Pressiona(Botao(evento->button()), p.x(), p.y()); });
}

// No button is passed, because a move event has none of its own; the core relies on the state it
// kept from the press.
void TCaixaDesenho::mouseMoveEvent(QMouseEvent* evento)
{
    const QPoint p = evento->position().toPoint();
    ProtegeEvento([&] { m_nucleo.MoveMouse(p.x(), p.y()); });
}

// Qt keeps sending the mouse to the box from press to release, so the point may lie outside it,
// with negative coordinates or ones past its size.
void TCaixaDesenho::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPoint p = evento->position().toPoint();
    ProtegeEvento([&] { m_nucleo.Solta(Botao(evento->button()), p.x(), p.y()); });
}

// ---------------------------------------------------------------------------------------------------
// Window

TfrmPoligonos::TfrmPoligonos(QWidget* dono)
    : TVinhetariumFormDialogo(dono)
    , m_nucleo(*this, 543, 376)
{
    setObjectName(QStringLiteral("frmPoligonos"));
    DefineTitulo(TextosDesenhista::TituloEditor);
    // Esc belongs to the drawing (it ends a shape); the window closes with "&Fecha" or its close box.
    SetFechaComEsc(false);
    SetRedimensionavel(true);
    // These four functions hold the usual way of opening what waits for the user: the element
    // dialogs, the two file dialogs and the popup menu. The service methods at the end test each
    // one before calling it.
    ExecutaModal = [](QDialog& d) { return d.exec(); };
    EscolheArquivoGravar = [](QWidget* pai, const QString& pasta, QString& nome) {
        return DialogoPadrao(true, pai, pasta, nome);
    };
    EscolheArquivoCarregar = [](QWidget* pai, const QString& pasta, QString& nome) {
        return DialogoPadrao(false, pai, pasta, nome);
    };
    ExecutaMenu = [](QMenu& menu, const QPoint& global) { menu.exec(global); };

    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Top: the grid and the file buttons.
    auto* pnTopo = new QWidget(pnPrincipal);
    pnTopo->setObjectName(QStringLiteral("pnTopo"));
    pnTopo->setFixedHeight(49);
    chUsaGrid = new QCheckBox(TextosDesenhista::UsaGrid, pnTopo);
    chUsaGrid->setObjectName(QStringLiteral("chUsaGrid"));
    // Set before toggled is connected, so this starting value does not reach the core. A change
    // here needs the same change in the core's starting value.
    chUsaGrid->setChecked(true);
    chUsaGrid->setGeometry(8, 18, 78, 21);
    edGrid = new TNumericLabeledEdit(pnTopo);
    edGrid->setObjectName(QStringLiteral("edGrid"));
    edGrid->setGeometry(88, 20, 48, 21);
    edGrid->EditLabel()->DefineTexto(TextosDesenhista::NivelGrid);
    edGrid->EditLabel()->SetLabelPosition(TLabelPosition::lpAbove);
    edGrid->SetValor(m_nivelGrid);
    udNivelGrid = new TBotaoGiro(pnTopo);
    udNivelGrid->setObjectName(QStringLiteral("udNivelGrid"));
    udNivelGrid->setGeometry(136, 20, 16, 21);
    // Creates one button of the top row; only the name, the caption and the horizontal position
    // differ between them.
    auto botaoTopo = [&](const char* nome, const QString& texto, int x) {
        auto* b = new QPushButton(texto, pnTopo);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(x, 16, 97, 25);
        // A push button in a dialog is auto-default unless told otherwise, and Enter typed in the
        // grid box could then press one of these, even the one that empties the drawing.
        b->setAutoDefault(false);
        return b;
    };
    btLimpa = botaoTopo("btLimpa", TextosDesenhista::Limpa, 208);
    btGrava = botaoTopo("btGrava", TextosDesenhista::Grava, 320);
    btCarrega = botaoTopo("btCarrega", TextosDesenhista::Carrega, 440);
    layout->addWidget(pnTopo);

    auto* meio = new QHBoxLayout();
    meio->setContentsMargins(0, 0, 0, 0);
    meio->setSpacing(0);
    // The stretch of 1 gives the middle row all the height the fixed top panel leaves.
    layout->addLayout(meio, 1);

    // Left: the tool box and the two size up-downs.
    auto* pnEsquerda = new QWidget(pnPrincipal);
    pnEsquerda->setObjectName(QStringLiteral("pnEsquerda"));
    pnEsquerda->setFixedWidth(81);
    auto* caixaFerramentas = new QFrame(pnEsquerda);
    caixaFerramentas->setObjectName(QStringLiteral("pnFerramentas"));
    caixaFerramentas->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caixaFerramentas->setGeometry(8, 8, 63, 163);
    m_grupoFerramentas = new QButtonGroup(this);
    m_grupoFerramentas->setExclusive(true);
    // The number given here is the glyph's index, not the core's tool number. The two differ in
    // places: the curve is glyph 4 but tool 5, and the text region is glyph 5 but tool 6. The 29
    // pixel buttons stand in two columns, at 2 and 31, with rows 31 pixels apart.
    spSeta = CriaFerramenta(caixaFerramentas, "spSeta", 0, TextosDesenhista::DicaSeta, 2, 2);
    spReta = CriaFerramenta(caixaFerramentas, "spReta", 1, TextosDesenhista::DicaReta, 31, 2);
    spElipse = CriaFerramenta(caixaFerramentas, "spElipse", 2, TextosDesenhista::DicaElipse, 2, 33);
    spRect = CriaFerramenta(caixaFerramentas, "spRect", 3, TextosDesenhista::DicaRetangulo, 31, 33);
    spCurva = CriaFerramenta(caixaFerramentas, "spCurva", 4, TextosDesenhista::DicaCurva, 2, 64);
    spTexto = CriaFerramenta(caixaFerramentas, "spTexto", 5, TextosDesenhista::DicaTexto, 31, 64);
    spFecha = CriaFerramenta(caixaFerramentas, "spFecha", 6, TextosDesenhista::DicaFecha, 2, 95);
    spPreenchimento =
        CriaFerramenta(caixaFerramentas, "spPreenchimento", 7, TextosDesenhista::DicaPreenchimento, 31, 95);
    spDesenha = CriaFerramenta(caixaFerramentas, "spDesenha", 8, TextosDesenhista::DicaDesenha, 2, 126);
    spVisualiza = CriaFerramenta(caixaFerramentas, "spVisualiza", 9, TextosDesenhista::DicaVisualiza, 31, 126);
    // Only the tools that stay chosen are checkable and join the exclusive group. Closing,
    // refreshing and previewing are single commands; inside the group, a click on one would
    // uncheck the tool in use.
    for (QToolButton* b : {spSeta, spReta, spElipse, spRect, spCurva, spTexto, spPreenchimento}) {
        b->setCheckable(true);
        m_grupoFerramentas->addButton(b);
    }
    // Matches the core, whose tool starts as FerramentaSeta.
    spSeta->setChecked(true);
    udRedimensiona = new TBotaoGiro(pnEsquerda);
    udRedimensiona->setObjectName(QStringLiteral("udRedimensiona"));
    udRedimensiona->setGeometry(24, 178, 33, 65);
    udLargura = new TBotaoGiro(pnEsquerda);
    udLargura->setObjectName(QStringLiteral("udLargura"));
    udLargura->setGeometry(8, 250, 63, 33);
    udLargura->SetOrientacao(Qt::Horizontal);
    meio->addWidget(pnEsquerda);

    // The drawing panel; its size is the author's, only the up-downs and the window's own resizing
    // change it.
    pnAreaDesenho = new QWidget(pnPrincipal);
    pnAreaDesenho->setObjectName(QStringLiteral("pnAreaDesenho"));
    // The area's resizes are handled in eventFilter, which sizes pnDesenho by hand. No layout may
    // manage pnDesenho, or it would undo the size chosen with the up-downs.
    pnAreaDesenho->installEventFilter(this);
    // The drawing keeps its size in pixels whatever the desktop's font.
    DispensaEscalaParaFonte(*pnAreaDesenho);
    pnDesenho = new QWidget(pnAreaDesenho);
    pnDesenho->setObjectName(QStringLiteral("pnDesenho"));
    pnDesenho->setAutoFillBackground(true);
    QPalette branca = pnDesenho->palette();
    branca.setColor(QPalette::Window, Qt::white);
    pnDesenho->setPalette(branca);
    pbDesenho = new TCaixaDesenho(m_nucleo, pnDesenho);
    pbDesenho->setObjectName(QStringLiteral("pbDesenho"));
    // The core decides when the menu opens and asks for it through AbreMenu. This policy makes Qt
    // deliver the right button purely as press and release events, with no context menu event
    // besides.
    pbDesenho->setContextMenuPolicy(Qt::PreventContextMenu);
    // This layout, without margins, keeps the box exactly as large as pnDesenho, so resizing the
    // panel is enough to resize the drawing.
    auto* camada = new QVBoxLayout(pnDesenho);
    camada->setContentsMargins(0, 0, 0, 0);
    camada->addWidget(pbDesenho);
    meio->addWidget(pnAreaDesenho, 1);

    btFecha = CriaBotaoRodape(pnRodape, "btFecha", TextosDesenhista::Fecha, nullptr);
    LayoutRodape()->addWidget(btFecha);

    pmMenu = new QMenu(this);
    pmMenu->setObjectName(QStringLiteral("pmMenu"));
    QAction* acFrente = pmMenu->addAction(TextosDesenhista::MenuTrazerFrente);
    QAction* acTras = pmMenu->addAction(TextosDesenhista::MenuJogarTras);
    QAction* acExcluir = pmMenu->addAction(TextosDesenhista::MenuExcluir);
    pmMenu->addSeparator();
    QAction* acPropriedades = pmMenu->addAction(TextosDesenhista::MenuPropriedades);
    acFrente->setObjectName(QStringLiteral("miTrazerFrente"));
    acTras->setObjectName(QStringLiteral("miJogarTras"));
    acExcluir->setObjectName(QStringLiteral("miExcluir"));
    acPropriedades->setObjectName(QStringLiteral("miPropriedades"));

    // This action appears in no menu, so it has to be added to the window for F11 to work. The
    // shortcut answers only while this window is the active one.
    acMostraPropriedades = new QAction(this);
    acMostraPropriedades->setObjectName(QStringLiteral("acMostraPropriedades"));
    acMostraPropriedades->setShortcut(QKeySequence(Qt::Key_F11));
    acMostraPropriedades->setShortcutContext(Qt::WindowShortcut);
    addAction(acMostraPropriedades);

    frmVisualiza = new TfrmVisualizaPoligono(this);
    // Opened from the editor, it opens over it, wherever the editor stands on the screen.
    AssociaDono(*frmVisualiza, this);
    frmInspetor = new TfrmEdicaoObjetos(this);
    // Keeps the flag true to the screen when the inspector is closed from its own side. Otherwise
    // the next F11 would only hide a window already hidden.
    frmInspetor->AoFechar = [this] { m_inspetorVisivel = false; };

    // Assigned once the box and the tool buttons exist, because it uses both. update() only
    // schedules a paint, so several changes in one event cost a single repaint.
    m_nucleo.AoAlterar = [this] {
        pbDesenho->update();
        SincronizaFerramentas();
    };

    // The numbers are the core's tool numbers, in which 4 is not used. The tools listen to
    // clicked, which setChecked does not emit, so SincronizaFerramentas can check a button without
    // sending the choice back to the core.
    connect(spSeta, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramenta(0); }); });
    connect(spReta, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramenta(1); }); });
    connect(spElipse, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramenta(2); }); });
    connect(spRect, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramenta(3); }); });
    connect(spCurva, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramenta(5); }); });
    connect(spPreenchimento, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramenta(7); }); });
    // The click checks the button before the core answers. If the core refuses the tool, the
    // buttons follow the core's tool again at the next AoAlterar.
    connect(spTexto, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.EscolheFerramentaTexto(); }); });
    connect(spFecha, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.FechaPoligono(); }); });
    connect(spDesenha, &QToolButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.Redesenha(); }); });
    connect(spVisualiza, &QToolButton::clicked, this, [this] {
        ProtegeEvento([&] {
            frmVisualiza->SetDesenho(m_nucleo.Desenho());
            // show() does nothing to a preview that is already open, so raise() is what brings it
            // in front.
            frmVisualiza->show();
            frmVisualiza->raise();
        });
    });
    connect(chUsaGrid, &QCheckBox::toggled, this, [this](bool usa) {
        ProtegeEvento([&] {
            edGrid->setEnabled(usa);
            udNivelGrid->setEnabled(usa);
            m_nucleo.DefineUsaGrid(usa);
        });
    });
    // textEdited comes only from the user's typing, so the SetValor in AlteraNivelGrid does not
    // come back here. A text that is empty, not a number or outside 1 to 50 keeps the last
    // accepted level: when 75 is typed into an empty box, the 7 is taken and the 75 is not, and
    // the grid stays at 7.
    connect(edGrid, &QLineEdit::textEdited, this, [this] {
        ProtegeEvento([&] {
            bool ok = false;
            const int valor = edGrid->text().toInt(&ok);
            if (ok && valor >= 1 && valor <= 50)
                m_nivelGrid = valor;
            m_nucleo.DefineNivelGrid(m_nivelGrid);
        });
    });
    connect(udNivelGrid, &TBotaoGiro::Sobe, this, [this] { ProtegeEvento([&] { AlteraNivelGrid(1); }); });
    connect(udNivelGrid, &TBotaoGiro::Desce, this, [this] { ProtegeEvento([&] { AlteraNivelGrid(-1); }); });
    connect(udRedimensiona, &TBotaoGiro::Sobe, this, [this] { ProtegeEvento([&] { RedimensionaDesenho(true, true); }); });
    connect(udRedimensiona, &TBotaoGiro::Desce, this, [this] { ProtegeEvento([&] { RedimensionaDesenho(true, false); }); });
    connect(udLargura, &TBotaoGiro::Sobe, this, [this] { ProtegeEvento([&] { RedimensionaDesenho(false, true); }); });
    connect(udLargura, &TBotaoGiro::Desce, this, [this] { ProtegeEvento([&] { RedimensionaDesenho(false, false); }); });
    connect(btLimpa, &QPushButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.Limpa(); }); });
    connect(btGrava, &QPushButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.Grava(); }); });
    connect(btCarrega, &QPushButton::clicked, this, [this] { ProtegeEvento([&] { m_nucleo.Carrega(); }); });
    connect(btFecha, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(acFrente, &QAction::triggered, this, [this] { ProtegeEvento([&] { m_nucleo.TrazParaFrente(); }); });
    connect(acTras, &QAction::triggered, this, [this] { ProtegeEvento([&] { m_nucleo.EnviaParaTras(); }); });
    connect(acExcluir, &QAction::triggered, this, [this] { ProtegeEvento([&] { m_nucleo.ExcluiSelecionados(); }); });
    connect(acPropriedades, &QAction::triggered, this, [this] { ProtegeEvento([&] { m_nucleo.Propriedades(); }); });
    connect(acMostraPropriedades, &QAction::triggered, this, [this] { ProtegeEvento([&] { AlternaInspetor(); }); });

    // The designed client size, 624 x 466.
    resize(624 + 20 + 2 * BorderWidth(), 466 + 20 + 24 + 2 * BorderWidth());
}

TfrmPoligonos::~TfrmPoligonos() = default;

// Prepares the two helper windows after the base class has prepared this one. The constructor only
// creates them, so they must not be shown before this has run.
void TfrmPoligonos::FormCreate()
{
    TVinhetariumFormDialogo::FormCreate();
    frmVisualiza->Inicializa();
    frmInspetor->Inicializa();
}

// Creates a flat button at a fixed place in the tool box, owned by `pai`. It is left uncheckable;
// the constructor makes the lasting tools checkable afterwards.
QToolButton* TfrmPoligonos::CriaFerramenta(
    QWidget* pai, const char* nome, int indice, const QString& dica, int x, int y)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(GlifoFerramenta(indice));
    b->setIconSize(QSize(20, 20));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setGeometry(x, y, 29, 29);
    return b;
}

// Makes the checked button follow the core, which may change its tool without a click, as when it
// goes back to the arrow. The exclusive group unchecks the previous button by itself, and a tool
// number with no button changes nothing.
void TfrmPoligonos::SincronizaFerramentas()
{
    QToolButton* ativo = nullptr;
    switch (m_nucleo.Ferramenta()) {
    case TNucleoDesenhista::FerramentaSeta: ativo = spSeta; break;
    case TNucleoDesenhista::FerramentaReta: ativo = spReta; break;
    case TNucleoDesenhista::FerramentaElipse: ativo = spElipse; break;
    case TNucleoDesenhista::FerramentaRetangulo: ativo = spRect; break;
    case TNucleoDesenhista::FerramentaCurva: ativo = spCurva; break;
    case TNucleoDesenhista::FerramentaTexto: ativo = spTexto; break;
    case TNucleoDesenhista::FerramentaPreenchimento: ativo = spPreenchimento; break;
    }
    if (ativo && !ativo->isChecked())
        ativo->setChecked(true);
}

// Moves the level one step and holds it within 1 to 50, the range also demanded of typed values; a
// step up from 50 stays at 50. The level is read from m_nivelGrid and not from the box's text,
// which may hold something that was not accepted.
void TfrmPoligonos::AlteraNivelGrid(int passo)
{
    m_nivelGrid = std::clamp(m_nivelGrid + passo, 1, 50);
    edGrid->SetValor(m_nivelGrid);
    // The box takes only 2 to 99, so the up-down's 1 is kept out there.
    m_nucleo.DefineNivelGrid(m_nivelGrid);
}

// One click of an up-down changes a single side and keeps the other. The limit comes from the area
// panel, so the drawing cannot be grown past the room the window gives it.
void TfrmPoligonos::RedimensionaDesenho(bool altura, bool cresce)
{
    QSize tamanho = pnDesenho->size();
    if (altura)
        tamanho.setHeight(TamanhoDesenhoAposClique(tamanho.height(), pnAreaDesenho->height(), cresce));
    else
        tamanho.setWidth(TamanhoDesenhoAposClique(tamanho.width(), pnAreaDesenho->width(), cresce));
    // This reaches the core by itself: the layout resizes the box, and the box's resizeEvent calls
    // DefineTamanho.
    pnDesenho->resize(tamanho);
}

bool TfrmPoligonos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == pnAreaDesenho && evento->type() == QEvent::Resize) {
        // The drawing panel is anchored on all sides: it grows and shrinks with the area by the same
        // amount, never below one pixel.
        const QSize novo = pnAreaDesenho->size();
        // Before the first resize there is no earlier size to compare with, so the panel simply
        // fills the area.
        if (!m_tamanhoArea.isValid()) {
            pnDesenho->setGeometry(0, 0, novo.width(), novo.height());
        } else {
            // Applying the difference, not the new size, preserves what the author chose. With the
            // area going from 543 to 600 wide, a panel of 528 becomes 528 + 600 - 543 = 585.
            const QSize atual = pnDesenho->size();
            pnDesenho->resize(std::max(1, atual.width() + novo.width() - m_tamanhoArea.width()),
                std::max(1, atual.height() + novo.height() - m_tamanhoArea.height()));
        }
        // Stored last, because the difference above needs the previous size.
        m_tamanhoArea = novo;
    }
    // The event is only observed; the base class still decides whether it goes on to the panel.
    return TVinhetariumFormDialogo::eventFilter(objeto, evento);
}

void TfrmPoligonos::keyPressEvent(QKeyEvent* evento)
{
    // Checking the arrow emits no clicked, so the core has to be told separately; choosing the
    // arrow is also what ends a shape in progress. Returning here keeps Esc from the base class.
    if (evento->key() == Qt::Key_Escape) {
        spSeta->setChecked(true);
        ProtegeEvento([&] { m_nucleo.EscolheFerramenta(TNucleoDesenhista::FerramentaSeta); });
        evento->accept();
        return;
    }
    TVinhetariumFormDialogo::keyPressEvent(evento);
}

void TfrmPoligonos::AlternaInspetor()
{
    m_inspetorVisivel = !m_inspetorVisivel;
    if (m_inspetorVisivel)
        frmInspetor->show();
    else
        frmInspetor->hide();
    // Showing the inspector may take the focus, and F11 works only while the editor is active.
    // Taking the focus back lets the same key hide the inspector again.
    activateWindow();
}

// ---------------------------------------------------------------------------------------------------
// What the core asks

void TfrmPoligonos::MostraMensagem(const QString& texto)
{
    ::MostraMensagem(texto);
}

void TfrmPoligonos::MostraErro(const QString& texto)
{
    MostraErroDesenhista(texto);
}

// False means that no name was chosen, either because the user cancelled or because no function is
// set; the same holds for NomeArquivoCarregar.
bool TfrmPoligonos::NomeArquivoGravar(const QString& pasta, QString& nome)
{
    return EscolheArquivoGravar && EscolheArquivoGravar(this, pasta, nome);
}

bool TfrmPoligonos::NomeArquivoCarregar(const QString& pasta, QString& nome)
{
    return EscolheArquivoCarregar && EscolheArquivoCarregar(this, pasta, nome);
}

// The point comes in the box's coordinates, while QMenu opens at a screen position. With the
// default function the call returns only when the menu has closed.
void TfrmPoligonos::AbreMenu(const TPoint& ponto)
{
    if (ExecutaMenu)
        ExecutaMenu(*pmMenu, pbDesenho->mapToGlobal(ponto));
}

// Chooses the dialog by the item's class, loads the item into it and runs it. The item is edited
// in place, so it must stay alive until the dialog closes.
void TfrmPoligonos::EditaPropriedades(TElementoDesenho& item)
{
    std::unique_ptr<TfrmPropriedadesVertice> dialogo;
    // The first match wins, so a class that is also one of the later ones has to be tested before
    // them. Keep this order when adding a class.
    if (auto* curva = dynamic_cast<TCurva*>(&item)) {
        auto d = std::make_unique<TfrmPropriedadesCurva>();
        d->SetCurva(*curva);
        dialogo = std::move(d);
    } else if (auto* elemento = dynamic_cast<TElementoPoligono*>(&item)) {
        auto d = std::make_unique<TfrmPropriedadesPoligono>();
        d->SetElemento(*elemento);
        dialogo = std::move(d);
    } else if (auto* vertice = dynamic_cast<TVertice*>(&item)) {
        dialogo = std::make_unique<TfrmPropriedadesVertice>();
        dialogo->SetVertice(*vertice);
    } else {
        // An item of another class has no dialog, and the request ends without opening anything.
        return;
    }
    // Owned here alone; this window only places it.
    AssociaDono(*dialogo, this);
    dialogo->Inicializa();
    // Connected only after the item has been loaded, so filling the fields does not reach the core
    // as a change. From here on each edit shows in the drawing while the dialog is still open.
    dialogo->OnAltera = [this](TVertice& v) { m_nucleo.AlteraVertice(v); };
    // The call has to wait until the dialog closes, because `dialogo` destroys it when this method
    // returns.
    if (ExecutaModal)
        ExecutaModal(*dialogo);
}
