#pragma once
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A window destroyed while one of its boxes holds the focus with an edit not yet finished: Qt tells the box
// it lost the focus (editingFinished, a focus-out filter) while the window's children go, after the
// window's own destructor has run. A handler of the window that still runs then runs on a half-destroyed
// object, which the sanitizers report (a downcast or member call on an object that is no longer of the
// window's type). These helpers make a window, give one box after another the focus and a typed key, and
// destroy the window while it is shown and active.

// The boxes of a window a user types into or chooses in: line edits (the composite edits' inner ones
// too), combo and spin boxes, text boxes and lists; enabled and shown once their tab is the current one.
// The line edit inside a combo or spin box is the box itself.
inline QList<QWidget*> CaixasDaJanela(QWidget& janela)
{
    QList<QWidget*> caixas;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        const bool caixa = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
            || qobject_cast<QAbstractItemView*>(w);
        if (!caixa || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (qobject_cast<QLineEdit*>(w)
            && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        // A combo box's popup list is not a box of the window.
        if (w->window() != &janela)
            continue;
        caixas.append(w);
    }
    return caixas;
}

// Brings the tab (or stacked page) that holds `w` to the front, from the outermost in.
inline void MostraAbaDe(QWidget* w)
{
    QList<QWidget*> cadeia;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        cadeia.prepend(p);
    for (QWidget* p : cadeia) {
        if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget())) {
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                abas->setCurrentWidget(p);
            else
                pilha->setCurrentWidget(p);
        }
    }
}

// Makes the window's owner with `cria` once for each box of its window, shows the window active, puts the
// focus in that box, types `tecla` there and destroys the owner as it is. Gives the number of boxes that
// held the focus, so a test can tell that it reached them.
template <class Dono>
int DestroiComFocoEmCadaCaixa(const std::function<std::unique_ptr<Dono>()>& cria,
    const std::function<QWidget&(Dono&)>& janelaDe, QChar tecla = u'1')
{
    int focadas = 0;
    const int total = CaixasDaJanela(janelaDe(*cria())).size();
    for (int i = 0; i < total; ++i) {
        std::unique_ptr<Dono> dono = cria();
        QWidget& janela = janelaDe(*dono);
        janela.show();
        QApplication::setActiveWindow(&janela);
        if (!QTest::qWaitForWindowActive(&janela)) {
            ADD_FAILURE() << "janela não ficou ativa: " << janela.metaObject()->className();
            return focadas;
        }
        const QList<QWidget*> caixas = CaixasDaJanela(janela);
        if (i >= caixas.size())
            break;
        QWidget* caixa = caixas[i];
        MostraAbaDe(caixa);
        if (!caixa->isVisible())
            continue;
        caixa->setFocus(Qt::TabFocusReason);
        QWidget* foco = QApplication::focusWidget();
        if (!foco || (foco != caixa && !caixa->isAncestorOf(foco) && foco->focusProxy() != caixa))
            continue;
        ++focadas;
        QTest::keyClick(foco, tecla.toLatin1());
        dono.reset();
    }
    return focadas;
}

// The same for a window that is its own owner.
inline int DestroiComFocoEmCadaCaixa(const std::function<std::unique_ptr<QWidget>()>& cria, QChar tecla = u'1')
{
    return DestroiComFocoEmCadaCaixa<QWidget>(
        cria, [](QWidget& janela) -> QWidget& { return janela; }, tecla);
}
