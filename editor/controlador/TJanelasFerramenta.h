#pragma once
#include "platform/Cores.h"

class TComponentePagina;

// What the controller needs of the tool windows: the palette, the zoom window, the colour window and
// the inspector's values.
class TJanelasFerramenta {
public:
    virtual ~TJanelasFerramenta() = default;
    // Presses the palette's cursor button.
    virtual void PressionaCursor() = 0;
    // The palette's double-click flag, read and cleared.
    virtual bool ConsomeDuploClique() = 0;
    // The zoom window shows the percent; its controls follow the page actions.
    virtual void MostraZoom(int porcento) = 0;
    virtual void HabilitaZoom(bool habilitado) = 0;
    // The zoom window's next larger (or smaller) entry after `porcento`; `porcento` at the end.
    virtual int ProximoZoom(int porcento, bool aproxima) = 0;
    // The colour window's values.
    virtual TColor GetCorBorda() const = 0;
    virtual void SetCorBorda(TColor cor) = 0;
    virtual TColor GetCorPreenchimento() const = 0;
    virtual void SetCorPreenchimento(TColor cor) = 0;
    virtual int GetEspessuraBorda() const = 0;
    virtual void SetEspessuraBorda(int espessura) = 0;
    // The inspector shows its object's values again (after a command changed them).
    virtual void AtualizaValoresInspetor() = 0;
};
