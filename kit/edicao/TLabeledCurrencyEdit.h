#pragma once
#include "kit/edicao/TCurrencyEdit.h"
#include "kit/edicao/TBoundLabelVinhetarium.h"

// The decimal edit with a caption label bound to it.
class TLabeledCurrencyEdit : public TCurrencyEdit {
    Q_OBJECT
public:
    explicit TLabeledCurrencyEdit(QWidget* pai = nullptr) : TCurrencyEdit(pai), m_rotulo(this) {}
    TBoundLabelVinhetarium* EditLabel() const { return m_rotulo.Rotulo(); }

private:
    TDonoRotulo m_rotulo;
};
