#pragma once
#include "editor/superficie/IDialogosSuperficie.h"

// The surface's dialogs until the component dialogs, the image picker and the popup menus exist: a
// double click edits nothing, a new text is kept as drawn, a new picture is not made (no file chosen)
// and no menu opens.
class TDialogosSuperficieVazios : public IDialogosSuperficie {
public:
    void EditaComponente(TComponentePagina&) override {}
    bool EditaTextoNovo(TTexto&) override { return true; }
    bool EscolheImagem(QString&, QString&) override { return false; }
    void MostraMenu(TComponentePagina&, bool, const QPoint&) override {}
};
