/*
 * Draws a title bar and turns what the mouse does on it into signals; the bar itself never moves,
 * closes or resizes the window. The constructor builds the label and buttons from a set of
 * measures, and Arruma places them again whenever the width or the choice of buttons changes. When
 * the bar serves as the title of a QDockWidget, its mouse handlers ignore the events so that they
 * reach the dock.
 */
#include "TBarraTitulo.h"
#include "TBotaoTitulo.h"
#include "TextosJanelas.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "platform/Cores.h"
#include <QDockWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

TMedidasTitulo TMedidasTitulo::Janela()
{
    return {38, 23, 22, 8, 5, QRect(7, 8, 24, 23), QPoint(36, 11), 13};
}

TMedidasTitulo TMedidasTitulo::Ferramenta()
{
    return {22, 20, 20, 1, 3, QRect(0, 1, 20, 20), QPoint(23, 4), 11};
}

TBarraTitulo::TBarraTitulo(const TMedidasTitulo& m, QWidget* pai)
    : QWidget(pai)
    , m_medidas(m)
{
    setObjectName(QStringLiteral("pnTitulo"));
    setFixedHeight(m.altura);
    setCursor(Qt::ArrowCursor);
    btTitulo = new QToolButton(this);
    btTitulo->setObjectName(QStringLiteral("btTitulo"));
    btTitulo->setAutoRaise(true);
    btTitulo->setFocusPolicy(Qt::NoFocus);
    btTitulo->setGeometry(m.botaoRecolher);
    btTitulo->setIcon(IconeGlifo(BibliotecaImagens().ImagemBalao()));
    // The icon stays at least 2 pixels smaller than the button and never exceeds 24: a 24x23
    // button gets a 22x21 icon.
    btTitulo->setIconSize(QSize(qMin(24, m.botaoRecolher.width() - 2), qMin(24, m.botaoRecolher.height() - 2)));
    lbTitulo = new QLabel(this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    // Mouse events pass through the label to the bar, so dragging and double-clicking work on the
    // text as well.
    lbTitulo->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setPixelSize(m.pixelsFonte);
    fonte.setBold(true);
    lbTitulo->setFont(fonte);
    QPalette paleta = lbTitulo->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    lbTitulo->setPalette(paleta);
    // The measures are captured by reference, which is fine because the lambda runs only inside
    // the constructor.
    auto botao = [this, &m](const char* nome, const QString& legenda, const QString& dica) {
        auto* b = new TBotaoTitulo(legenda, this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->resize(m.larguraBotao, m.alturaBotao);
        return b;
    };
    pnFechar = botao("pnFechar", QStringLiteral("X"), Textos::DicaFechar);
    pnMaximizar = botao("pnMaximizar", QStringLiteral("O"), Textos::DicaMaximizar);
    pnMinimizar = botao("pnMinimizar", QStringLiteral("-"), Textos::DicaMinimizar);
    pnTrayIcon = botao("pnTrayIcon", QStringLiteral("."), Textos::DicaBarraTarefas);
    pnTrayIcon->hide();
    connect(btTitulo, &QToolButton::clicked, this, &TBarraTitulo::Recolher);
    connect(pnFechar, &QAbstractButton::clicked, this, &TBarraTitulo::Fechar);
    connect(pnMaximizar, &QAbstractButton::clicked, this, &TBarraTitulo::Maximizar);
    connect(pnMinimizar, &QAbstractButton::clicked, this, &TBarraTitulo::Minimizar);
    connect(pnTrayIcon, &QAbstractButton::clicked, this, &TBarraTitulo::Bandeja);
    Arruma();
}

void TBarraTitulo::DefineTitulo(const QString& titulo)
{
    lbTitulo->setText(titulo);
}

QString TBarraTitulo::Titulo() const
{
    return lbTitulo->text();
}

int TBarraTitulo::LarguraTituloInteiro() const
{
    // Must agree with Arruma, which leaves the label exactly this room. With the title at x 36, a
    // text 100 wide, three buttons of 23 and a margin of 5, the width is 36 + 102 + 69 + 5 = 212.
    int botoes = 0;
    for (TBorderIcons icone : {biSystemMenu, biMaximize, biMinimize})
        botoes += (m_icones & icone) ? 1 : 0;
    if (m_bandeja)
        ++botoes;
    // The label ends where Arruma puts the last button; 2 pixels spare for the last glyph's overhang.
    const int texto = lbTitulo->fontMetrics().horizontalAdvance(lbTitulo->text()) + 2;
    return m_medidas.posicaoTitulo.x() + texto + botoes * m_medidas.larguraBotao + m_medidas.margemDireita;
}

void TBarraTitulo::DefineIconesBorda(TBorderIcons icones)
{
    m_icones = icones;
    Arruma();
}

void TBarraTitulo::ExibeBotaoBandeja(bool exibe)
{
    m_bandeja = exibe;
    pnTrayIcon->setVisible(exibe);
    Arruma();
}

void TBarraTitulo::Arruma()
{
    // Buttons are laid from right to left, and x is the left edge of the next free place. A hidden
    // button takes no place, so the others close up towards the right edge.
    int x = width() - m_medidas.margemDireita - m_medidas.larguraBotao;
    auto coloca = [this, &x](TBotaoTitulo* b, bool exibe) {
        b->setVisible(exibe);
        if (exibe) {
            b->move(x, m_medidas.topoBotao);
            x -= b->width();
        }
    };
    coloca(pnFechar, m_icones & biSystemMenu);
    coloca(pnMaximizar, m_icones & biMaximize);
    coloca(pnMinimizar, m_icones & biMinimize);
    pnTrayIcon->move(x, m_medidas.topoBotao);
    // Without the tray button, the free place at x goes to the title, which then ends at the last
    // button placed. In a bar 212 wide with three buttons of 23 and a margin of 5, x ends at 115
    // and the title at 138; with the tray button shown it ends at 115.
    const int fimTitulo = m_bandeja ? x : x + m_medidas.larguraBotao;
    const QPoint p = m_medidas.posicaoTitulo;
    // A bar too narrow for its buttons gives the label zero width instead of a negative one.
    lbTitulo->setGeometry(p.x(), 0, qMax(0, fimTitulo - p.x()), height());
}

void TBarraTitulo::SetAtiva(bool ativa)
{
    // Repeated calls with the same state cause no repaint.
    if (m_ativa == ativa)
        return;
    m_ativa = ativa;
    update();
}

QColor TBarraTitulo::CorFundo() const
{
    return ParaQColor(m_ativa ? clBlue : clSilver);
}

QSize TBarraTitulo::sizeHint() const
{
    // Room for the roll-up button, a little title and the close button.
    return QSize(m_medidas.posicaoTitulo.x() + 40 + m_medidas.larguraBotao + m_medidas.margemDireita, m_medidas.altura);
}

QSize TBarraTitulo::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout does not squeeze the bar below the room for the two
    // buttons and a little title.
    return sizeHint();
}

void TBarraTitulo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor cor = CorFundo();
    // A light band at the top and a darker one below give the flat bar a little depth.
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, cor.lighter(125));
    degrade.setColorAt(0.5, cor);
    degrade.setColorAt(1, cor.darker(115));
    p.fillRect(rect(), degrade);
}

