#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The grid dialog: the grid step (0 to 100 page pixels) and the grid switch, with OK and Cancel.
class TfrmConfiguraGrid : public QDialog {
public:
    explicit TfrmConfiguraGrid(QWidget* pai = nullptr);

    void SetValorGrade(int valor);
    int GetValorGrade() const;
    void SetUsaGrade(bool usa);
    bool GetUsaGrade() const;
    // Shown modally with a fixed border; true when closed with OK.
    bool Executa();
    // The designed client size: the controls are placed by hand, with no layout to ask.
    QSize sizeHint() const override { return {193, 226}; }

    QSpinBox* EdValorGrid() const { return m_edValorGrid; }
    QCheckBox* ChUsaGrid() const { return m_chUsaGrid; }
    QPushButton* BtOk() const { return m_btOk; }
    QPushButton* BtCancela() const { return m_btCancela; }

private:
    QLabel* m_rotulo;
    QSpinBox* m_edValorGrid;
    QCheckBox* m_chUsaGrid;
    QPushButton* m_btOk;
    QPushButton* m_btCancela;
};
