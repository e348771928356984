#pragma once
#include "model/comum/Ocorrencias.h"
#include "output/exportacao/ExportacaoImagens.h"
#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

class TComponentePagina;
class TPagina;

// The cores this process may run on (its CPU affinity, which a container or `taskset` narrows), at
// least one.
int NucleosDisponiveis();

// Lowers the calling thread's priority below the thread that hands out the jobs: when the cores are
// busy, the caller (which writes, prints and answers the progress window) is not kept waiting by the
// workers rendering ahead for it.
void BaixaPrioridadeTrabalhador();

// Workers for `itens` jobs that each hold up to `bytesPorItem` bytes of pixels while they run: as many as
// the cores the process may use, but no more than keeps the pixels in hand within a fixed amount of
// memory, nor more than there are jobs; at least one.
int TrabalhadoresPorMemoria(int64_t bytesPorItem, int itens);

// A list of jobs done on worker threads a few ahead of the caller and handed back in the list's order,
// so the caller writes, shows and checks Cancel as if it had done each job itself, and nothing of its own
// happens beyond where it stops. A job is prepared on the calling thread when it is queued: whatever it
// needs of the book is copied into it there (a clone of a page), so no component is shared between
// threads, and the worker frees that copy as soon as the job is done. What a job registers as an
// occurrence, and what it throws, come back with its result in its turn. With one worker nothing runs on
// another thread: each job is done when it is taken.
template <class TResultado> class TFilaOrdenada {
public:
    using TTrabalho = std::function<TResultado()>;
    // Job `indice` of the list; `copia` is false when it will run on the calling thread at once (no copy
    // of the book is needed then).
    using TPreparo = std::function<TTrabalho(size_t indice, bool copia)>;

    struct TEntrega {
        TResultado Resultado;
        QStringList Ocorrencias; // not in the run's list yet: the caller adds them in its turn
    };

    TFilaOrdenada(size_t quantidade, TPreparo prepara, int trabalhadores, size_t adiante = 2)
        : m_quantidade(quantidade)
        , m_prepara(std::move(prepara))
        , m_trabalhadores(std::max(1, trabalhadores))
        , m_janela(size_t(m_trabalhadores) + adiante)
    {
        if (m_trabalhadores <= 1)
            return;
        m_threads.reserve(size_t(m_trabalhadores));
        for (int i = 0; i < m_trabalhadores; ++i)
            m_threads.emplace_back([this] { Trabalha(); });
    }

    // Waits for the jobs under way; what was done and not taken is dropped.
    ~TFilaOrdenada()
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

    TFilaOrdenada(const TFilaOrdenada&) = delete;
    TFilaOrdenada& operator=(const TFilaOrdenada&) = delete;

    int Trabalhadores() const { return m_trabalhadores; }
    bool Vazia() const { return m_proxima >= m_quantidade && m_emCurso.empty(); }

    // The next job's result, waiting for it; what the job threw is thrown here. Nothing past the end.
    TEntrega Toma()
    {
        if (m_trabalhadores <= 1) {
            if (m_proxima >= m_quantidade)
                throw std::out_of_range("TFilaOrdenada::Toma");
            Tarefa tarefa;
            tarefa.trabalho = m_prepara(m_proxima++, false);
            Executa(tarefa);
            return Entrega(tarefa);
        }
        Enfileira();
        if (m_emCurso.empty())
            throw std::out_of_range("TFilaOrdenada::Toma");
        std::shared_ptr<Tarefa> tarefa = m_emCurso.front();
        m_emCurso.pop_front();
        {
            std::unique_lock<std::mutex> trava(m_mutex);
            m_haPronta.wait(trava, [&tarefa] { return tarefa->pronta; });
        }
        Enfileira();
        return Entrega(*tarefa);
    }

private:
    struct Tarefa {
        TTrabalho trabalho;
        std::optional<TResultado> resultado;
        std::exception_ptr erro;
        QStringList ocorrencias;
        bool pronta = false;
    };

    static void Executa(Tarefa& tarefa)
    {
        const TDesvioOcorrencias desvio;
        try {
            tarefa.resultado.emplace(tarefa.trabalho());
        } catch (...) {
            tarefa.erro = std::current_exception();
        }
        tarefa.ocorrencias = desvio.Lista();
        // The job's copy of the book (its pictures) is freed here, not when the result is taken.
        tarefa.trabalho = nullptr;
    }

    static TEntrega Entrega(Tarefa& tarefa)
    {
        if (tarefa.erro)
            std::rethrow_exception(tarefa.erro);
        return TEntrega {std::move(*tarefa.resultado), std::move(tarefa.ocorrencias)};
    }

    void Trabalha()
    {
        BaixaPrioridadeTrabalhador();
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
            Executa(*tarefa);
            {
                const std::lock_guard<std::mutex> trava(m_mutex);
                tarefa->pronta = true;
            }
            m_haPronta.notify_all();
        }
    }

    // Keeps the workers busy and a job or two done beyond them, so that the caller's own work on one
    // result does not leave a core idle.
    void Enfileira()
    {
        while (m_proxima < m_quantidade && m_emCurso.size() < m_janela) {
            auto tarefa = std::make_shared<Tarefa>();
            tarefa->trabalho = m_prepara(m_proxima++, true);
            m_emCurso.push_back(tarefa);
            {
                const std::lock_guard<std::mutex> trava(m_mutex);
                m_aFazer.push_back(tarefa);
            }
            m_haTrabalho.notify_one();
        }
    }

    size_t m_quantidade;
    TPreparo m_prepara;
    int m_trabalhadores;
    size_t m_janela;
    size_t m_proxima = 0; // the next job to queue
    std::deque<std::shared_ptr<Tarefa>> m_emCurso; // queued and not taken, in list order

    std::mutex m_mutex;
    std::condition_variable m_haTrabalho;
    std::condition_variable m_haPronta;
    std::deque<std::shared_ptr<Tarefa>> m_aFazer;
    bool m_parar = false;
    std::vector<std::thread> m_threads;
};

