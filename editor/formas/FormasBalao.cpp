/*
 * Renders balloon and panel shapes as thumbnails and fills a picture list with them.
 * PreencheFormatosBalao walks through the shape numbers, has GeraImagemBalao draw each one with a
 * temporary TBalao and adds the result under its LegendaFormato caption. The shape number is what
 * ties the three together, so a new shape needs a caption here and a place in the loop's range.
 */
#include "editor/formas/FormasBalao.h"
#include "kit/imagens/TListImageBox.h"
#include "model/componentes/TBalao.h"
#include "platform/Arredondamento.h"
#include "platform/Bitmap.h"

QString LegendaFormato(int formato)
{
    switch (formato) {
    case 0: return QStringLiteral("Retângulo");
    case 1: return QStringLiteral("Elipse");
    case 2: return QStringLiteral("Bordas Arredondadas");
    case 3: return QStringLiteral("Triângulo");
    case 4: return QStringLiteral("Losango");
    case 5: return QStringLiteral("Grito!");
    case 6: return QStringLiteral("Grito 2!");
    case 7: return QStringLiteral("Personalizado");
    case 8: return QStringLiteral("Moldura");
    case 9: return QStringLiteral("Anúncio");
    default: return QString();
    }
}

std::unique_ptr<TBitmap> GeraImagemBalao(int formato, int largura, int altura, TColor cor, bool seta)
{
    TBalao balao;
    balao.SetLargura(largura);
    balao.SetAltura(altura);
    // Small previews get small corners, so the rounded rectangle still reads as one.
    balao.SetArredondamento(largura < 30 ? 3 : 10);
    balao.SetFormato(formato);
    balao.SetCor(cor);
    // Shapes 5, 6 and 7 are drawn without a tail even when one is asked for.
    if (seta && formato != 5 && formato != 6 && formato != 7) {
        balao.SetUsaSeta(true);
        balao.SetTipoSeta(2);
        balao.SetEspacamentoSeta(15);
        balao.SetXInicioSeta(0);
        balao.SetYInicioSeta(0);
        balao.SetXFimSeta(largura / 2);
        balao.SetYFimSeta(altura / 2);
        // The tail's end was set from the full height, and only then is the body cut to 65
        // percent: a 45-pixel preview ends its tail at 22, 22 and gets a body 29 high.
        balao.SetAltura(Arredonda(altura * 0.65L));
    } else {
        balao.SetUsaSeta(false);
    }
    if (formato == 7) {
        // A custom shape has no outline of its own to show, so a sample is drawn: a rectangle, an
        // ellipse and a triangle with its tip at the top middle, all spanning the balloon's own
        // width and height.
        TListaElementos& desenho = balao.GetPoligonoPersonalizado();
        desenho.Limpa();
        const int w = balao.GetLargura(), h = balao.GetAltura();
        desenho.AdicionaRetanguloPixels(TPoint(0, 0), TPoint(w, h), w, h);
        desenho.AdicionaElipsePixels(TPoint(0, 0), TPoint(w, h), w, h);
        desenho.AdicionaLinhaPixels(TPoint(w / 2, 0), TPoint(0, h), w, h);
        desenho.AdicionaLinhaPixels(TPoint(0, h), TPoint(w, h), w, h);
        desenho.AdicionaLinhaPixels(TPoint(w, h), TPoint(w / 2, 0), w, h);
    }
    return balao.ObtemBitmap(false, false);
}

void PreencheFormatosBalao(TListImageBox& lista, bool quadrinho, QStringList& valores)
{
    lista.Limpa();
    valores.clear();
    const TColor cor = quadrinho ? TColor(0xFFFFFF) : TColor(0xC0C0C0);
    const int lado = lista.TamanhoImagem() - 5;
    auto adiciona = [&](int formato) {
        const std::unique_ptr<TBitmap> previa = GeraImagemBalao(formato, lado, lado, cor, !quadrinho);
        lista.AdicionaImagem(LegendaFormato(formato), previa.get());
        valores.append(QString::number(formato));
    };
    for (int formato = 0; formato <= 9; ++formato) {
        // Balloons list 0 to 6, 8, 9 and then 7, so the custom shape comes last; panels list 0 to
        // 5 and 8.
        if (formato == 7 || (quadrinho && (formato == 6 || formato == 9)))
            continue;
        adiciona(formato);
    }
    if (!quadrinho)
        adiciona(7);
}
