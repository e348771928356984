#pragma once
#include "editor/controlador/TGrid.h"
#include "editor/superficie/IGradeSuperficie.h"

// The snap grid the page surface snaps to; the controller sets its values through the page interface.
class TGradeSuperficie : public IGradeSuperficie {
public:
    TGrid& Grade() { return m_grade; }
    int GetValorGrid() const override { return m_grade.ValorGrid; }
    bool GetUsaGrade() const override { return m_grade.UsaGrade; }
    int AjustaAGrade(int v, long double zoom) const override { return m_grade.AjustaAGrade(v, zoom); }

private:
    TGrid m_grade;
};
