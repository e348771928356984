#pragma once
#include "kit/edicao/TCustomBoundEdit.h"
#include "kit/edicao/BotaoLateral.h"

class QToolButton;

// A plain edit with a button at its right that fires OnButtonClick.
class TBoundedEditButton : public TCustomBoundEdit {
    Q_OBJECT
public:
    explicit TBoundedEditButton(QWidget* pai = nullptr);

    TSpecialSpeedButton* Button() { return &m_holder; }
    QLineEdit* BoundEdit() const { return Edit(); }
    QToolButton* BotaoLateral() const;
    QString Text() const;
    void SetText(const QString& texto);

signals:
    void OnButtonClick();

private:
    TSpecialSpeedButton m_holder;
};
