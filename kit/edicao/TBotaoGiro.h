#pragma once
#include <QWidget>

class QToolButton;

// Two stacked arrow buttons that repeat while held, the side control of the spin edits.
class TBotaoGiro : public QWidget {
    Q_OBJECT
public:
    explicit TBotaoGiro(QWidget* pai = nullptr);
    QToolButton* BotaoCima() const { return m_cima; }
    QToolButton* BotaoBaixo() const { return m_baixo; }

signals:
    void Sobe();
    void Desce();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QToolButton* m_cima;
    QToolButton* m_baixo;
};