// A page of an export rendered and encoded as its file's bytes.
struct TPaginaCodificada {
    bool Sucesso = false; // false: no picture, or rendering or encoding failed
    QByteArray Bytes;
    int Largura = 0;
    int Altura = 0;
    QStringList Ocorrencias; // what the rendering registered (a missing picture, a missing font)
};

// The pages of an export rendered and encoded ahead on worker threads (TFilaOrdenada) and handed back in
// the order of the list.
class TFilaRenderizacao {
public:
    // `paginas` in the run's order; a null entry is a page not to render (its turn gives a failure at
    // once). `trabalhadores` 0 chooses from the cores and the size of the pages (TrabalhadoresPara).
    TFilaRenderizacao(std::vector<const TPagina*> paginas, const TOpcoesImagem& opcoes, int trabalhadores = 0);
    // Waits for the pages being rendered; what was rendered and not taken is dropped.
    ~TFilaRenderizacao();
    TFilaRenderizacao(const TFilaRenderizacao&) = delete;
    TFilaRenderizacao& operator=(const TFilaRenderizacao&) = delete;

    // The next page of the list, waiting for it. Its occurrences are not in the run's list yet.
    TPaginaCodificada Toma();
    int Trabalhadores() const { return m_fila->Trabalhadores(); }

    // As many workers as cores, but no more than keeps the pages in hand within a fixed amount of memory
    // (each worker holds a page's pixels at the export's size while it renders it).
    static int TrabalhadoresPara(const std::vector<const TPagina*>& paginas, const TOpcoesImagem& opcoes);

private:
    TPaginaCodificada Renderiza(const TPagina& pagina) const;

    std::vector<const TPagina*> m_paginas;
    TOpcoesImagem m_opcoes;
    std::unique_ptr<TFilaOrdenada<TPaginaCodificada>> m_fila;
};
