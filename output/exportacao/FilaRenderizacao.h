#pragma once
#include "output/exportacao/ExportacaoImagens.h"
#include <QByteArray>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TComponentePagina;
class TPagina;

// A page of an export rendered and encoded as its file's bytes.
struct TPaginaCodificada {
    bool Sucesso = false; // false: no picture, or rendering or encoding failed
    QByteArray Bytes;
    int Largura = 0;
    int Altura = 0;
    QStringList Ocorrencias; // what the rendering registered (a missing picture, a missing font)
};

// The pages of an export rendered and encoded on worker threads a few pages ahead, and handed back in
// the order of the list: the caller writes the files, shows the messages and checks Cancel as if it had
// rendered each page itself, and nothing is written beyond where it stops. Each page is cloned on the
// calling thread when it is queued, and the worker owns the clone: no component is shared between
// threads. With one worker nothing runs on another thread: each page is rendered when it is taken.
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
    int Trabalhadores() const { return m_trabalhadores; }

    // As many workers as cores, but no more than keeps the pages in hand within a fixed amount of memory
    // (each worker holds a page's pixels at the export's size while it renders it).
    static int TrabalhadoresPara(const std::vector<const TPagina*>& paginas, const TOpcoesImagem& opcoes);

private:
    struct Tarefa {
        std::unique_ptr<TComponentePagina> clone;
        TPaginaCodificada resultado;
        bool pronta = false;
    };

    void Enfileira();
    void Trabalha();
    TPaginaCodificada Renderiza(const TPagina& pagina) const;

    std::vector<const TPagina*> m_paginas;
    TOpcoesImagem m_opcoes;
    int m_trabalhadores = 1;
    size_t m_proxima = 0; // the next page to queue
    std::deque<std::shared_ptr<Tarefa>> m_emCurso; // queued and not taken, in page order

    std::mutex m_mutex;
    std::condition_variable m_haTrabalho;
    std::condition_variable m_haPronta;
    std::deque<std::shared_ptr<Tarefa>> m_aFazer;
    bool m_parar = false;
    std::vector<std::thread> m_threads;
};
