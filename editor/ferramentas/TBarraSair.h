/*
 * Declares the exit bar, which adds only its button to the base.
 */
#pragma once
#include "TBarraFerramentaEditor.h"

class TBarraSair : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TBarraSair(TFonteAcoes acoes, QWidget* dono);

protected:
    void CriaBotoes() override;
};
