/*
 * Looks a page's rendering up by the page's address, makes it on first use and drops entries from
 * the front until the new one fits. m_bytes is the running sum of the entries' sizes, so whatever
 * adds, drops or swaps an entry must adjust it. An entry has to go before its page is freed, or a
 * new page at the same address would get the old picture.
 */
#include "output/visualizador/TListaPagina.h"
#include "model/comum/Bitmaps.h"
#include "model/componentes/TPagina.h"
#include "platform/Bitmap.h"
#include <algorithm>
#include <unistd.h>

// A ceiling of 0 becomes a quarter of the physical memory but at least 64 MB: 8 GB gives 2 GB, 128
// MB gives 64 MB. The minimum also serves when the total is unknown and comes as 0.
TListaPagina::TListaPagina(TRenderizador renderiza, TSonda memoriaLivre, uint64_t teto)
    : m_renderiza(renderiza ? std::move(renderiza) : TRenderizador(&TListaPagina::RenderizaPagina))
    , m_memoriaLivre(memoriaLivre ? std::move(memoriaLivre) : TSonda(&MemoriaLivre))
    , m_teto(teto ? teto : std::max<uint64_t>(MemoriaFisicaTotal() / 4, 64ull << 20))
{
}

uint64_t TListaPagina::TamanhoBytes(const QImage& imagem)
{
    return uint64_t(std::max(imagem.width(), 0)) * 4u * uint64_t(std::max(imagem.height(), 0));
}

QImage TListaPagina::RenderizaPagina(TPagina& pagina)
{
    std::unique_ptr<TBitmap> bitmap = pagina.ObtemBitmap(true, false);
    return bitmap ? bitmap->Imagem() : QImage();
}

uint64_t TListaPagina::MemoriaFisicaTotal()
{
    const long paginas = sysconf(_SC_PHYS_PAGES);
    const long tamanho = sysconf(_SC_PAGESIZE);
    return paginas > 0 && tamanho > 0 ? uint64_t(paginas) * uint64_t(tamanho) : 0;
}

bool TListaPagina::Existe(const TPagina* pagina) const
{
    return std::any_of(m_itens.begin(), m_itens.end(), [&](const TItemPagina& i) { return i.Pagina == pagina; });
}

bool TListaPagina::CabeNaMemoria(uint64_t bytes) const
{
    // The free memory is asked anew each time: evicting gives memory back.
    return bytes < m_memoriaLivre() && m_bytes + bytes <= m_teto;
}

void TListaPagina::Adiciona(TPagina& pagina)
{
    if (Existe(&pagina))
        return;
    // Rendered before anything is evicted, because its size is not known earlier and a failed
    // rendering should cost no entry.
    QImage imagem = m_renderiza(pagina);
    if (imagem.isNull())
        return;
    const uint64_t bytes = TamanhoBytes(imagem);
    while (!m_itens.empty() && !CabeNaMemoria(bytes))
        RemovePrimeiro();
    m_bytes += bytes;
    m_itens.push_back({&pagina, std::move(imagem)});
}

QImage& TListaPagina::ObtemImagem(TPagina& pagina)
{
    Adiciona(pagina);
    for (TItemPagina& i : m_itens)
        if (i.Pagina == &pagina)
            return i.Bitmap;
    // Emptied each time, since the caller gets a writable reference and may have put a picture in
    // it.
    m_vazia = QImage();
    return m_vazia;
}

void TListaPagina::RemoveItemDaPagina(const TPagina* pagina)
{
    const auto i = std::find_if(m_itens.begin(), m_itens.end(), [&](const TItemPagina& e) { return e.Pagina == pagina; });
    if (i == m_itens.end())
        return;
    m_bytes -= TamanhoBytes(i->Bitmap);
    m_itens.erase(i);
}

void TListaPagina::RemovePrimeiro()
{
    if (m_itens.empty())
        return;
    m_bytes -= TamanhoBytes(m_itens.front().Bitmap);
    m_itens.pop_front();
}

void TListaPagina::TrocaImagem(TPagina& pagina, QImage imagem)
{
    if (imagem.isNull())
        return;
    for (TItemPagina& i : m_itens)
        if (i.Pagina == &pagina) {
            m_bytes -= TamanhoBytes(i.Bitmap);
            m_bytes += TamanhoBytes(imagem);
            i.Bitmap = std::move(imagem);
            return;
        }
    m_bytes += TamanhoBytes(imagem);
    m_itens.push_back({&pagina, std::move(imagem)});
}

std::vector<const TPagina*> TListaPagina::Paginas() const
{
    std::vector<const TPagina*> paginas;
    for (const TItemPagina& i : m_itens)
        paginas.push_back(i.Pagina);
    return paginas;
}
