#include "TBarraZoom.h"
#include "editor/controlador/TControlador.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Textos.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstdlib>

namespace {
// Far above any entry, and far below overflow: what a longer digit string stays at.
constexpr int TetoLeitura = 1000000;

// The percent box is narrower than its entries, so its list opens wider than the box. The width is
// measured each time the list opens: the font the entries are drawn in is only final once the window
// is styled and shown, and the list's scroll bar, when the entries outnumber the visible rows, takes
// its width from the same space.
class TCaixaZoom : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QAbstractItemView* lista = view();
        int largura = lista->sizeHintForColumn(0) + 2 * lista->frameWidth() + 8;
        if (count() > maxVisibleItems())
            largura += lista->verticalScrollBar()->sizeHint().width();
        lista->setMinimumWidth(largura);
        QComboBox::showPopup();
    }
};
// The designed width of the percent box.
constexpr int LarguraProjetada = 56;

// The width at which the box's edit field holds its widest entry, the line edit's own two pixels on each
// side included; never below the designed width.
int LarguraCaixa(const QComboBox& caixa)
{
    const QFontMetrics metricas = caixa.lineEdit() ? caixa.lineEdit()->fontMetrics() : caixa.fontMetrics();
    int texto = 0;
    for (int i = 0; i < caixa.count(); ++i)
        texto = std::max(texto, metricas.horizontalAdvance(caixa.itemText(i)));
    QStyleOptionComboBox opcao;
    opcao.initFrom(&caixa);
    opcao.editable = true;
    opcao.frame = caixa.hasFrame();
    opcao.rect = QRect(0, 0, LarguraProjetada, caixa.height());
    const QRect campo = caixa.style()->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &caixa);
    const QMargins margens = caixa.lineEdit() ? caixa.lineEdit()->textMargins() : QMargins();
    const int precisa = texto + 2 * 2 + margens.left() + margens.right();
    return LarguraProjetada + std::max(0, precisa - campo.width());
}
} // namespace

TBarraZoom::TBarraZoom(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmBarraZoom", Textos::TituloBarraZoom, 1);
}

QList<int> TBarraZoom::Percentuais()
{
    return {10, 25, 30, 50, 66, 75, 90, 100, 120, 150, 200, 300, 400, 600};
}

QStringList TBarraZoom::Entradas()
{
    QStringList l;
    for (int p : Percentuais())
        l << QStringLiteral("%1 %").arg(p);
    return l;
}

int TBarraZoom::PercentualDoTexto(const QString& texto)
{
    int valor = 0;
    bool algum = false;
    for (QChar c : texto) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('%') || c.isSpace())
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        algum = true;
        valor = std::min(TetoLeitura, valor * 10 + (c.unicode() - '0'));
    }
    return algum ? valor : 0;
}

int TBarraZoom::ProximoZoom(int porcento, bool aproxima)
{
    const QList<int> p = Percentuais();
    const int n = int(p.size());
    const int exata = int(p.indexOf(porcento));
    int alvo = -1;
    if (exata >= 0) {
        alvo = aproxima ? exata + 1 : exata - 1;
    } else {
        int j = -1;
        int melhor = 9999;
        for (int i = 0; i < n; ++i) {
            const int d = std::abs(p[i] - porcento);
            if (d < melhor) {
                melhor = d;
                j = i;
            }
        }
        if (j >= 0)
            alvo = aproxima ? (p[j] > porcento ? j : j + 1) : (p[j] < porcento ? j : j - 1);
    }
    return alvo >= 0 && alvo < n ? p[alvo] : porcento;
}

void TBarraZoom::CriaBotoes()
{
    const TBibliotecaImagens& b = BibliotecaImagens();
    BotaoAcao(b.ImagemMaisZoom(), Textos::DicaMaisZoom, TAcao::acMaisZoom);
    cbZoom = new TCaixaZoom(this);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->setEditable(true);
    cbZoom->setInsertPolicy(QComboBox::NoInsert);
    cbZoom->addItems(Entradas());
    cbZoom->setFixedSize(56, AlturaBotao());
    // The box is narrow: the text starts at its left edge and uses every pixel.
    cbZoom->lineEdit()->setTextMargins(0, 0, 0, 0);
    cbZoom->setContentsMargins(0, 0, 0, 0);
    cbZoom->setStyleSheet(QStringLiteral("QComboBox { padding-left: 1px; } QComboBox::drop-down { width: 13px; }"));
    QFont fonte = cbZoom->font();
    fonte.setPixelSize(11);
    cbZoom->setFont(fonte);
    // The edit field does not take the box's font from the box once the box has a style sheet.
    cbZoom->lineEdit()->setFont(fonte);
    // The box is as narrow as it may be and still show its widest entry whole in its edit field: with some
    // fonts the designed width cuts the last pixels of "100 %".
    cbZoom->setFixedWidth(LarguraCaixa(*cbZoom));
    // The list opens as wide as its longest entry ("600 %"), so no entry shows cut as "1...%"; measured
    // here with the box's font and again each time it opens.
    cbZoom->view()->setTextElideMode(Qt::ElideNone);
    cbZoom->view()->setMinimumWidth(cbZoom->view()->sizeHintForColumn(0) + 2 * cbZoom->view()->frameWidth() + 8);
    // Typed keys reach the box first, which hands them to its line edit past every filter, so both are
    // watched.
    cbZoom->installEventFilter(this);
    cbZoom->lineEdit()->installEventFilter(this);
    connect(cbZoom, &QComboBox::activated, this, [this] { AplicaTexto(); });
    AdicionaControle(cbZoom);
    BotaoAcao(b.ImagemMenosZoom(), Textos::DicaMenosZoom, TAcao::acMenosZoom);
    SetZoom(m_zoom);
}

bool TBarraZoom::eventFilter(QObject* objeto, QEvent* evento)
{
    if (cbZoom && (objeto == cbZoom || objeto == cbZoom->lineEdit()) && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            AplicaTexto();
            if (PercentualDoTexto(cbZoom->currentText()) > 0)
                NotificaZoom();
            // The value is in: the keys go back to the page.
            if (Controlador())
                Controlador()->DevolveFoco();
            else
                cbZoom->setFocus();
            return true;
        }
    }
    return TBarraFerramentaEditor::eventFilter(objeto, evento);
}

void TBarraZoom::SetZoom(int porcento)
{
    m_zoom = porcento;
    if (!cbZoom)
        return;
    const QString texto = QStringLiteral("%1 %").arg(porcento);
    const int indice = cbZoom->findText(texto);
    if (indice >= 0)
        cbZoom->setCurrentIndex(indice);
    cbZoom->setEditText(texto);
    cbZoom->lineEdit()->setCursorPosition(0);
}

void TBarraZoom::HabilitaControles(bool habilitado)
{
    if (cbZoom)
        cbZoom->setEnabled(habilitado);
}

void TBarraZoom::NotificaZoom()
{
    if (Controlador())
        Controlador()->AplicaZoom(m_zoom);
}

void TBarraZoom::AplicaTexto()
{
    int v = PercentualDoTexto(cbZoom->currentText());
    if (v > 0) {
        // Only 10 % to 600 % can be shown: beyond either end the box takes that end's entry.
        const QList<int> p = Percentuais();
        v = std::clamp(v, p.first(), p.last());
        SetZoom(v);
        NotificaZoom();
    }
    setFocus();
}
