#include "EscalaFonte.h"
#include "TPainelMoldura.h"
#include "TamanhoConteudo.h"
#include "kit/edicao/TBoundLabelVinhetarium.h"
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double PontosDoProjeto = 9.0;
constexpr const char* PropriedadeEscalada = "vhEscaladaParaFonte";
// A line of the dialogs' own words: what a wider font makes longer.
const char* const Amostra = "Alinhamento Horizontal da Página Padrão";

struct TFator {
    double x = 1;
    double y = 1;
    bool Nenhum() const { return x <= 1.0 && y <= 1.0; }
};

TFator FatorDe(const QFont& fonte)
{
    QFont projeto = QApplication::font();
    projeto.setPointSizeF(PontosDoProjeto);
    const QFontMetricsF r(projeto);
    const QFontMetricsF a(fonte);
    const QString amostra = QString::fromUtf8(Amostra);
    return {std::max(1.0, a.horizontalAdvance(amostra) / r.horizontalAdvance(amostra)),
        std::max(1.0, a.height() / r.height())};
}

// A container whose children the program placed by hand: a plain widget or frame, a frame panel of the
// window bases, a group box; nothing of Qt's own composite controls, which place their parts themselves.
bool PostoAMao(const QWidget& w)
{
    if (w.layout())
        return false;
    const char* classe = w.metaObject()->className();
    return qstrcmp(classe, "QWidget") == 0 || qstrcmp(classe, "QFrame") == 0 || qobject_cast<const TPainelMoldura*>(&w)
        || qobject_cast<const QGroupBox*>(&w);
}

bool Recipiente(const QWidget& w)
{
    return PostoAMao(w) || qobject_cast<const QTabWidget*>(&w);
}

// What a control had as designed, before the font was applied to it.
struct TProjeto {
    QPointer<QWidget> Controle;
    QRect Lugar;
    QSize Minimo;
    QSize Maximo;
    // Placed by hand (its place and size grow), or a container in a layout (the room it asks for grows).
    bool AMao = false;
};

void Anota(QWidget& pai, std::vector<TProjeto>& projeto)
{
    const bool aMao = PostoAMao(pai);
    for (QObject* objeto : pai.children()) {
        auto* filho = qobject_cast<QWidget*>(objeto);
        if (!filho || filho->isWindow() || filho->property(PropriedadeEscalada).toBool())
            continue;
        // A label bound to an edit places itself beside it, by its text.
        if (!qobject_cast<TBoundLabelVinhetarium*>(filho) && (aMao || Recipiente(*filho)))
            projeto.push_back({filho, filho->geometry(), filho->minimumSize(), filho->maximumSize(), aMao});
        // Into containers and the pages of tabs; not into Qt's composite controls.
        if (Recipiente(*filho) || filho->layout() || qobject_cast<QStackedWidget*>(filho))
            Anota(*filho, projeto);
    }
}

// Edges, not sizes, are scaled: controls that met keep meeting, never overlapping by a rounding.
int Escalado(int v, double f)
{
    return int(std::lround(v * f));
}

int Comprimento(int inicio, int comprimento, double f)
{
    if (comprimento >= QWIDGETSIZE_MAX)
        return QWIDGETSIZE_MAX;
    return Escalado(inicio + comprimento, f) - Escalado(inicio, f);
}

void Aplica(const TProjeto& p, const TFator& f)
{
    QWidget& w = *p.Controle;
    const QRect& g = p.Lugar;
    const int x = p.AMao ? g.x() : 0;
    const int y = p.AMao ? g.y() : 0;
    if (!p.Minimo.isNull())
        w.setMinimumSize(Comprimento(x, p.Minimo.width(), f.x), Comprimento(y, p.Minimo.height(), f.y));
    if (p.Maximo != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        w.setMaximumSize(Comprimento(x, p.Maximo.width(), f.x), Comprimento(y, p.Maximo.height(), f.y));
    if (p.AMao)
        w.setGeometry(Escalado(g.x(), f.x), Escalado(g.y(), f.y), Comprimento(g.x(), g.width(), f.x),
            Comprimento(g.y(), g.height(), f.y));
}

} // namespace

void DispensaEscalaParaFonte(QWidget& parte)
{
    parte.setProperty(PropriedadeEscalada, true);
}

void EscalaParaFonte(QWidget& janela)
{
    if (janela.property(PropriedadeEscalada).toBool())
        return;
    janela.setProperty(PropriedadeEscalada, true);
    std::vector<TProjeto> projeto;
    Anota(janela, projeto);
    // The font the window's controls get once polished (a style sheet gives it only then).
    janela.ensurePolished();
    const TFator f = FatorDe(janela.font());
    if (f.Nenhum())
        return;
    for (const TProjeto& p : projeto)
        if (p.Controle)
            Aplica(p, f);
    for (TBoundLabelVinhetarium* rotulo : janela.findChildren<TBoundLabelVinhetarium*>())
        rotulo->DefineTexto(rotulo->text());
    // A plain container in a layout asks nothing of it: it gets at least the room its controls now take.
    // Not a tab's page: the tab widget's own size grew already, and the page takes what it gives.
    for (const TProjeto& p : projeto)
        if (p.Controle && !p.AMao && !qobject_cast<TPainelMoldura*>(p.Controle.data()) && PostoAMao(*p.Controle)
            && !qobject_cast<QStackedWidget*>(p.Controle->parentWidget()))
            if (const QSize t = TamanhoConteudo(*p.Controle); t.isValid())
                p.Controle->setMinimumSize(p.Controle->minimumSize().expandedTo(t));
    // The panels ask for room by their controls' places: the layouts take the new sizes.
    for (QWidget* w : janela.findChildren<QWidget*>())
        w->updateGeometry();
    if (QLayout* l = janela.layout()) {
        l->invalidate();
        l->activate();
    }
    // The window no smaller than what it now holds (a window of fixed size keeps a fixed size, the new one).
    const QSize precisa = janela.size().expandedTo(janela.sizeHint()).expandedTo(janela.minimumSizeHint());
    if (janela.minimumSize() == janela.maximumSize())
        janela.setFixedSize(precisa);
    else
        janela.resize(precisa);
}
