#pragma once
#include "TVinhetariumFormBase.h"

class QHBoxLayout;

// A dialog: the framed content area with a footer strip (pnRodape) below it, only the close and
// minimize title buttons, a fixed border, Escape and the close box answer mrCancel. exec() gives the
// modal result (mrOk, mrCancel, ...).
class TVinhetariumFormDialogo : public TVinhetariumFormBase {
    Q_OBJECT
public:
    explicit TVinhetariumFormDialogo(QWidget* dono = nullptr);

    TPainelMoldura* pnRodape = nullptr;
    // The footer's row: a stretch, then whatever the derived dialogs add (buttons stand at the right;
    // insert at 0 to stand at the left).
    QHBoxLayout* LayoutRodape() const { return m_rodape; }

    void reject() override;
    // A dialog kept between uses takes the look in force when it opens again, as a new one would.
    void setVisible(bool visivel) override;

    // The narrowest window that shows the whole title: in the own look the title bar with its buttons,
    // in the desktop's look the title in a bold font with room for the frame's icon and buttons.
    int LarguraMinimaTitulo() const;

protected:
    // A dialog is never shown narrower than its title: the sizes designed for short fields
    // would cut it.
    void showEvent(QShowEvent* evento) override;
    void FormCreate() override;
    void AplicaEstilo() override;
    bool BordaDimensionavel() const override { return false; }

private:
    QHBoxLayout* m_rodape = nullptr;
};
