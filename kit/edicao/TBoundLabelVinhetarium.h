#pragma once
#include <QLabel>
#include <QPointer>

enum class TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

// A caption label bound to an edit: it sits beside the edit at LabelPosition and LabelSpacing, lives
// under the same parent, follows the edit's moves, size, visibility, enabling and reading direction, and
// its accelerator focuses the edit. The edit that made it deletes it; a label deleted on its own is
// simply forgotten (the labelled edits hold it through a QPointer).
class TBoundLabelVinhetarium : public QLabel {
    Q_OBJECT
public:
    explicit TBoundLabelVinhetarium(QWidget* edit);

    // The caption; the label takes the size of its text and is placed again.
    void DefineTexto(const QString& texto);
    TLabelPosition LabelPosition() const { return m_posicao; }
    void SetLabelPosition(TLabelPosition posicao);
    int LabelSpacing() const { return m_espacamento; }
    void SetLabelSpacing(int espacamento);
    // Places the label again by the edit's current bounds.
    void Posiciona();

    // Top-left corner of a label of the given size beside an edit with these bounds; divisions truncate.
    static QPoint PosicaoRotulo(TLabelPosition posicao, const QRect& edit, const QSize& rotulo, int espacamento);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QPointer<QWidget> m_edit;
    TLabelPosition m_posicao = TLabelPosition::lpAbove;
    int m_espacamento = 3;
};

// The labelled edits own their label this way: created with the edit, deleted with it.
class TDonoRotulo {
public:
    explicit TDonoRotulo(QWidget* edit) : m_rotulo(new TBoundLabelVinhetarium(edit)) {}
    // The label stands on the edit's parent, beside the edit. An edit freed on its own takes its label
    // back from that parent first, so the label has one owner when it goes; when the parent frees both,
    // the pointer is already empty.
    ~TDonoRotulo()
    {
        if (QWidget* rotulo = m_rotulo.data()) {
            rotulo->setParent(nullptr);
            delete rotulo;
        }
    }
    TDonoRotulo(const TDonoRotulo&) = delete;
    TDonoRotulo& operator=(const TDonoRotulo&) = delete;
    TBoundLabelVinhetarium* Rotulo() const { return m_rotulo.data(); }

private:
    QPointer<TBoundLabelVinhetarium> m_rotulo;
};
