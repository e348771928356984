#pragma once
#include <QWidget>

class QToolButton;

// Two arrow buttons that repeat while held, the side control of the spin edits: stacked (up and down)
// or, laid horizontally, side by side with the left arrow stepping down and the right one up.
class TBotaoGiro : public QWidget {
    Q_OBJECT
public:
    explicit TBotaoGiro(QWidget* pai = nullptr);
    QToolButton* BotaoCima() const { return m_cima; }
    QToolButton* BotaoBaixo() const { return m_baixo; }
    Qt::Orientation Orientacao() const { return m_orientacao; }
    void SetOrientacao(Qt::Orientation orientacao);

signals:
    void Sobe();
    void Desce();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QToolButton* m_cima;
    QToolButton* m_baixo;
    Qt::Orientation m_orientacao = Qt::Vertical;
};
