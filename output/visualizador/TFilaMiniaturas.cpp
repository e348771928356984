/*
 * Queues page addresses with item keys and draws one page per call, oldest first. The caller
 * repeats ProcessaProxima until it returns false, and drops a page's jobs before freeing the page.
 */
#include "output/visualizador/TFilaMiniaturas.h"
#include "model/componentes/TPagina.h"
#include "platform/Bitmap.h"
#include <algorithm>

TFilaMiniaturas::TFilaMiniaturas(int tamanho)
    : m_tamanho(std::max(tamanho, 1))
{
}

TFilaMiniaturas::~TFilaMiniaturas() = default;

void TFilaMiniaturas::Adiciona(const TPagina& pagina, uint64_t chave)
{
    m_tarefas.push_back({&pagina, chave});
}

bool TFilaMiniaturas::ProcessaProxima(const TAoDesenhar& aoDesenhar)
{
    if (m_tarefas.empty())
        return false;
    // Taken off the queue before drawing, so a failing page is not tried again and the callback
    // may change the queue.
    TTarefa tarefa = std::move(m_tarefas.front());
    m_tarefas.pop_front();
    QImage miniatura;
    try {
        std::unique_ptr<TBitmap> bitmap = tarefa.Pagina->GeraBitmap(m_tamanho, m_tamanho, true, false);
        // A deep copy, since the bitmap is freed at the end of this block.
        if (bitmap)
            miniatura = bitmap->Imagem().copy();
    } catch (const std::exception&) {
        // No thumbnail: the placeholder stays, the viewer goes on.
    }
    if (!miniatura.isNull() && aoDesenhar)
        aoDesenhar(tarefa.Chave, miniatura);
    // Means that a job was taken, even if it gave no picture.
    return true;
}

void TFilaMiniaturas::RemoveTarefa(uint64_t chave)
{
    m_tarefas.erase(std::remove_if(m_tarefas.begin(), m_tarefas.end(), [&](const TTarefa& t) { return t.Chave == chave; }),
        m_tarefas.end());
}

void TFilaMiniaturas::RemoveTarefasDaPagina(const TPagina* pagina)
{
    m_tarefas.erase(std::remove_if(m_tarefas.begin(), m_tarefas.end(), [&](const TTarefa& t) { return t.Pagina == pagina; }),
        m_tarefas.end());
}

void TFilaMiniaturas::Encerra()
{
    m_tarefas.clear();
}

bool TFilaMiniaturas::Tem(uint64_t chave) const
{
    return std::any_of(m_tarefas.begin(), m_tarefas.end(), [&](const TTarefa& t) { return t.Chave == chave; });
}
