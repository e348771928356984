#pragma once
#include <QColor>
#include <QWidget>

// A horizontal progress bar with its percentage written in the middle: the filled part in one colour,
// the empty part in another.
class TTermometro : public QWidget {
    Q_OBJECT
public:
    explicit TTermometro(QWidget* pai = nullptr);

    int MaxValue() const { return m_maximo; }
    void SetMaxValue(int maximo);
    int Progress() const { return m_progresso; }
    // Kept between 0 and the maximum.
    void SetProgress(int progresso);
    void AddProgress(int n) { SetProgress(m_progresso + n); }
    // Whole percent done (0 with a maximum of 0).
    int PercentDone() const;

    QColor ForeColor = Qt::red;
    QColor BackColor = Qt::yellow;
    bool BorderStyle = true;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_maximo = 100;
    int m_progresso = 0;
};
