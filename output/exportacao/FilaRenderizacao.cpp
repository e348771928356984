#include "output/exportacao/FilaRenderizacao.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TPagina.h"
#include "platform/Arredondamento.h"
#include "platform/Bitmap.h"
#include <algorithm>
#include <cstdint>

namespace {

// The pixels of the pages in hand at once: with a page of A4 at 300 DPI (34 MiB) that is seven workers,
// and the whole export stays well under 400 MiB however many cores there are.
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

int TFilaRenderizacao::TrabalhadoresPara(const std::vector<const TPagina*>& paginas, const TOpcoesImagem& opcoes)
{
    const int nucleos = int(std::max(1u, std::thread::hardware_concurrency()));
    int64_t maior = 1;
    int aRenderizar = 0;
    for (const TPagina* p : paginas)
        if (p) {
            maior = std::max(maior, BytesPagina(*p, opcoes));
            ++aRenderizar;
        }
    const int64_t cabem = std::max<int64_t>(1, BytesPaginasEmMaos / maior);
    return int(std::clamp<int64_t>(std::min<int64_t>(cabem, aRenderizar), 1, nucleos));
}

TFilaRenderizacao::TFilaRenderizacao(std::vector<const TPagina*> paginas, const TOpcoesImagem& opcoes, int trabalhadores)
    : m_paginas(std::move(paginas))
    , m_opcoes(opcoes)
    , m_trabalhadores(trabalhadores > 0 ? trabalhadores : TrabalhadoresPara(m_paginas, opcoes))
{
    if (m_trabalhadores <= 1)
        return;
    m_threads.reserve(size_t(m_trabalhadores));
    for (int i = 0; i < m_trabalhadores; ++i)
        m_threads.emplace_back([this] { Trabalha(); });
}

TFilaRenderizacao::~TFilaRenderizacao()
{
    {
        const std::lock_guard<std::mutex> trava(m_mutex);
        m_parar = true;
        m_aFazer.clear();
    }
    m_haTrabalho.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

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

void TFilaRenderizacao::Trabalha()
{
    for (;;) {
        std::shared_ptr<Tarefa> tarefa;
        {
            std::unique_lock<std::mutex> trava(m_mutex);
            m_haTrabalho.wait(trava, [this] { return m_parar || !m_aFazer.empty(); });
            if (m_parar)
                return;
            tarefa = m_aFazer.front();
            m_aFazer.pop_front();
        }
        TPaginaCodificada resultado;
        {
            const TDesvioOcorrencias desvio;
            resultado = Renderiza(static_cast<const TPagina&>(*tarefa->clone));
            resultado.Ocorrencias = desvio.Lista();
        }
        tarefa->clone.reset(); // its pictures freed here, not when the page is taken
        {
            const std::lock_guard<std::mutex> trava(m_mutex);
            tarefa->resultado = std::move(resultado);
            tarefa->pronta = true;
        }
        m_haPronta.notify_all();
    }
}

// Keeps the workers busy and a page or two ready beyond them, so that writing one page's file does not
// leave a core idle.
void TFilaRenderizacao::Enfileira()
{
    const size_t janela = size_t(m_trabalhadores) + 2;
    while (m_proxima < m_paginas.size() && m_emCurso.size() < janela) {
        const TPagina* pagina = m_paginas[m_proxima++];
        auto tarefa = std::make_shared<Tarefa>();
        if (!pagina) {
            tarefa->pronta = true;
            m_emCurso.push_back(tarefa);
            continue;
        }
        tarefa->clone = pagina->Clona();
        m_emCurso.push_back(tarefa);
        {
            const std::lock_guard<std::mutex> trava(m_mutex);
            m_aFazer.push_back(tarefa);
        }
        m_haTrabalho.notify_one();
    }
}

TPaginaCodificada TFilaRenderizacao::Toma()
{
    if (m_trabalhadores <= 1) {
        if (m_proxima >= m_paginas.size())
            return TPaginaCodificada();
        const TPagina* pagina = m_paginas[m_proxima++];
        return pagina ? Renderiza(*pagina) : TPaginaCodificada();
    }
    Enfileira();
    if (m_emCurso.empty())
        return TPaginaCodificada();
    std::shared_ptr<Tarefa> tarefa = m_emCurso.front();
    m_emCurso.pop_front();
    TPaginaCodificada resultado;
    {
        std::unique_lock<std::mutex> trava(m_mutex);
        m_haPronta.wait(trava, [&tarefa] { return tarefa->pronta; });
        resultado = std::move(tarefa->resultado);
    }
    Enfileira();
    return resultado;
}
