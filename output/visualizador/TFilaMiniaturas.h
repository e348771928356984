#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

class TPagina;

// The thumbnail jobs of the viewer's strip: one per page, each naming its page and the key of the strip
// item it fills, so a job finds its item wherever the item has been dragged to. The page is drawn as it
// is when the job runs, not copied when it is queued: copying every page of a 200-page book up front
// cost seconds and hundreds of megabytes before the first page showed. The viewer is modal and drops a
// page's job (RemoveTarefa) before it deletes the page, so a job never outlives its page. Jobs run one at
// a time on the caller's thread; each gives its thumbnail as a value, so the strip and the job never
// both own (or free) a picture.
class TFilaMiniaturas {
public:
    using TAoDesenhar = std::function<void(uint64_t chave, const QImage& miniatura)>;

    // `tamanho`: the thumbnails' side (the page is stretched to a square).
    explicit TFilaMiniaturas(int tamanho = 80);
    ~TFilaMiniaturas();

    void Adiciona(const TPagina& pagina, uint64_t chave);
    // Renders the oldest job and hands its thumbnail over; false when none was pending. A job whose
    // rendering fails hands over nothing and is dropped.
    bool ProcessaProxima(const TAoDesenhar& aoDesenhar);
    // Drops the job of that strip item, if any.
    void RemoveTarefa(uint64_t chave);
    // Drops every job of that page (before the page is freed).
    void RemoveTarefasDaPagina(const TPagina* pagina);
    void Encerra();
    int Pendentes() const { return int(m_tarefas.size()); }
    bool Tem(uint64_t chave) const;
    int Tamanho() const { return m_tamanho; }

private:
    struct TTarefa {
        const TPagina* Pagina;
        uint64_t Chave;
    };
    int m_tamanho;
    std::deque<TTarefa> m_tarefas;
};
