#pragma once
#include "editor/controlador/Acoes.h"
#include <QString>
#include <functional>

class QImage;

// What the controller needs of the main window: its actions, caption and status bar.
class TInterfacePrincipal {
public:
    virtual ~TInterfacePrincipal() = default;
    virtual void HabilitaAcao(TAcao acao, bool habilitada) = 0;
    virtual void MarcaAcao(TAcao acao, bool marcada) = 0;
    // The caption, on the window and on its own title bar.
    virtual void DefineTitulo(const QString& titulo) = 0;
    // The status message with an optional warning picture and an optional double-click action. It must
    // be painted at once without running queued user input (the main window paints it with PintaImediatamente), so a command never
    // has user input run in its middle.
    virtual void DefineMensagem(const QString& texto, const QImage* aviso, std::function<void()> aoDuploClique) = 0;
    // The pointer position panel ("X=10, Y=20", or empty).
    virtual void DefinePosicao(const QString& texto) = 0;
    virtual void ExibeBarraEstatus(bool visivel) = 0;
    // True when a control of the main window has the focus (keys then stay with it).
    virtual bool TemControleAtivo() const = 0;
};
