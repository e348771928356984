#include "kit/edicao/GuardaColagem.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

bool DadosColaveis(const QMimeData* dados)
{
    return dados && !dados->formats().isEmpty();
}

namespace {

bool Editavel(QWidget* w)
{
    if (auto* simples = qobject_cast<QPlainTextEdit*>(w))
        return !simples->isReadOnly();
    if (auto* rico = qobject_cast<QTextEdit*>(w))
        return !rico->isReadOnly();
    return false;
}

bool Colavel(QClipboard::Mode modo)
{
    return DadosColaveis(QGuiApplication::clipboard()->mimeData(modo));
}

// The box's own paste keys take from the clipboard, except Ctrl+Shift+Insert, which Qt's control takes
// from the X selection where there is one.
QClipboard::Mode ModoDaTecla(const QKeyEvent& tecla)
{
    if (QGuiApplication::clipboard()->supportsSelection() && tecla.key() == Qt::Key_Insert
        && tecla.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return QClipboard::Selection;
    return QClipboard::Clipboard;
}

// The context menu's paste is enabled by what the clipboard held when the menu opened; the clipboard may
// lose its owner while the menu is open, so the action asks again when it is chosen.
void GuardaMenu(QMenu& menu, QWidget& caixa)
{
    const char* marca = "vhColagemGuardada";
    for (QAction* acao : menu.actions()) {
        if (acao->objectName() != QLatin1String("edit-paste") || acao->property(marca).toBool())
            continue;
        acao->setProperty(marca, true);
        QObject::disconnect(acao, &QAction::triggered, nullptr, nullptr);
        QObject::connect(acao, &QAction::triggered, &caixa, [&caixa] {
            if (Colavel(QClipboard::Clipboard))
                QMetaObject::invokeMethod(&caixa, "paste");
        });
    }
}

// The multi-line box (QPlainTextEdit, QTextEdit or one derived from them) that `objeto` is, or whose
// viewport it is, when the box takes typed text; otherwise null.
QWidget* CaixaTextoEditavel(QObject* objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(objeto);
    if (Editavel(w))
        return w;
    auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    if (area && area->viewport() == w && Editavel(area))
        return area;
    return nullptr;
}

} // namespace

TGuardaColagem::TGuardaColagem(QObject* pai)
    : QObject(pai)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool TGuardaColagem::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->matches(QKeySequence::Paste) && CaixaTextoEditavel(objeto) && !Colavel(ModoDaTecla(*tecla))) {
            tecla->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // Qt's control pastes the X selection when the middle button is let go over the box.
        auto* botao = static_cast<QMouseEvent*>(evento);
        if (botao->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
            && CaixaTextoEditavel(objeto) && !Colavel(QClipboard::Selection)) {
            botao->accept();
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* solta = static_cast<QDropEvent*>(evento);
        if (CaixaTextoEditavel(objeto) && !DadosColaveis(solta->mimeData())) {
            solta->ignore();
            return true;
        }
        break;
    }
    case QEvent::Show:
        if (auto* menu = qobject_cast<QMenu*>(objeto)) {
            if (QWidget* caixa = CaixaTextoEditavel(menu->parentWidget()))
                GuardaMenu(*menu, *caixa);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void InstalaGuardaColagem(QCoreApplication& app)
{
    if (!app.findChild<TGuardaColagem*>(QString(), Qt::FindDirectChildrenOnly))
        new TGuardaColagem(&app);
}
