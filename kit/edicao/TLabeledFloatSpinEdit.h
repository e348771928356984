#pragma once
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TBoundLabelVinhetarium.h"

// The decimal spin edit with a caption label bound to it.
class TLabeledFloatSpinEdit : public TFloatLeveledEdit {
    Q_OBJECT
public:
    explicit TLabeledFloatSpinEdit(QWidget* pai = nullptr) : TFloatLeveledEdit(pai), m_rotulo(this) {}
    TBoundLabelVinhetarium* EditLabel() const { return m_rotulo.Rotulo(); }

private:
    TDonoRotulo m_rotulo;
};
