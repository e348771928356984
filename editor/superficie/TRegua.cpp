#include "editor/superficie/TRegua.h"
#include "editor/superficie/TVistaPagina.h"
#include "model/comum/Unidades.h"
#include "model/comum/NumerosTexto.h"
#include "model/componentes/TPagina.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <cmath>

namespace {

struct TPassos {
    int Menor = 0;
    int Rotulo = 0;
    int Fonte = 7;
};

// The steps grow with the covered length so that labels never crowd; a very short range at a large
// zoom gets one tick per page pixel or so.
TPassos PassosPara(int comprimento, long double zoom)
{
    if (comprimento <= 20) {
        const int piso = Piso(zoom);
        const int menor = piso - 2 >= 1 ? piso - 1 : 0;
        return { menor, 5 * menor, 7 };
    }
    if (comprimento <= 200)
        return { 5, 10, 6 };
    if (comprimento <= 1000)
        return { 5, 25, 7 };
    return { 20, 50, 7 };
}

} // namespace

TDesenhoRegua TRegua::Desenha(const TVistaPagina& vista, bool horizontal, int rolagem, int extensao)
{
    TDesenhoRegua r;
    r.Horizontal = horizontal;
    const TPagina* pagina = vista.GetPagina();
    if (!pagina)
        return r;
    const long double zoom = vista.GetZoom();
    const int64_t inicio = horizontal ? pagina->GetMargemEsquerda() : pagina->GetMargemSuperior();
    const int64_t fim = horizontal ? int64_t(pagina->GetLargura()) - pagina->GetMargemDireita()
                                   : int64_t(pagina->GetAltura()) - pagina->GetMargemInferior();
    const auto naRegua = [&](long double p) { return LimitaCoordenada(Arredonda64(vista.ParaTelaExato(p) - rolagem)); };
    const int a = naRegua(inicio), b = naRegua(fim);
    r.Corpo = horizontal ? TRect(a, 2, b, 25) : TRect(2, a, 25, b);

    const TPassos passos = PassosPara(SaturaInt(fim - inicio), zoom);
    r.TamanhoFonte = passos.Fonte;
    if (passos.Rotulo == 0)
        return r;
    const int unidade = pagina->GetUnidade();
    const int dpi = pagina->GetDPI();
    int ultimoInteiro = 0;
    QString ultimoRotulo;
    int ultimaMarca = -1;
    bool algumaMarca = false;
    // Only the visible pixels are walked: the ones before them would all be skipped and change no state,
    // and a page with absurd margins must not cost a walk over its whole range.
    const int64_t primeiro = std::max<int64_t>(inicio, int64_t(std::floor(vista.ParaPaginaExato(rolagem))) - 2);
    const int64_t ultimo
        = std::min<int64_t>(fim, int64_t(std::ceil(vista.ParaPaginaExato(int64_t(rolagem) + extensao))) + 2);
    for (int64_t p = primeiro; p <= ultimo; ++p) {
        const int64_t naTela = Arredonda64(vista.ParaTelaExato(p));
        if (naTela < rolagem || naTela > int64_t(rolagem) + extensao)
            continue;
        const int s = naRegua(p);
        int comprimento = 5;
        const int64_t d = p - inicio;
        const bool menor = d % passos.Menor == 0;
        QString rotulo;
        if (unidade == Pixels) {
            if (d > 0 && d % passos.Rotulo == 0)
                rotulo = QString::number(d);
        } else if ((unidade == Centimetros || unidade == Polegadas) && d > 0) {
            const long double v = PixelsParaUnidade(SaturaInt(d), unidade, dpi);
            if (Arredonda(v) != ultimoInteiro)
                ultimoInteiro = Arredonda(v);
            // Only the first pixel of a whole unit is labelled, and each value once: at low DPI several
            // pixels round to the same unit.
            const QString texto = FormataReal(v, 0);
            if (d == UnidadeParaPixels(unidade, dpi, ultimoInteiro)
                && (unidade == Polegadas || ultimoInteiro % 5 == 0) && texto != ultimoRotulo) {
                ultimoRotulo = texto;
                rotulo = QString::number(ultimoInteiro);
            }
        }
        if (!rotulo.isEmpty()) {
            const TPoint pos = horizontal ? TPoint(s - 5, 12) : TPoint(p < 100 ? 12 : 7, s - 5);
            r.Rotulos.push_back({ pos, rotulo });
            comprimento = 10;
        }
        const bool rotulada = !rotulo.isEmpty();
        // At small zooms consecutive page pixels share a ruler pixel: those ticks are dropped, labels never.
        if ((menor || rotulada) && (!algumaMarca || s - 1 > ultimaMarca || rotulada)) {
            r.Marcas.push_back({ s, comprimento });
            ultimaMarca = s;
            algumaMarca = true;
        }
    }
    return r;
}
