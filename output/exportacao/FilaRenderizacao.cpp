#include "output/exportacao/FilaRenderizacao.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "platform/Arredondamento.h"
#include "platform/Bitmap.h"
#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The pixels of the jobs in hand at once: with a page of A4 at 300 DPI (34 MiB) that is seven workers,
// and a whole run stays well under 400 MiB however many cores there are.
constexpr int64_t BytesPaginasEmMaos = int64_t(240) << 20;

int64_t BytesPagina(const TPagina& pagina, const TOpcoesImagem& opcoes)
{
    int64_t largura, altura;
    if (opcoes.EmPixels) {
        largura = opcoes.Tamanho.Largura;
        altura = opcoes.Tamanho.Altura;
    } else {
        largura = Arredonda(pagina.GetLargura() * ((long double)opcoes.Tamanho.PorcentagemLargura / 100.0L));
        altura = Arredonda(pagina.GetAltura() * ((long double)opcoes.Tamanho.PorcentagemAltura / 100.0L));
    }
    return std::max<int64_t>(largura, 1) * std::max<int64_t>(altura, 1) * 4;
}

} // namespace

int NucleosDisponiveis()
{
    // The machine's core count is not what this process may use: a container or `taskset` gives it fewer,
    // and a worker more than the cores only waits for one.
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    if (sched_getaffinity(0, sizeof(conjunto), &conjunto) == 0) {
        const int n = CPU_COUNT(&conjunto);
        if (n > 0)
            return n;
    }
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void BaixaPrioridadeTrabalhador()
{
    // On Linux a thread is a task of its own: its nice value moves it alone. A small step: the caller
    // gets the cores first, and the workers still hold their own against other programs.
    const id_t tarefa = id_t(::syscall(SYS_gettid));
    errno = 0;
    const int atual = ::getpriority(PRIO_PROCESS, tarefa);
    if (errno == 0)
        ::setpriority(PRIO_PROCESS, tarefa, std::min(19, atual + 3));
}

int TrabalhadoresPorMemoria(int64_t bytesPorItem, int itens)
{
    const int64_t cabem = std::max<int64_t>(1, BytesPaginasEmMaos / std::max<int64_t>(1, bytesPorItem));
    return int(std::clamp<int64_t>(std::min<int64_t>(cabem, itens), 1, NucleosDisponiveis()));
}

int TFilaRenderizacao::TrabalhadoresPara(const std::vector<const TPagina*>& paginas, const TOpcoesImagem& opcoes)
{
    int64_t maior = 1;
    int aRenderizar = 0;
    for (const TPagina* p : paginas)
        if (p) {
            maior = std::max(maior, BytesPagina(*p, opcoes));
            ++aRenderizar;
        }
    return TrabalhadoresPorMemoria(maior, aRenderizar);
}

TFilaRenderizacao::TFilaRenderizacao(std::vector<const TPagina*> paginas, const TOpcoesImagem& opcoes, int trabalhadores)
    : m_paginas(std::move(paginas))
    , m_opcoes(opcoes)
{
    const int n = trabalhadores > 0 ? trabalhadores : TrabalhadoresPara(m_paginas, opcoes);
    auto prepara = [this](size_t i, bool copia) -> TFilaOrdenada<TPaginaCodificada>::TTrabalho {
        const TPagina* pagina = m_paginas[i];
        if (!pagina)
            return [] { return TPaginaCodificada(); };
        if (!copia)
            return [this, pagina] { return Renderiza(*pagina); };
        std::shared_ptr<const TComponentePagina> clone = pagina->Clona();
        return [this, clone] { return Renderiza(static_cast<const TPagina&>(*clone)); };
    };
    m_fila = std::make_unique<TFilaOrdenada<TPaginaCodificada>>(m_paginas.size(), prepara, n);
}

TFilaRenderizacao::~TFilaRenderizacao() = default;

TPaginaCodificada TFilaRenderizacao::Renderiza(const TPagina& pagina) const
{
    TPaginaCodificada r;
    try {
        const std::unique_ptr<TBitmap> bitmap = RenderizaPagina(pagina, m_opcoes);
        if (bitmap) {
            r.Largura = bitmap->Width();
            r.Altura = bitmap->Height();
            r.Bytes = CodificaImagem(*bitmap, m_opcoes.Formato);
            r.Sucesso = true;
        }
    } catch (...) {
        // Listed as a page that failed, as a file that cannot be written is.
        r = TPaginaCodificada();
    }
    return r;
}

TPaginaCodificada TFilaRenderizacao::Toma()
{
    if (m_fila->Vazia())
        return TPaginaCodificada();
    auto entrega = m_fila->Toma();
    TPaginaCodificada pagina = std::move(entrega.Resultado);
    pagina.Ocorrencias = std::move(entrega.Ocorrencias);
    return pagina;
}
