#pragma once
#include "TVinhetariumFormPrincipal.h"

class TPainelMoldura;

// The colour of the content area of the own look.
constexpr int CorConteudoPropria = 0xF7E4DD;

// Adds the framed content area below the title bar: an outer frame panel (pnExterno) and the inner
// panel (pnPrincipal) where the derived windows put their controls. Look 0 draws the inner panel as a
// light rounded shape on a navy frame; look 1 as raised panels in the button colour.
class TVinhetariumFormBase : public TVinhetariumFormPrincipal {
    Q_OBJECT
public:
    explicit TVinhetariumFormBase(QWidget* dono = nullptr, const TMedidasTitulo& medidas = TMedidasTitulo::Janela());

    TPainelMoldura* pnExterno = nullptr;
    TPainelMoldura* pnPrincipal = nullptr;

    // Paints a panel in the look of the window: navy and flat (0), raised button colour (1).
    void PintaMoldura(TPainelMoldura* painel) const;

protected:
    // Prepares the inner panel for the own look: it takes the outer panel's colour, and the boxes and
    // panels placed on it that would show its colour get the light content colour instead.
    void FormCreate() override;
    void AplicaEstilo() override;
    // The distance between the outer frame's edge and the inner panel.
    void DefineMargemPrincipal(int esquerda, int topo, int direita, int base);
};
