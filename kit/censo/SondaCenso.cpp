#include "kit/censo/SondaCenso.h"
#include "kit/censo/VerificacaoJanela.h"
#include "kit/janelas/JanelaBase.h"
#include "kit/janelas/MolduraJanela.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The driver leaves one request at a time as "pedido.json" (written beside and renamed, so it is never
// read half written) and waits for "resposta.json" carrying the same number. A timer looks for the
// request: it runs in every event loop, a modal dialog's and an open menu's included, which is where the
// census needs its answers.
class TSondaCenso : public QObject {
public:
    explicit TSondaCenso(const QString& pasta, QObject* pai) : QObject(pai), m_pasta(pasta)
    {
        m_relogio.setInterval(15);
        connect(&m_relogio, &QTimer::timeout, this, &TSondaCenso::Procura);
        m_relogio.start();
        qApp->installEventFilter(this);
    }

protected:
    // Every window that opens is noted where it first appears, with the window it belongs to, however
    // briefly it stays (a progress window): the driver asks for the notes afterwards.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && !evento->spontaneous()) {
            auto* w = qobject_cast<QWidget*>(objeto);
            if (w && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
                m_aparecendo.append(w);
        } else if (evento->type() == QEvent::Expose && !m_aparecendo.isEmpty()) {
            auto* nativa = qobject_cast<QWindow*>(objeto);
            for (qsizetype i = 0; nativa && nativa->isExposed() && i < m_aparecendo.size(); ++i) {
                QWidget* w = m_aparecendo[i];
                if (!w) {
                    m_aparecendo.removeAt(i--);
                } else if (w->windowHandle() == nativa) {
                    m_aparecendo.removeAt(i);
                    Anota(*w);
                    break;
                }
            }
        }
        return false;
    }

