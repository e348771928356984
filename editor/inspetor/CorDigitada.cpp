#include "editor/inspetor/CorDigitada.h"
#include "model/comum/Unidades.h"

namespace {
// The colours that have a Portuguese name; the names themselves come from the one table that shows them.
constexpr TColor CoresComNome[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
    0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6,
    0xF0FBFF, 0xA4A0A0, 0x0080FF};
} // namespace

bool LeCorDigitada(const QString& texto, TColor& cor)
{
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return false;
    for (TColor c : CoresComNome) {
        const QString nome = DescricaoCor(c);
        if (nome != ColorToString(c) && nome.compare(limpo, Qt::CaseInsensitive) == 0) {
            cor = c;
            return true;
        }
    }
    return StringToColor(limpo, cor);
}
