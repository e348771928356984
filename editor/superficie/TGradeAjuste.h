#pragma once
#include "editor/superficie/IGradeSuperficie.h"

// The snap grid, the one implementation the grid dots and the snapping share: the step in page pixels
// and the switch, set by the controller's grid command. Snapping moves a coordinate to the nearest
// multiple of the on-screen step (the lower one on a tie), the points on which the grid dots lie.
// A step that comes out below one screen pixel (a step of 0, or a small step at a low zoom) snaps
// nothing: there are no dots to snap to.
class TGradeAjuste : public IGradeSuperficie {
public:
    TGradeAjuste() = default;
    TGradeAjuste(int valorGrid, bool usaGrade)
        : m_valorGrid(valorGrid)
        , m_usaGrade(usaGrade)
    {
    }
    int GetValorGrid() const override { return m_valorGrid; }
    bool GetUsaGrade() const override { return m_usaGrade; }
    void SetValorGrid(int v) { m_valorGrid = v; }
    void SetUsaGrade(bool v) { m_usaGrade = v; }
    int AjustaAGrade(int v, long double zoom) const override;

    // The on-screen step for a grid value at a zoom (rounded half to even); 0 or less means no grid, as
    // for a zoom that is not finite.
    static int PassoNaTela(int valorGrid, long double zoom);

private:
    int m_valorGrid = 10;
    bool m_usaGrade = false;
};
