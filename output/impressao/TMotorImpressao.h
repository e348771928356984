#pragma once
#include "model/livro/TRecOpcoesImpressao.h"
#include <functional>
#include <memory>
#include <vector>

class TAlvoImpressao;
class TBitmap;
class THQ;
class TPagina;
class TProgressoImpressao;

// The printing engine without windows: lays a book's pages on sheets (one or two a sheet, booklet
// order), renders a sheet's areas at the preview or the print resolution, draws the drawing-paper
// rulers and sends sheets to a target. The preview window and the dialogs sit on top of it.
class TMotorImpressao {
public:
    TMotorImpressao();
    ~TMotorImpressao();
    TMotorImpressao(const TMotorImpressao&) = delete;
    TMotorImpressao& operator=(const TMotorImpressao&) = delete;

    // The book printed (not owned) and the 1-based page numbers in the order given; numbers outside the
    // book are left out.
    void DefineLivro(THQ* hq, const std::vector<int>& paginas);
    // Drawing paper: a book of one page as large as the printable area, with a frame panel at the
    // margins (centimetres) when asked, owned by the engine. The page follows the printable area: each
    // CalculaMetricas makes it again.
    void PreparaPapelParaDesenho(bool usarMargens, long double esquerda, long double direita, long double superior,
        long double inferior);

    THQ* HQ() const { return m_hq; }
    const std::vector<int>& Paginas() const { return m_paginas; }

    // Settings of the run: all zero until set (top-left, own size, one page a sheet).
    TRecOpcoesImpressao Opcoes {};
    int FolhaAtual = 1;
    bool PapelParaDesenho = false;
    int Copias = 1;
    bool UsaIntervalo = false;
    int FolhaInicial = 1;
    int FolhaFinal = 1;
    // Threads rendering sheets ahead while a sheet is sent: 0 as many as the cores and the sheets' size
    // allow, 1 none.
    int Trabalhadores = 0;
    // The threads the last ImprimeFolhas used.
    int TrabalhadoresUsados() const { return m_trabalhadoresUsados; }

    // Printable page of the target; run whenever the target's paper or orientation may have changed,
    // so the preview and the print always use the same sheet.
    void CalculaMetricas(const TAlvoImpressao& alvo);
    int LarguraDispositivo() const { return m_larguraDispositivo; }
    int AlturaDispositivo() const { return m_alturaDispositivo; }
    int DPIImpressora() const { return m_dpiImpressora; }
    long double LarguraCm() const { return m_larguraCm; }
    long double AlturaCm() const { return m_alturaCm; }
    // Sheet size at a resolution (the whole sheet, not halved).
    int LarguraFolha(int resolucao) const;
    int AlturaFolha(int resolucao) const;
    // The size of one area: the whole sheet, or its upper or lower half for two pages a sheet.
    int AlturaArea(int resolucao) const;

    int TotalFolhas() const;
    // The pages a sheet holds, upper area first; null for a blank area.
    std::vector<TPagina*> PaginasDaFolha(int folha) const;

    // Renders each area of the sheet at the resolution, in order, handing it over and freeing it before
    // the next is made. Nothing for a sheet that does not exist.
    void DesenhaFolha(int folha, int resolucao, const std::function<void(int area, const TBitmap&)>& recebe) const;
    // One area as a new bitmap (preview and tests).
    std::unique_ptr<TBitmap> DesenhaArea(TPagina* pagina, int resolucao) const;
    // The rulers over an area bitmap drawn at the resolution.
    void DesenhaRegua(TBitmap& area, int resolucao) const;

    // Prints every sheet, or the sheet range, with Copias. The sheets are rendered ahead on worker
    // threads and sent in order. A failing sheet aborts its job and the error passes on; sheets already
    // sent to a printer stay sent, a file gets nothing. Cancel stops after the current sheet: a printer
    // keeps what it got, a file is dropped whole. A file holds every copy (each sheet Copias times in a
    // row, as the printer's stack has them). False when Cancel stopped the run.
    bool ImprimeFolhas(TAlvoImpressao& alvo, TProgressoImpressao* progresso);
    // FolhaAtual onto the target's current page.
    void ImprimeFolhaAtual(TAlvoImpressao& alvo);

private:
    void ConstroiPapel();
    // Draws the page's bitmap on the area by the alignment, turned by the angle.
    void ColocaPagina(TBitmap& area, std::unique_ptr<TBitmap> pagina, int angulo) const;

    struct TPapel {
        bool Ativo = false;
        bool UsarMargens = false;
        long double Esquerda = 0, Direita = 0, Superior = 0, Inferior = 0;
    } m_papel;
    THQ* m_hq = nullptr;
    std::unique_ptr<THQ> m_hqPropria;
    std::vector<int> m_paginas;
    int m_larguraDispositivo = 0;
    int m_alturaDispositivo = 0;
    int m_dpiImpressora = 0;
    long double m_larguraCm = 0;
    long double m_alturaCm = 0;
    int m_trabalhadoresUsados = 0;
};
