#pragma once
#include <QIcon>
#include <QString>

class QToolButton;

// The settings of the side button of TBoundedEditButton, reached without exposing the button's
// placement (the composite edit keeps it at the right).
class TSpecialSpeedButton {
public:
    explicit TSpecialSpeedButton(QToolButton* botao) : m_botao(botao) {}
    QString Caption() const;
    void SetCaption(const QString& texto);
    QString Hint() const;
    void SetHint(const QString& texto);
    bool Flat() const;
    void SetFlat(bool valor);
    void SetGlyph(const QIcon& icone);
    int Width() const;
    // Also places the button again at the panel's right edge.
    void SetWidth(int largura);

private:
    QToolButton* m_botao;
};
