#pragma once
#include "editor/controlador/Acoes.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include "platform/Bitmap.h"
#include <functional>
#include <memory>

class TControlador;

// What the editor's tool windows share: the main window's actions their buttons are bound to, and the
// controller their own handlers call (given after construction; none until then, and the handlers
// then do nothing).
class TBarraFerramentaEditor : public TVinhetariumFormFerramenta {
    Q_OBJECT
public:
    using TFonteAcoes = std::function<QAction*(TAcao)>;
    TBarraFerramentaEditor(TFonteAcoes acoes, QWidget* dono);

    void DefineControlador(TControlador* controlador) { m_controlador = controlador; }
    TControlador* Controlador() const { return m_controlador; }

protected:
    // A change of look changes the title bar, so the window is sized around its strip again.
    void AplicaEstilo() override;
    // Window name (its settings section), title, docking tag; no minimum width, at least the title.
    void Prepara(const char* nome, const QString& titulo, int tag);
    QAction* Acao(TAcao acao) const;
    // A button bound to the action; without the action it is made disabled.
    QToolButton* BotaoAcao(std::unique_ptr<TBitmap> glifo, const QString& dica, TAcao acao, int grupo = 0,
        bool allowAllUp = false);

private:
    TFonteAcoes m_acoes;
    TControlador* m_controlador = nullptr;
};
