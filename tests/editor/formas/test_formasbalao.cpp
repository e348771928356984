#include "editor/formas/FormasBalao.h"
#include "kit/imagens/TListImageBox.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPoligono.h"
#include "platform/Bitmap.h"
#include <gtest/gtest.h>

namespace {

// The pixels of a rendering with its key colour replaced by one marker, so two renderings that chose
// different key colours still compare equal where they draw the same shape.
QImage SemCorChave(const TBitmap& b)
{
    QImage r = b.Imagem().copy();
    if (!b.Transparent)
        return r;
    const QRgb chave = ParaQRgb(b.TransparentColor);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (r.pixel(x, y) == chave)
                r.setPixel(x, y, qRgb(1, 2, 3));
    return r;
}

TEST(ListasDeFormas, QuadrinhoEBalao)
{
    TListImageBox lista;
    QStringList valores;
    PreencheFormatosBalao(lista, true, valores);
    EXPECT_EQ(valores, QStringList({"0", "1", "2", "3", "4", "5", "8"}));
    ASSERT_EQ(lista.count(), 7);
    EXPECT_EQ(lista.item(2)->text(), QStringLiteral("Bordas Arredondadas"));
    EXPECT_EQ(lista.item(6)->text(), QStringLiteral("Moldura"));

    PreencheFormatosBalao(lista, false, valores);
    EXPECT_EQ(valores, QStringList({"0", "1", "2", "3", "4", "5", "6", "8", "9", "7"}));
    ASSERT_EQ(lista.count(), 10);
    EXPECT_EQ(lista.item(8)->text(), QStringLiteral("Anúncio"));
    EXPECT_EQ(lista.item(9)->text(), QStringLiteral("Personalizado"));
}

// Each thumbnail is the model's own rendering of that shape, made smaller.
TEST(ListasDeFormas, MiniaturasSaoAsPreviasDoModelo)
{
    for (const bool quadrinho : {true, false}) {
        TListImageBox lista;
        QStringList valores;
        PreencheFormatosBalao(lista, quadrinho, valores);
        const int lado = lista.TamanhoImagem() - 5;
        for (int i = 0; i < lista.count(); ++i) {
            const int formato = valores[i].toInt();
            const auto previa = GeraImagemBalao(formato, lado, lado, quadrinho ? 0xFFFFFF : 0xC0C0C0, !quadrinho);
            EXPECT_EQ(lista.Miniatura(i), TListImageBox::CriaMiniatura(previa.get(), lista.TamanhoImagem()))
                << formato;
        }
    }
}

// Without a tail the preview is the outline itself, as the outline component draws it.
TEST(PreviaDeForma, SemCaudaEhOContornoDesenhadoDiretamente)
{
    for (const int formato : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        for (const int lado : {25, 45}) {
            const auto previa = GeraImagemBalao(formato, lado, lado, 0xFFFFFF, false);
            TBalao referencia;
            TPoligono contorno;
            contorno.SetLargura(lado);
            contorno.SetAltura(lado);
            contorno.SetTipo(formato);
            contorno.SetArredondamento(lado < 30 ? 3 : 10);
            contorno.SetCor(0xFFFFFF);
            contorno.SetCorBorda(referencia.GetCorBorda());
            contorno.SetEspessura(referencia.GetEspessura());
            const auto direto = contorno.ObtemBitmap(false, false);
            ASSERT_EQ(previa->Width(), direto->Width());
            ASSERT_EQ(previa->Height(), direto->Height());
            EXPECT_EQ(SemCorChave(*previa), SemCorChave(*direto)) << formato << " " << lado;
        }
    }
}

TEST(PreviaDeForma, CaudaSoNasFormasQueATem)
{
    // with the tail the balloon is shortened to 0.65 of the height (45 * 0.65 = 29.25 -> 29) and the
    // rendering grows to hold the tail
    const auto comCauda = GeraImagemBalao(0, 45, 45, 0xC0C0C0, true);
    const auto semCauda = GeraImagemBalao(0, 45, 45, 0xC0C0C0, false);
    EXPECT_EQ(semCauda->Height(), 45);
    EXPECT_GT(comCauda->Height(), 29);
    EXPECT_NE(SemCorChave(*comCauda), SemCorChave(*semCauda));
    for (const int formato : {5, 6, 7}) {
        const auto a = GeraImagemBalao(formato, 45, 45, 0xC0C0C0, true);
        const auto b = GeraImagemBalao(formato, 45, 45, 0xC0C0C0, false);
        EXPECT_EQ(SemCorChave(*a), SemCorChave(*b)) << formato;
    }
}

TEST(PreviaDeForma, PersonalizadaDesenhaTrianguloElipseERetangulo)
{
    const auto previa = GeraImagemBalao(7, 45, 45, 0xC0C0C0, false);
    ASSERT_EQ(previa->Width(), 45);
    const QImage img = SemCorChave(*previa);
    // the rectangle's edge at the top-left corner and the triangle's apex at the top middle are drawn
    // in the border colour, not the key colour
    EXPECT_NE(img.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_NE(img.pixel(22, 1), qRgb(1, 2, 3));
}

TEST(PreviaDeForma, CantosPequenosNasPreviasEstreitas)
{
    // a rounded rectangle under 30 pixels uses corners of 3: its corner pixel lies outside the shape,
    // the one two pixels in lies inside
    const auto previa = GeraImagemBalao(2, 25, 25, 0xFFFFFF, false);
    const QImage img = SemCorChave(*previa);
    EXPECT_EQ(img.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_NE(img.pixel(2, 2), qRgb(1, 2, 3));
}

} // namespace
