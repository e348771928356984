#pragma once
#include "kit/janelas/TVinhetariumFormBase.h"
#include "model/desenhos/TListaElementos.h"
#include <functional>

class QComboBox;
class QSplitter;
class QWidget;

// The custom drawing as a balloon outline shows it: black outlines, red fills, at the window's size.
// Non-modal; it keeps showing the last copy it was given.
class TfrmVisualizaPoligono : public TVinhetariumFormBase {
    Q_OBJECT
public:
    explicit TfrmVisualizaPoligono(QWidget* dono = nullptr);

    // Shows a copy of the drawing from now on.
    void SetDesenho(const TListaElementos& desenho);
    const TListaElementos& Desenho() const { return m_desenho; }
    // What the paint box shows at its size.
    QImage Imagem() const;

    QWidget* PaintBox1 = nullptr;

private:
    TListaElementos m_desenho;
};

// The drawing's picture in final mode with a red brush on `fundo`, as the preview paints it.
QImage DesenhaPrevia(TListaElementos& desenho, int largura, int altura, const QColor& fundo);

// The object inspector beside the editor: a tool window that stays on top, with the element list and
// the property panels.
class TfrmEdicaoObjetos : public TVinhetariumFormBase {
    Q_OBJECT
public:
    explicit TfrmEdicaoObjetos(QWidget* dono = nullptr);

    // Told when the window is closed by its own close box.
    std::function<void()> AoFechar;

    QComboBox* cbElementos = nullptr;
    QWidget* pnNomePropriedade = nullptr;
    QWidget* pnValorPropriedade = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;
};
