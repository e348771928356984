#pragma once
#include "editor/superficie/TiposSuperficie.h"
#include "platform/Canvas.h"
#include "platform/Cores.h"
#include <QString>

class TComponentePagina;

// The tool windows as the surface reads and loads them: the palette's shapes and buttons, the
// formatting bar's font and alignment, the colour bar's colours and border width. New components take
// their defaults from here, and a selected balloon, text or panel is shown back in the bars.
class IPadroesComponente {
public:
    virtual ~IPadroesComponente() = default;
    // Palette.
    virtual int GetFormatoBalao() const = 0;
    virtual int GetFormatoQuadrinho() const = 0;
    // Presses the palette button of a tool (feSeta has none and is never passed).
    virtual void PressionaFerramenta(TFerramentaSelecionada ferramenta) = 0;
    // Formatting bar.
    virtual QString GetNomeFonte() const = 0;
    virtual int GetTamanhoFonte() const = 0;
    virtual TFontStyles GetEstiloFonte() const = 0;
    virtual TColor GetCorFonte() const = 0;
    virtual int GetAlinhamento() const = 0; // 0 left, 1 right, 2 centre
    virtual void CarregaFonte(const TFont& fonte) = 0;
    virtual void DefineAlinhamento(int alinhamento) = 0;
    // Colour bar.
    virtual TColor GetCorBorda() const = 0;
    virtual TColor GetCorPreenchimento() const = 0;
    virtual int GetEspessuraBorda() const = 0;
    virtual void CarregaCores(TColor corBorda, TColor corPreenchimento, int espessura) = 0;
};

// The bars take a balloon's or text's font and alignment and a balloon's or panel's colours and border
// width; nothing for other components.
void CarregaPadroesDe(IPadroesComponente& padroes, const TComponentePagina& componente);
