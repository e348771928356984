#pragma once
#include "TBarraFerramentaEditor.h"

// The colour bar: the border and fill colours and the border width that new components take and a
// selected one shows; its buttons run the controller's colour and width commands.
class TBarraCores : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TBarraCores(TFonteAcoes acoes, QWidget* dono);

    TColor GetCorBorda() const { return m_corBorda; }
    void SetCorBorda(TColor cor);
    TColor GetCorPreenchimento() const { return m_corPreenchimento; }
    void SetCorPreenchimento(TColor cor);
    // The first pressed width button (1 to 5), or the stored value when none is pressed.
    int GetEspessuraBorda() const;
    // 1 to 5 presses that button; 0 or above 5 releases all; a negative value only is stored.
    void SetEspessuraBorda(int espessura);

    QToolButton* btCorBorda = nullptr;
    QToolButton* btCorPreenchimento = nullptr;
    QToolButton* btEspessura[5] = {};

protected:
    void CriaBotoes() override;

private:
    TColor m_corBorda = 0;
    TColor m_corPreenchimento = 0xFFFFFF;
    int m_espessura = 1;
};
