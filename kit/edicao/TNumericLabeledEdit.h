#pragma once
#include "kit/edicao/TNumericEdit.h"
#include "kit/edicao/TBoundLabelVinhetarium.h"

// The integer edit with a caption label bound to it.
class TNumericLabeledEdit : public TNumericEdit {
    Q_OBJECT
public:
    explicit TNumericLabeledEdit(QWidget* pai = nullptr) : TNumericEdit(pai), m_rotulo(this) {}
    TBoundLabelVinhetarium* EditLabel() const { return m_rotulo.Rotulo(); }

private:
    TDonoRotulo m_rotulo;
};
