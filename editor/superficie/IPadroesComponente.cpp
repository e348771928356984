/*
 * Copies the look of a component into the tool bars. Its run-time type, found by dynamic_cast,
 * decides which bars are loaded, and FonteDe packs the font values of a balloon or a text into one
 * TFont.
 */
#include "editor/superficie/IPadroesComponente.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"

namespace {

template <class T> TFont FonteDe(const T& origem)
{
    TFont f;
    f.Name = origem.GetNomeFonte();
    f.SetSize(origem.GetTamanhoFonte());
    f.Style = origem.GetEstiloFonte();
    f.Color = origem.GetCorFonte();
    return f;
}

} // namespace

void CarregaPadroesDe(IPadroesComponente& padroes, const TComponentePagina& c)
{
    if (auto* b = dynamic_cast<const TBalao*>(&c)) {
        padroes.CarregaFonte(FonteDe(*b));
        padroes.DefineAlinhamento(b->GetAlinhamentoHorizontal());
        padroes.CarregaCores(b->GetCorBorda(), b->GetCor(), b->GetEspessura());
    } else if (auto* t = dynamic_cast<const TTexto*>(&c)) {
        // No colours are loaded for a text, so the colour bar keeps what it showed.
        padroes.CarregaFonte(FonteDe(*t));
        padroes.DefineAlinhamento(t->GetAlinhamentoHorizontal());
    } else if (auto* q = dynamic_cast<const TQuadrinho*>(&c)) {
        padroes.CarregaCores(q->GetCorBorda(), q->GetCor(), q->GetEspessuraBorda());
    }
}
