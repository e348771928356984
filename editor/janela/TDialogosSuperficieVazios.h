#pragma once
#include "editor/superficie/IDialogosSuperficie.h"

// The surface's dialogs until the component dialogs, the text dialog, the image picker and the popup
// menus exist: a double click edits nothing, a new text is not made (without its dialog it would be an
// empty text of no size that no click can reach), a new picture is not made (no file chosen) and no
// menu opens. The real text dialog replaces EditaTextoNovo; it gives true only with text typed.
class TDialogosSuperficieVazios : public IDialogosSuperficie {
public:
    void EditaComponente(TComponentePagina&) override {}
    bool EditaTextoNovo(TTexto&) override { return false; }
    bool EscolheImagem(QString&, QString&) override { return false; }
    void MostraMenu(TComponentePagina&, bool, const QPoint&) override {}
};
