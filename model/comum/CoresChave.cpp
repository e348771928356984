/*
 * Turns colours into text and picks the key colour of a rendering. Colour values keep red in the
 * low byte, so 0x0000FF is red and 0xFF0000 blue. The choice looks at the used colours only when
 * no preferred colour is given, and then the order of the candidate table decides.
 */
#include "model/comum/CoresChave.h"
#include "model/comum/Textos.h"
#include <cstdlib>

const TColor CoresTransparentesCandidatas[7] = {0xFF00FF, 0x00FFFF, 0xFF0000, 0xFFFFFF, 0x000000, 0x00FF00, 0x0000FF};

QString NomeCor(TColor cor)
{
    QString nome = ColorToString(cor);
    if (nome.startsWith(QLatin1String("cl")))
        nome.remove(0, 2);
    return nome;
}

QString DescricaoCor(TColor cor)
{
    struct Nome {
        TColor cor;
        const QString* texto;
    };
    // Holds addresses, so the text is read at each call.
    static const Nome nomes[] = {
        {0x000000, &Textos::CorPreto},
        {0x000080, &Textos::CorMarrom},
        {0x008000, &Textos::CorVerde},
        {0x008080, &Textos::CorOliva},
        {0x800000, &Textos::CorAzulEscuro},
        {0x800080, &Textos::CorRoxo},
        {0x808000, &Textos::CorVerdeMusgo},
        {0x808080, &Textos::CorCinzaEscuro},
        {0xC0C0C0, &Textos::CorPrata},
        {0x0000FF, &Textos::CorVermelho},
        {0x00FF00, &Textos::CorLima},
        {0x00FFFF, &Textos::CorAmarelo},
        {0xFF0000, &Textos::CorAzul},
        {0xFF00FF, &Textos::CorRosa},
        {0xFFFF00, &Textos::CorAgua},
        {0xFFFFFF, &Textos::CorBranco},
        {0xC0DCC0, &Textos::CorVerdeDinheiro},
        {0xF0CAA6, &Textos::CorAzulCeleste},
        {0xF0FBFF, &Textos::CorCreme},
        {0xA4A0A0, &Textos::CorCinza},
        {0x0080FF, &Textos::CorLaranja},
    };
    for (const Nome& n : nomes) {
        if (n.cor == cor)
            return *n.texto;
    }
    return ColorToString(cor);
}

bool CoresProximas(TColor a, TColor b)
{
    // The limit is inclusive: channels 255 and 245 are close, 255 and 244 are not.
    return std::abs(GetRValue(a) - GetRValue(b)) <= 10 && std::abs(GetGValue(a) - GetGValue(b)) <= 10
        && std::abs(GetBValue(a) - GetBValue(b)) <= 10;
}

TColor EscolheCorTransparente(const std::vector<TColor>& usadas, const std::vector<TColor>& preferidas)
{
    TColor resultado = 0xFF00FF;
    bool achou = false;
    // Matches must be exact, and the search goes on after one: 0x0000FF followed by 0xFF00FF gives
    // 0xFF00FF.
    for (TColor cor : preferidas) {
        for (TColor candidata : CoresTransparentesCandidatas) {
            if (cor == candidata) {
                resultado = cor;
                achou = true;
            }
        }
    }
    if (achou)
        return resultado;
    if (!preferidas.empty())
        return preferidas.front();
    for (TColor candidata : CoresTransparentesCandidatas) {
        bool proxima = false;
        for (TColor usada : usadas) {
            // Used colours may be system colours, whose channels mean nothing until ColorToRGB
            // resolves them.
            if (CoresProximas(candidata, ColorToRGB(usada))) {
                proxima = true;
                break;
            }
        }
        if (!proxima)
            return candidata;
    }
    // Reached when every candidate is close to a used colour, so the result may clash with one.
    return resultado;
}
