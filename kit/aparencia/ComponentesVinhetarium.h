#pragma once
#include "kit/aparencia/T2DCompatibleComboBox.h"
#include "kit/edicao/TBoundedEditButton.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/edicao/TNumericEdit.h"
#include "kit/edicao/TNumericLabeledEdit.h"
#include "kit/edicao/TNumericLeveledEdit.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

// The thin wrappers the windows are laid out with, so that one global setting (TipoFormulario, read by
// each wrapper when it is made) gives every window the same look. These are deliberately tiny and kept
// together: each only sets a few properties in its constructor, and a caller's later settings win.

class TVinhetariumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TVinhetariumEdit(QWidget* pai = nullptr) : QLineEdit(pai) {}
};

// In the own look: flat, white, one-pixel single border.
class TVinhetariumPanel : public QFrame {
    Q_OBJECT
public:
    explicit TVinhetariumPanel(QWidget* pai = nullptr);
};

// In the own look: flat and white (its own colour, not the parent's).
class TVinhetariumGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TVinhetariumGroupBox(QWidget* pai = nullptr);
};

// A titled group of radio buttons with the group box's look.
class TVinhetariumRadioGroup : public TVinhetariumGroupBox {
    Q_OBJECT
public:
    explicit TVinhetariumRadioGroup(QWidget* pai = nullptr) : TVinhetariumGroupBox(pai) {}
};

class TVinhetariumNumericEdit : public TNumericEdit {
    Q_OBJECT
public:
    explicit TVinhetariumNumericEdit(QWidget* pai = nullptr) : TNumericEdit(pai) { SetSinal(false); }
};

class TVinhetariumEditButton : public TBoundedEditButton {
    Q_OBJECT
public:
    explicit TVinhetariumEditButton(QWidget* pai = nullptr) : TBoundedEditButton(pai) {}
};

class TVinhetariumNumericSpinEdit : public TNumericLeveledEdit {
    Q_OBJECT
public:
    explicit TVinhetariumNumericSpinEdit(QWidget* pai = nullptr) : TNumericLeveledEdit(pai) { SetSinal(false); }
};

class TVinhetariumFloatSpinEdit : public TFloatLeveledEdit {
    Q_OBJECT
public:
    explicit TVinhetariumFloatSpinEdit(QWidget* pai = nullptr) : TFloatLeveledEdit(pai) {}
};

class TVinhetariumCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TVinhetariumCheckBox(QWidget* pai = nullptr) : QCheckBox(pai) {}
};

class TVinhetariumComboBox : public T2DCompatibleComboBox {
    Q_OBJECT
public:
    explicit TVinhetariumComboBox(QWidget* pai = nullptr) : T2DCompatibleComboBox(pai) {}
};

class TVinhetariumListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TVinhetariumListBox(QWidget* pai = nullptr) : QListWidget(pai) {}
};

// The program's multi-line box. Every paste into it, by any road (a key, the menu, the middle button, a
// drop, a call), takes only data that has a format (DadosColaveis): Qt 6.4's control dies on data without one.
class TVinhetariumMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TVinhetariumMemo(QWidget* pai = nullptr) : QPlainTextEdit(pai) {}

protected:
    bool canInsertFromMimeData(const QMimeData* dados) const override;
    void insertFromMimeData(const QMimeData* dados) override;
};

// In the own look: flat, coloured 0xF7E4DD.
class TVinhetariumPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TVinhetariumPageControl(QWidget* pai = nullptr);
};

// A plain edit with a bound caption label (transparent).
class TVinhetariumLabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TVinhetariumLabeledEdit(QWidget* pai = nullptr);
    TBoundLabelVinhetarium* EditLabel() const { return m_rotulo.Rotulo(); }

private:
    TDonoRotulo m_rotulo;
};

class TVinhetariumLabeledNumericEdit : public TNumericLabeledEdit {
    Q_OBJECT
public:
    explicit TVinhetariumLabeledNumericEdit(QWidget* pai = nullptr);
};

class TVinhetariumLabeledNumericSpinEdit : public TLabeledNumericLeveledEdit {
    Q_OBJECT
public:
    explicit TVinhetariumLabeledNumericSpinEdit(QWidget* pai = nullptr);
};

class TVinhetariumLabeledFloatSpinEdit : public TLabeledFloatSpinEdit {
    Q_OBJECT
public:
    explicit TVinhetariumLabeledFloatSpinEdit(QWidget* pai = nullptr) : TLabeledFloatSpinEdit(pai) {}
};

class TVinhetariumSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TVinhetariumSpeedButton(QWidget* pai = nullptr) : QToolButton(pai) {}
};

class TVinhetariumButton : public QPushButton {
    Q_OBJECT
public:
    explicit TVinhetariumButton(QWidget* pai = nullptr) : QPushButton(pai) {}
};

class TVinhetariumLabel : public QLabel {
    Q_OBJECT
public:
    explicit TVinhetariumLabel(QWidget* pai = nullptr) : QLabel(pai) { setAutoFillBackground(false); }
};

class TVinhetariumRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TVinhetariumRadioButton(QWidget* pai = nullptr) : QRadioButton(pai) {}
};
