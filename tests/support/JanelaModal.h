#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs `passo` on the modal window of that kind once it is up (the command that opens it does not return
// before it closes). Counted in event-loop turns, not time; a window that never opens fails the test
// instead of hanging it, and a step that leaves its window open has it cancelled.
template <typename Janela> void QuandoAbrirModal(std::function<void(Janela&)> passo, int* vezes, int voltas = 50000)
{
    QTimer::singleShot(0, [passo, vezes, voltas] {
        if (auto* j = qobject_cast<Janela*>(QApplication::activeModalWidget())) {
            ++*vezes;
            passo(*j);
            if (auto* d = qobject_cast<QDialog*>(j); d && d->isVisible())
                d->reject();
        } else if (voltas > 0) {
            QuandoAbrirModal<Janela>(passo, vezes, voltas - 1);
        } else {
            ADD_FAILURE() << "janela não abriu: " << Janela::staticMetaObject.className();
            // Whatever opened instead would block the test for good.
            if (QWidget* outra = QApplication::activeModalWidget())
                outra->close();
        }
    });
}
