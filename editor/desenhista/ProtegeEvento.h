#pragma once
#include "model/comum/Mensagens.h"
#include "platform/ExcecoesPlataforma.h"
#include <exception>

// An error the editor's windows cannot carry out, shown as an error message through the program's
// message dialog (which tests answer).
inline void MostraErroDesenhista(const QString& texto)
{
    MostraDialogo(texto, mtError, Botao(mbOK));
}

// Runs an event handler's work so that no error leaves it: what it throws is shown, and the window goes
// on.
template <typename F>
void ProtegeEvento(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        MostraErroDesenhista(e.Message());
    } catch (const std::exception& e) {
        MostraErroDesenhista(QString::fromUtf8(e.what()));
    }
}