void TBarraTitulo::resizeEvent(QResizeEvent*)
{
    Arruma();
}

bool TBarraTitulo::TituloDeDoca() const
{
    // Asked at each mouse event, not once at construction, because the bar becomes a dock's title
    // only when setTitleBarWidget is called. Being a child of a dock is not enough.
    auto* doca = qobject_cast<QDockWidget*>(parentWidget());
    return doca && doca->titleBarWidget() == this;
}

void TBarraTitulo::mousePressEvent(QMouseEvent* e)
{
    if (TituloDeDoca()) {
        e->ignore(); // the dock drags, docks and undocks
        return;
    }
    if (e->button() == Qt::LeftButton && m_arrastoPermitido) {
        m_pressionado = true;
        // Screen coordinates keep the measured distance right even if the bar itself moves under
        // the mouse.
        m_inicio = e->globalPosition().toPoint();
    }
    e->accept();
}

void TBarraTitulo::mouseMoveEvent(QMouseEvent* e)
{
    if (TituloDeDoca()) {
        e->ignore();
        return;
    }
    // A small shake during a click is not a drag: a move of 1 pixel each way adds up to 2 and is
    // ignored, while 2 and 1 add up to 3 and start one.
    if (m_pressionado && (e->globalPosition().toPoint() - m_inicio).manhattanLength() > 2) {
        // Cleared before the signal, so one press starts at most one drag, even if the window
        // manager takes the mouse and the release never arrives here.
        m_pressionado = false;
        emit ArrastoIniciado();
    }
}

void TBarraTitulo::mouseReleaseEvent(QMouseEvent* e)
{
    m_pressionado = false;
    if (TituloDeDoca())
        e->ignore();
}

void TBarraTitulo::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (TituloDeDoca()) {
        e->ignore();
        return;
    }
    // Moving the mouse before the second release must not start a drag on top of the double click.
    m_pressionado = false;
    emit DuploClique();
}
