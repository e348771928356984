#pragma once
#include <QImage>
#include <cstdint>
#include <deque>
#include <functional>

class TPagina;

// The viewer's cache of full-size page renderings, oldest first. A page shown again is not rendered
// again and its entry does not become younger: eviction is first in, first out. Before a new rendering
// enters, the oldest ones leave while it would not fit in the free physical memory or would take the
// cache past its ceiling (a quarter of the physical memory); an empty cache always takes the new one.
// Renderings are values (QImage), so handing one out never hands out its ownership.
class TListaPagina {
public:
    using TRenderizador = std::function<QImage(TPagina&)>;
    using TSonda = std::function<uint64_t()>;

    // `renderiza`: the page's full-size picture (default: the page's own bitmap with its components,
    // not smoothed). `memoriaLivre`: the free physical memory now (default: the system's).
    // `teto`: the most the cache holds in bytes (0: a quarter of the physical memory).
    explicit TListaPagina(TRenderizador renderiza = {}, TSonda memoriaLivre = {}, uint64_t teto = 0);

    // The page's rendering, made and added first when missing; a null image when it cannot be made
    // (not enough memory). The reference is valid until the cache next changes.
    QImage& ObtemImagem(TPagina& pagina);
    void Adiciona(TPagina& pagina);
    bool Existe(const TPagina* pagina) const;
    void RemoveItemDaPagina(const TPagina* pagina);
    void RemovePrimeiro();
    // The page's rendering made at another size (the viewer's "Recalcular"): it takes the entry's place,
    // which keeps its age; a page without an entry gets one.
    void TrocaImagem(TPagina& pagina, QImage imagem);
    int Quantidade() const { return int(m_itens.size()); }
    // The pages in the cache, oldest first.
    std::vector<const TPagina*> Paginas() const;
    uint64_t BytesUsados() const { return m_bytes; }
    uint64_t Teto() const { return m_teto; }
    // Width x 4 x height, in 64 bits (a 32-bit product overflows past 536 million pixels).
    static uint64_t TamanhoBytes(const QImage& imagem);
    // The default renderer and probe.
    static QImage RenderizaPagina(TPagina& pagina);
    static uint64_t MemoriaFisicaTotal();

private:
    struct TItemPagina {
        const TPagina* Pagina;
        QImage Bitmap;
    };
    bool CabeNaMemoria(uint64_t bytes) const;

    TRenderizador m_renderiza;
    TSonda m_memoriaLivre;
    uint64_t m_teto;
    uint64_t m_bytes = 0;
    std::deque<TItemPagina> m_itens;
    QImage m_vazia;
};
