#pragma once
#include "platform/Canvas.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TBitmap;
class TComponentePagina;
class TPagina;

// One panel of a layout: its bounds in percent (0 to 100) of the page's usable width and height. Kept as
// reals: the page rounds them only when it sizes its own panels, so the layout never drifts.
struct TQuadroLeiaute {
    long double X = 0;
    long double Y = 0;
    long double Largura = 0;
    long double Altura = 0;
    TPenStyle TipoBorda = psSolid;
    int EspessuraBorda = 1;
};

enum TTipoLeiaute : uint8_t { tlGrade = 0, tlPorLinhas = 1, tlLivre = 2 };

// An arrangement of comic panels on a page, as a grid of columns by rows or row by row with its own
// count of panels per row. It holds no widgets: the chooser dialog and the controller share it.
class TLeiautePagina {
public:
    std::vector<TQuadroLeiaute> Quadros;
    int Colunas = 0;
    int Linhas = 0;
    std::vector<int> QuadrosPorLinha;
    uint8_t Tipo = tlLivre;
    QString Nome;
    bool Padrao = false;
    // The gap between panels, in page pixels.
    int Margem = 10;
    int EspessuraBorda = 1;

    // Spaces in percent. A grid without columns or rows has no panels.
    void CriaGrade(int colunas, int linhas, long double espacoVertical, long double espacoHorizontal);
    void CriaPorLinhas(const std::vector<int>& quadrosPorLinha, long double espacoVertical, long double espacoHorizontal);

    // Makes the page's panels match the layout with a gap of `margem` pixels: surplus panels (the last in
    // child order) leave the page with whatever is attached to them and are handed back, so the caller
    // decides when they are freed (after anything that could point at them has let go). Other children
    // stay; existing panels keep their pictures and children. A layout without panels changes nothing.
    std::vector<std::unique_ptr<TComponentePagina>> AplicaNaPagina(TPagina& pagina, int margem);

    // A copy of the whole layout, its shape included: a copy that lost its panels would empty the page it
    // is applied to.
    std::unique_ptr<TLeiautePagina> Clona() const;

    // The gap in whole percent of a page side of `lado` pixels. The gap is measured against the full
    // page but the panels are laid out in the usable area, so with wide margins the gap on the page comes
    // out smaller than asked; that is how layouts have always looked, and it is kept.
    static int EspacoPorcento(int margem, int lado);

    // The 68 x 68 thumbnail of the chooser: the layout applied with a gap of 2 on a small page, drawn by
    // the page itself.
    static std::unique_ptr<TBitmap> GeraMiniatura(TLeiautePagina& leiaute);
    static constexpr int LadoMiniatura = 68;
};
