#pragma once

// The snap grid as the surface uses it: the step in page pixels, the on/off switch and the snapping of
// one edit-area coordinate at a zoom.
class IGradeSuperficie {
public:
    virtual ~IGradeSuperficie() = default;
    virtual int GetValorGrid() const = 0;
    virtual bool GetUsaGrade() const = 0;
    virtual int AjustaAGrade(int v, long double zoom) const = 0;
};
