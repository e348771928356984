#pragma once
#include <QFrame>
#include <QString>
#include <functional>

class QCheckBox;

// One cell of the inspector's grid: a caption cell (left column) or a value cell (right column) of one
// row, 20 pixels high, showing a text or, for a Boolean value, a check box. The current row's cells are
// drawn sunken and the value cell in the window colour; the others raised in the button colour.
class TPanelPropriedades : public QFrame {
    Q_OBJECT
public:
    TPanelPropriedades(QWidget* pai, int linha, bool ehValor);

    static constexpr int Altura = 20;

    int Linha() const { return FLinha; }
    bool EhValor() const { return FEhValor; }
    QString Texto() const { return m_texto; }
    void SetTexto(const QString& texto);
    // Turns the cell into a check box cell (once), with the box in the given state.
    void CriaCheckBox(bool marcado);
    bool TemCheckBox() const { return FTemCheckBox; }
    QCheckBox* CheckBox() const { return FCheckBox; }
    // Sets the box without running OnAlteraCheckBox.
    void SetMarcado(bool marcado);
    void SetCarregando(bool carregando) { FCarregando = carregando; }
    bool Marcada() const { return m_marcada; }
    // Sunken and (for a value cell) window-coloured while its row is the current one.
    void SetMarcada(bool marcada);

    // A click on the cell (select the row) and on the box (commit the Boolean).
    std::function<void(int linha)> OnClique;
    std::function<void(int linha, bool marcado)> OnAlteraCheckBox;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    bool FTemCheckBox = false;
    QCheckBox* FCheckBox = nullptr;
    bool FCarregando = true;
    int FLinha;
    bool FEhValor;
    bool m_marcada = false;
    QString m_texto;
};
