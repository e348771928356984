#pragma once
#include "kit/aparencia/Aparencia.h"
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Sets the window look for one test and puts the old one back.
class TLookTeste {
public:
    explicit TLookTeste(int tipo)
        : m_anterior(TipoFormulario)
    {
        TipoFormulario = tipo;
    }
    ~TLookTeste() { TipoFormulario = m_anterior; }

private:
    int m_anterior;
};

// A mouse event sent straight to a widget, with the buttons held during it.
inline void EnviaMouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Lets events run until the window is the active one (false if it never becomes active).
inline bool EsperaAtiva(QWidget* w)
{
    for (int i = 0; i < 500 && !w->isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return w->isActiveWindow();
}
