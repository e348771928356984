/*
 * Hands out one shared text measurer for the whole process: a null pointer means the built-in one
 * based on font metrics, so a replacement affects every later lookup.
 */
#include "MedidorTexto.h"
#include <QFontMetrics>

namespace {

// Measures with the installed fonts, as they are drawn.
class TMedidorQt : public TMedidorTexto {
public:
    int Largura(const TFont& fonte, const QString& texto) const override
    {
        return QFontMetrics(ParaQFont(fonte)).horizontalAdvance(texto);
    }
    int Altura(const TFont& fonte, const QString&) const override
    {
        const QFontMetrics m(ParaQFont(fonte));
        return m.ascent() + m.descent();
    }
};

TMedidorQt g_medidorPadrao;
TMedidorTexto* g_medidor = nullptr;

} // namespace

TMedidorTexto& MedidorTexto()
{
    return g_medidor ? *g_medidor : g_medidorPadrao;
}

TMedidorTexto* DefineMedidorTexto(TMedidorTexto* medidor)
{
    TMedidorTexto* anterior = &MedidorTexto();
    // Taken after the lookup above, so the caller gets the measurer being replaced.
    g_medidor = medidor;
    return anterior;
}
