// The two rectangle routines of Retangulos.h that need a page component; kept apart so the other shared
// routines build without the component classes.
#include "model/componentes/TComponentePagina.h"
#include "model/comum/Retangulos.h"

TRect RetanguloCliente(const TComponentePagina& componente)
{
    return TRect(0, 0, componente.GetLargura(), componente.GetAltura());
}

TRect RetanguloComponente(const TComponentePagina& componente)
{
    return TRect(componente.GetEsquerda(), componente.GetTopo(), componente.GetEsquerda() + componente.GetLargura(),
        componente.GetTopo() + componente.GetAltura());
}
