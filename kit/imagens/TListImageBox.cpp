#include "kit/imagens/TListImageBox.h"
#include "kit/imagens/GeometriaImagens.h"
#include "kit/imagens/TDelegadoListaImagens.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include <QFontInfo>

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
    miniatura.Canvas().StretchDraw(TRect(0, 0, tamanho.width() - 1, tamanho.height() - 1), *grafico);
    return miniatura.Imagem();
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
