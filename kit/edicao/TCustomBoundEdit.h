#pragma once
#include <QFrame>

class QLineEdit;

// A small framed panel holding an edit that fills it and one side control at its right: the base of the
// spin edits and of the edit with a button. The parts are made by the descendant and handed to the
// constructor (C++ cannot call the descendant's overrides from a base constructor). Enabling follows
// Qt's own propagation; the focus goes to the inner edit.
class TCustomBoundEdit : public QFrame {
    Q_OBJECT
public:
    TCustomBoundEdit(QLineEdit* edit, QWidget* lateral, QWidget* pai);

    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool valor);
    QLineEdit* Edit() const { return m_edit; }
    QWidget* Lateral() const { return m_lateral; }
    void SelecionaTudo();

    // Places the inner edit and the side control inside the frame.
    virtual void ArrumaPartes();

    // In a layout the panel asks for, and never gets less than, the width that shows its widest text
    // whole beside the side control.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The widest text the edit is made to show: as many digits as it may hold (eight when unlimited).
    virtual QString TextoMaisLargo() const;

protected:
    virtual void AtualizaReadOnly() {}
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QLineEdit* m_edit;
    QWidget* m_lateral;
    bool m_readOnly = false;
};
