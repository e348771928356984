#pragma once
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/Bitmap.h"
#include "platform/Jpeg.h"
#include "model/comum/ImagensArquivo.h"
#include <QString>
#include <QStringList>
#include <memory>

// The print-resolution page the rendering figures are measured on: A4 at 300 DPI with 1 cm margins and
// a grid of picture panels.
constexpr int LarguraPaginaA4 = 2480;
constexpr int AlturaPaginaA4 = 3508;
constexpr int MargemPaginaA4 = 118; // 1 cm
constexpr int EspacoPaginaA4 = 24;

// A picture with detail in it (gradients and stripes), so the JPEG codec has real work.
inline std::unique_ptr<TBitmap> FiguraBench(int largura, int altura, int semente)
{
    auto b = std::make_unique<TBitmap>(largura, altura);
    for (int y = 0; y < altura; ++y) {
        QRgb* linha = b->ScanLine(y);
        for (int x = 0; x < largura; ++x)
            linha[x] = qRgb((x * 255 / largura + semente * 20) & 0xFF, (y * 255 / altura) & 0xFF,
                ((x / 16 + y / 16 + semente) % 2) ? 200 : 40);
    }
    return b;
}

// Writes colunas x linhas JPEG pictures of larguraFigura x alturaFigura into `raiz` (ending in "/") and
// lays them out as panels with the given border on `pagina`. Gives the pictures' paths.
inline QStringList MontaPaginaA4(TPagina& pagina, const QString& raiz, int colunas, int linhas, int larguraFigura,
    int alturaFigura, int espessuraBorda)
{
    QStringList arquivos;
    for (int i = 0; i < colunas * linhas; ++i) {
        arquivos << raiz + QStringLiteral("foto%1.jpg").arg(i);
        SalvaImagem(arquivos.back(), *FiguraBench(larguraFigura, alturaFigura, i), exJPEG);
    }
    pagina.SetPastaPadrao(raiz);
    pagina.SetLargura(LarguraPaginaA4);
    pagina.SetAltura(AlturaPaginaA4);
    pagina.SetMargemDireita(MargemPaginaA4);
    pagina.SetMargemEsquerda(MargemPaginaA4);
    pagina.SetMargemSuperior(MargemPaginaA4);
    pagina.SetMargemInferior(MargemPaginaA4);
    const int w = (pagina.LarguraUtil() - EspacoPaginaA4 * (colunas - 1)) / colunas;
    const int h = (pagina.AlturaUtil() - EspacoPaginaA4 * (linhas - 1)) / linhas;
    for (int i = 0; i < colunas * linhas; ++i) {
        TQuadrinho* q = pagina.AdicionaQuadrinho();
        q->SetEsquerda((i % colunas) * (w + EspacoPaginaA4));
        q->SetTopo((i / colunas) * (h + EspacoPaginaA4));
        q->SetLargura(w);
        q->SetAltura(h);
        q->SetEspessuraBorda(espessuraBorda);
        q->SetImagem(QStringLiteral("foto%1.jpg").arg(i));
    }
    return arquivos;
}