private:
    void Anota(QWidget& w)
    {
        // Where the X server shows them, which Qt may learn only a moment later.
        QJsonObject nota {{QStringLiteral("titulo"), w.windowTitle()},
            {QStringLiteral("classe"), QString::fromLatin1(w.metaObject()->className())},
            {QStringLiteral("moldura"), Retangulo(MolduraNaTela(w))}};
        // The window the desktop keeps it above: where it belongs.
        const QWindow* dona = w.windowHandle() ? w.windowHandle()->transientParent() : nullptr;
        for (QWidget* outra : QApplication::topLevelWidgets())
            if (dona && outra->windowHandle() == dona && outra->isVisible()) {
                nota[QStringLiteral("dono")] = outra->windowTitle();
                nota[QStringLiteral("molduraDono")] = Retangulo(MolduraNaTela(*outra));
            }
        m_anotadas.append(nota);
    }


    void Procura()
    {
        if (m_ocupada)
            return;
        QFile arquivo(QDir(m_pasta).filePath(QStringLiteral("pedido.json")));
        if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly))
            return;
        const QJsonObject pedido = QJsonDocument::fromJson(arquivo.readAll()).object();
        arquivo.close();
        arquivo.remove();
        m_ocupada = true;
        QJsonObject resposta = Atende(pedido);
        m_ocupada = false;
        resposta[QStringLiteral("n")] = pedido.value(QStringLiteral("n"));
        QSaveFile saida(QDir(m_pasta).filePath(QStringLiteral("resposta.json")));
        if (saida.open(QIODevice::WriteOnly)) {
            saida.write(QJsonDocument(resposta).toJson(QJsonDocument::Compact));
            saida.commit();
        }
    }

    QJsonObject Atende(const QJsonObject& pedido)
    {
        const QString tipo = pedido.value(QStringLiteral("pedido")).toString();
        if (tipo == QLatin1String("janelas"))
            return Janelas();
        if (tipo == QLatin1String("tela"))
            return Tela(pedido.value(QStringLiteral("arquivo")).toString());
        if (tipo == QLatin1String("aparecidas")) {
            QJsonObject r {{QStringLiteral("janelas"), m_anotadas}};
            m_anotadas = QJsonArray();
            return r;
        }
        QWidget* janela = Janela(pedido.value(QStringLiteral("janela")).toString());
        if (!janela)
            return {{QStringLiteral("erro"), QStringLiteral("janela desconhecida")}};
        if (tipo == QLatin1String("relatorio"))
            return Relatorio(*janela, Janela(pedido.value(QStringLiteral("dono")).toString()));
        if (tipo == QLatin1String("foto"))
            return Foto(*janela, pedido.value(QStringLiteral("arquivo")).toString());
        return {{QStringLiteral("erro"), QStringLiteral("pedido desconhecido")}};
    }

    static QString Id(const QWidget* w) { return w ? QString::number(quintptr(w), 16) : QString(); }

    // Only a window that still exists is ever touched: the id is looked up among the live ones.
    static QWidget* Janela(const QString& id)
    {
        if (id.isEmpty())
            return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (Id(w) == id)
                return w;
        return nullptr;
    }

    // Qt learns the frame's margins from the window manager once, and may learn them while the manager
    // still holds a new window in a frame of 1x1 pixel; a frame that does not hold its window is that
    // stale answer, and the window's own geometry is the better one.
    static QRect Moldura(const QWidget& w)
    {
        const QRect moldura = w.frameGeometry();
        return moldura.contains(w.geometry()) ? moldura : w.geometry();
    }

    // A point of a widget on the screen, through its window's place as the window knows it: a dialog that
    // the window manager framed may still be at 0,0 for its platform window, which mapToGlobal trusts.
    static QPoint NaTela(const QWidget& w, QPoint ponto)
    {
        const QWidget* janela = w.window();
        return janela->geometry().topLeft() + w.mapTo(janela, ponto);
    }

    // Maximized by the desktop, or by the program's own maximize (which keeps the desktop's normal state).
    static bool Maximizada(const QWidget& w)
    {
        if (const auto* forma = qobject_cast<const TSpecialForm*>(&w))
            return forma->Maximizada();
        return w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    static QJsonObject Retangulo(const QRect& r)
    {
        return {{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()}, {QStringLiteral("w"), r.width()},
            {QStringLiteral("h"), r.height()}};
    }

    static QJsonObject Janelas()
    {
        QJsonArray lista;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            QJsonObject j {{QStringLiteral("id"), Id(w)},
                {QStringLiteral("classe"), QString::fromLatin1(w->metaObject()->className())},
                {QStringLiteral("nome"), w->objectName()}, {QStringLiteral("titulo"), w->windowTitle()},
                {QStringLiteral("moldura"), Retangulo(Moldura(*w))},
                // Where the program believes its client area is, which its popups and dialogs go by.
                {QStringLiteral("cliente"), Retangulo(w->geometry())},
                {QStringLiteral("ativa"), w == QApplication::activeWindow()},
                // The window the X server knows, whose focus tells where a key goes.
                {QStringLiteral("xid"), QString::number(w->internalWinId())},
                {QStringLiteral("modal"), w->isModal()},
                {QStringLiteral("popup"), w->windowType() == Qt::Popup},
                {QStringLiteral("maximizada"), Maximizada(*w)},
                {QStringLiteral("flutuante"), w->windowType() == Qt::Tool},
                // The window it belongs to, when it has one: a dialog's parent.
                {QStringLiteral("dono"), Id(w->parentWidget() ? w->parentWidget()->window() : nullptr)}};
            if (auto* menu = qobject_cast<QMenu*>(w)) {
                QJsonArray itens;
                for (QAction* a : menu->actions()) {
                    if (a->isSeparator() || !a->isVisible())
                        continue;
                    const QRect r = menu->actionGeometry(a).translated(NaTela(*menu, QPoint(0, 0)));
                    itens.append(QJsonObject {{QStringLiteral("texto"), a->text()},
                        {QStringLiteral("habilitado"), a->isEnabled()}, {QStringLiteral("retangulo"), Retangulo(r)}});
                }
                j[QStringLiteral("itens")] = itens;
            }
            lista.append(j);
        }
        return {{QStringLiteral("janelas"), lista}, {QStringLiteral("ativa"), Id(QApplication::activeWindow())},
            {QStringLiteral("modal"), Id(QApplication::activeModalWidget())},
            {QStringLiteral("popup"), Id(QApplication::activePopupWidget())}};
    }

    static void Controles(const QWidget& pai, QJsonArray& lista)
    {
        for (const QObject* o : pai.children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisible())
                continue;
            const QRect r(NaTela(*w, QPoint(0, 0)), w->size());
            QJsonObject c {{QStringLiteral("classe"), QString::fromLatin1(w->metaObject()->className())},
                {QStringLiteral("nome"), w->objectName()}, {QStringLiteral("texto"), TextoVisivel(*w)},
                {QStringLiteral("dica"), w->toolTip()}, {QStringLiteral("retangulo"), Retangulo(r)},
                {QStringLiteral("habilitado"), w->isEnabled()}};
            if (const auto* botao = qobject_cast<const QAbstractButton*>(w); botao && botao->isCheckable())
                c[QStringLiteral("marcado")] = botao->isChecked();
            QStringList familia;
            for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
                familia << QString::fromLatin1(m->className());
            c[QStringLiteral("familia")] = QJsonArray::fromStringList(familia);
            // A tab is not a widget of its own: the driver clicks it by the place the bar gives it.
            if (const auto* barra = qobject_cast<const QTabBar*>(w)) {
                QJsonArray abas;
                for (int i = 0; i < barra->count(); ++i)
                    if (barra->isTabVisible(i))
                        abas.append(QJsonObject {{QStringLiteral("texto"), barra->tabText(i)},
                            {QStringLiteral("habilitada"), barra->isTabEnabled(i)},
                            {QStringLiteral("atual"), barra->currentIndex() == i},
                            {QStringLiteral("retangulo"),
                                Retangulo(QRect(NaTela(*w, barra->tabRect(i).topLeft()), barra->tabRect(i).size()))}});
                c[QStringLiteral("abas")] = abas;
            }
            lista.append(c);
            Controles(*w, lista);
        }
    }

    static QJsonObject Relatorio(QWidget& janela, QWidget* dono)
    {
        std::vector<TFalhaJanela> falhas = VerificaControles(janela);
        const QString nome = janela.windowTitle().isEmpty() ? NomeControle(janela) : janela.windowTitle();
        const QRect moldura = Moldura(janela);
        if (const QScreen* tela = janela.screen()) {
            auto naTela = VerificaNaTela(nome, moldura, tela->availableGeometry());
            falhas.insert(falhas.end(), naTela.begin(), naTela.end());
        }
        if (dono) {
            auto sobre = VerificaSobreDono(nome, moldura, Moldura(*dono));
            falhas.insert(falhas.end(), sobre.begin(), sobre.end());
        }
        QJsonArray listaFalhas;
        for (const TFalhaJanela& f : falhas)
            listaFalhas.append(QJsonObject {{QStringLiteral("controle"), f.Controle},
                {QStringLiteral("verificacao"), f.Verificacao}, {QStringLiteral("detalhe"), f.Detalhe}});
        QJsonArray controles;
        Controles(janela, controles);
        return {{QStringLiteral("falhas"), listaFalhas}, {QStringLiteral("controles"), controles},
            {QStringLiteral("moldura"), Retangulo(moldura)}, {QStringLiteral("titulo"), janela.windowTitle()}};
    }

    // The window's frame as the screen shows it, the window manager's decorations included.
    static QJsonObject Foto(QWidget& janela, const QString& arquivo)
    {
        QScreen* tela = janela.screen();
        if (!tela)
            return {{QStringLiteral("erro"), QStringLiteral("sem tela")}};
        const QRect moldura = Moldura(janela).intersected(tela->geometry());
        const QPixmap foto = tela->grabWindow(0, moldura.x(), moldura.y(), moldura.width(), moldura.height());
        if (foto.isNull() || !foto.save(arquivo, "PNG"))
            return {{QStringLiteral("erro"), QStringLiteral("foto não gravada")}};
        return {{QStringLiteral("ok"), true}};
    }

    // The whole screen, for the driver to show where a step went wrong.
    static QJsonObject Tela(const QString& arquivo)
    {
        QScreen* tela = QGuiApplication::primaryScreen();
        if (!tela || !tela->grabWindow(0).save(arquivo, "PNG"))
            return {{QStringLiteral("erro"), QStringLiteral("foto não gravada")}};
        return {{QStringLiteral("ok"), true}};
    }

    QString m_pasta;
    QTimer m_relogio;
    bool m_ocupada = false;
    QList<QPointer<QWidget>> m_aparecendo;
    QJsonArray m_anotadas;
};

} // namespace

void InstalaSondaCenso()
{
    const QString pasta = qEnvironmentVariable("VH_CENSO");
    if (pasta.isEmpty() || !QCoreApplication::instance())
        return;
    QDir().mkpath(pasta);
    new TSondaCenso(pasta, QCoreApplication::instance());
}
