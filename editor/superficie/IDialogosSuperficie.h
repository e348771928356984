#pragma once
#include <QPoint>
#include <QString>

class TComponentePagina;
class TTexto;

// The windows the surface opens: the component dialogs, the text dialog of a new text, the image
// picker and the popup menus. Tests answer them with fakes; nothing here may be modal in a test.
class IDialogosSuperficie {
public:
    virtual ~IDialogosSuperficie() = default;
    // Double click on the selection. The dialog may change the component.
    virtual void EditaComponente(TComponentePagina& componente) = 0;
    // The text dialog on a text just created; false when cancelled (the text is then removed).
    virtual bool EditaTextoNovo(TTexto& texto) = 0;
    // The picture file for a new picture; false when cancelled (nothing is created).
    virtual bool EscolheImagem(QString& arquivo, QString& pasta) = 0;
    // The page menu or the component menu at a point of the edit area.
    virtual void MostraMenu(TComponentePagina& alvo, bool pagina, const QPoint& posicaoVista) = 0;
};
