#include "kit/imagens/TListImageBox.h"
#include "kit/imagens/GeometriaImagens.h"
#include "kit/imagens/TDelegadoListaImagens.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

TListImageBox::TListImageBox(QWidget* pai) : QListWidget(pai)
{
    setItemDelegate(new TDelegadoListaImagens(this));
    setUniformItemSizes(true);
    // Items take the list's width; a caption wider than that is clipped, as in a plain list box.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetTamanhoImagem(50);
}

void TListImageBox::SetTamanhoImagem(int valor)
{
    m_tamanho = valor;
    doItemsLayout();
}

int TListImageBox::AlturaItem() const
{
    // The character height is the font's em size in pixels, as a font height of -13 means 13.
    return AlturaItemLista(m_tamanho, QFontInfo(font()).pixelSize());
}

QImage TListImageBox::CriaMiniatura(const TBitmap* grafico, int lado)
{
    if (!grafico)
        return QImage();
    const QSize tamanho = TamanhoMiniatura(lado, QSize(grafico->Width(), grafico->Height()));
    TBitmap miniatura(tamanho.width(), tamanho.height());
    if (miniatura.Empty())
        return miniatura.Imagem();
    miniatura.Imagem().fill(Qt::white);
    const int w = tamanho.width(), h = tamanho.height();
    TCanvas& canvas = miniatura.Canvas();
    canvas.StretchDraw(TRect(0, 0, w, h), *grafico);
    // Shrinking samples every n-th pixel, which can step over the last column and row: the picture's
    // own edges (a page's or a panel's border) go on the thumbnail's edges at any scale.
    if (!grafico->Transparent) {
        const int gw = grafico->Width(), gh = grafico->Height();
        canvas.CopyRect(TRect(w - 1, 0, w, h), *grafico, TRect(gw - 1, 0, gw, gh));
        canvas.CopyRect(TRect(0, h - 1, w, h), *grafico, TRect(0, gh - 1, gw, gh));
    }
    return miniatura.Imagem();
}

void TListImageBox::AjustaGrade(int larguraMinima)
{
    int largura = std::max(larguraMinima, m_tamanho + 10);
    const QFontMetrics medidas(font());
    for (int i = 0; i < count(); ++i)
        largura = std::max(largura, medidas.horizontalAdvance(item(i)->text()) + 8);
    const int linha = AlturaItem();
    setGridSize(QSize(largura, linha));
    const int moldura = 2 * frameWidth();
    const int linhas = std::max(1, (height() - moldura) / linha);
    resize(width(), moldura + linhas * linha);
}

void TListImageBox::AdicionaImagem(const QString& legenda, const TBitmap* grafico)
{
    auto* item = new QListWidgetItem(legenda);
    item->setData(Qt::DecorationRole, CriaMiniatura(grafico, m_tamanho));
    addItem(item);
}

void TListImageBox::TrocaImagem(int indice, const TBitmap* grafico)
{
    if (QListWidgetItem* i = item(indice))
        i->setData(Qt::DecorationRole, CriaMiniatura(grafico, m_tamanho));
}

void TListImageBox::TrocaTexto(int indice, const QString& legenda)
{
    if (QListWidgetItem* i = item(indice))
        i->setText(legenda);
}

QImage TListImageBox::Miniatura(int indice) const
{
    const QListWidgetItem* i = item(indice);
    return i ? i->data(Qt::DecorationRole).value<QImage>() : QImage();
}

void TListImageBox::RemoveImagem(int indice)
{
    delete takeItem(indice);
}
