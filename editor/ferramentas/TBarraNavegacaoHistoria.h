/*
 * Declares the navigation bar, which adds only its buttons to the base.
 */
#pragma once
#include "TBarraFerramentaEditor.h"

class TBarraNavegacaoHistoria : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TBarraNavegacaoHistoria(TFonteAcoes acoes, QWidget* dono);

protected:
    void CriaBotoes() override;
};
