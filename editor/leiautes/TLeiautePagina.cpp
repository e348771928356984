/*
 * Turns a layout, given as a grid or as a count of panels per row, into rectangles in percent and
 * then into real panels on a page. AplicaNaPagina first rebuilds Quadros from the stored shape,
 * because the percentage a pixel gap amounts to depends on the page, then evens out the number of
 * panels and places them. A layout of neither kind is applied with the rectangles it already
 * holds.
 */
#include "editor/leiautes/TLeiautePagina.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/Arredondamento.h"
#include "platform/Bitmap.h"

void TLeiautePagina::CriaGrade(int colunas, int linhas, long double espacoVertical, long double espacoHorizontal)
{
    Quadros.clear();
    Tipo = tlGrade;
    Colunas = colunas;
    Linhas = linhas;
    // The shape is recorded but has no panels, which AplicaNaPagina takes as nothing to do.
    // Leaving here also keeps zero out of the divisions below.
    if (colunas <= 0 || linhas <= 0)
        return;
    // Gaps lie only between panels, so 3 columns with a gap of 2 leave 96, or 32 each, starting at
    // 0, 34 and 68.
    const long double largura = (100 - espacoHorizontal * (colunas - 1)) / colunas;
    const long double altura = (100 - espacoVertical * (linhas - 1)) / linhas;
    for (int i = 0; i < linhas; ++i)
        for (int j = 0; j < colunas; ++j) {
            TQuadroLeiaute q;
            q.X = j * largura + espacoHorizontal * j;
            q.Y = i * altura + espacoVertical * i;
            q.Largura = largura;
            q.Altura = altura;
            Quadros.push_back(q);
        }
}

void TLeiautePagina::CriaPorLinhas(
    const std::vector<int>& quadrosPorLinha, long double espacoVertical, long double espacoHorizontal)
{
    Quadros.clear();
    Tipo = tlPorLinhas;
    // AplicaNaPagina passes this same member as the argument, so this can be a self-assignment,
    // which leaves the vector as it was.
    QuadrosPorLinha = quadrosPorLinha;
    const int linhas = int(quadrosPorLinha.size());
    if (linhas == 0)
        return;
    const long double altura = (100 - espacoVertical * (linhas - 1)) / linhas;
    for (int i = 0; i < linhas; ++i) {
        const int n = quadrosPorLinha[size_t(i)];
        // A row without panels still takes its share of the height, since `altura` counts all
        // rows: it leaves an empty band.
        if (n <= 0)
            continue;
        const long double largura = (100 - espacoHorizontal * (n - 1)) / n;
        for (int j = 0; j < n; ++j) {
            TQuadroLeiaute q;
            // The last panel of a row sits flush with the right edge whatever the rounding of the others.
            q.X = (j == n - 1) ? 100 - largura : j * largura + espacoHorizontal * j;
            q.Y = i * altura + espacoVertical * i;
            q.Largura = largura;
            q.Altura = altura;
            Quadros.push_back(q);
        }
    }
}

int TLeiautePagina::EspacoPorcento(int margem, int lado)
{
    // A page of no size has no room for a gap; dividing by it would give nonsense.
    if (lado <= 0)
        return 0;
    // A gap of 10 on a side of 800 is 1.25 %, which becomes 1.
    return Arredonda(static_cast<long double>(margem) * 100 / lado);
}

std::vector<std::unique_ptr<TComponentePagina>> TLeiautePagina::AplicaNaPagina(TPagina& pagina, int margem)
{
    std::vector<std::unique_ptr<TComponentePagina>> removidos;
    const int horizontal = EspacoPorcento(margem, pagina.GetLargura());
    const int vertical = EspacoPorcento(margem, pagina.GetAltura());
    if (Tipo == tlGrade)
        CriaGrade(Colunas, Linhas, vertical, horizontal);
    else if (Tipo == tlPorLinhas)
        CriaPorLinhas(QuadrosPorLinha, vertical, horizontal);
    if (Quadros.empty())
        return removidos;

    std::vector<TQuadrinho*> quadrinhos;
    for (int i = 0; i < pagina.QuantidadeFilhos(); ++i)
        if (auto* q = dynamic_cast<TQuadrinho*>(pagina.GetFilho(i)))
            quadrinhos.push_back(q);
    while (quadrinhos.size() > Quadros.size()) {
        removidos.push_back(pagina.RemoveFilho(quadrinhos.back()));
        quadrinhos.pop_back();
    }
    while (quadrinhos.size() < Quadros.size()) {
        TQuadrinho* novo = pagina.AdicionaQuadrinho();
        if (!novo)
            break; // the page holds as many children as a book file can; the rest of the layout is left out
        quadrinhos.push_back(novo);
    }

    const int larguraUtil = pagina.LarguraUtil();
    const int alturaUtil = pagina.AlturaUtil();
    // Counts the panels and not Quadros, since the page may have refused some. After the two loops
    // above there are never more panels than rectangles, so Quadros[k] exists.
    for (size_t k = 0; k < quadrinhos.size(); ++k) {
        const TQuadroLeiaute& q = Quadros[k];
        TQuadrinho* p = quadrinhos[k];
        const int esquerda = Arredonda(larguraUtil * q.X / 100);
        const int topo = Arredonda(alturaUtil * q.Y / 100);
        int largura = Arredonda(larguraUtil * q.Largura / 100);
        int altura = Arredonda(alturaUtil * q.Altura / 100);
        // Without a gap, neighbours would otherwise show a one-pixel seam where the rounding parts them.
        if (margem == 0) {
            // Three equal columns in 100 pixels start at 0, 33 and 67, each 33 wide. The second
            // would stop at 66 and leave one pixel bare, so it grows to 34; the third already
            // reaches 100 and does not grow.
            if (esquerda + largura < larguraUtil)
                ++largura;
            if (topo + altura < alturaUtil)
                ++altura;
        }
        p->SetEsquerda(esquerda);
        p->SetTopo(topo);
        p->SetLargura(largura);
        p->SetAltura(altura);
        p->SetTipoBorda(q.TipoBorda);
        p->SetEspessuraBorda(EspessuraBorda);
    }
    return removidos;
}

std::unique_ptr<TLeiautePagina> TLeiautePagina::Clona() const
{
    return std::make_unique<TLeiautePagina>(*this);
}

// The layout is not const because applying a grid or row layout rebuilds its Quadros for this tiny
// page, where a gap of 2 in 68 pixels comes to 3 %. The next AplicaNaPagina computes them afresh
// for its own page.
std::unique_ptr<TBitmap> TLeiautePagina::GeraMiniatura(TLeiautePagina& leiaute)
{
    TPagina pagina;
    pagina.SetLargura(LadoMiniatura);
    pagina.SetAltura(LadoMiniatura);
    pagina.SetMargemDireita(2);
    pagina.SetMargemEsquerda(2);
    pagina.SetMargemSuperior(2);
    pagina.SetMargemInferior(2);
    pagina.SetTipoBordaFundo(psClear);
    leiaute.AplicaNaPagina(pagina, 2);
    return pagina.ObtemBitmap(true, false);
}
