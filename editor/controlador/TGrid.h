#pragma once

// The snap grid of the page surface: a step in page pixels and a switch. Snapping works in screen
// pixels of the edit area, where the grid dots lie on multiples of the zoomed step counted from the
// page's top-left corner, so a snapped coordinate always falls on a dot.
class TGrid {
public:
    int ValorGrid = 10;
    bool UsaGrade = false;

    // The screen spacing of the dots: the step times the zoom, rounded half to even. Below 1 (a step of
    // 0, or a small step at a low zoom) there are no dots to snap to.
    int PassoNaTela(long double zoom) const;
    // The nearest dot coordinate to v (the lower one on a tie); v unchanged with the grid off or no dots.
    int AjustaAGrade(int v, long double zoom) const;
};
