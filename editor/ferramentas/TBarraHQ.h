/*
 * Declares the book bar, which adds only its buttons to the base.
 */
#pragma once
#include "TBarraFerramentaEditor.h"

class TBarraHQ : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TBarraHQ(TFonteAcoes acoes, QWidget* dono);

protected:
    void CriaBotoes() override;
};
