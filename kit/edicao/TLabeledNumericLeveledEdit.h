#pragma once
#include "kit/edicao/TNumericLeveledEdit.h"
#include "kit/edicao/TBoundLabelVinhetarium.h"

// The integer spin edit with a caption label bound to it.
class TLabeledNumericLeveledEdit : public TNumericLeveledEdit {
    Q_OBJECT
public:
    explicit TLabeledNumericLeveledEdit(QWidget* pai = nullptr) : TNumericLeveledEdit(pai), m_rotulo(this) {}
    TBoundLabelVinhetarium* EditLabel() const { return m_rotulo.Rotulo(); }

private:
    TDonoRotulo m_rotulo;
};
