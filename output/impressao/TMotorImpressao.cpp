/*
 * Turns a list of page numbers into rendered sheets and sends them to a print target.
 * CalculaMetricas comes first: it turns the target's printable size from device pixels into
 * centimetres, and the bitmap sizes at preview or print resolution derive from those centimetres.
 * A sheet number is then resolved to one or two pages, and each is scaled, cropped, turned and
 * aligned on a white area bitmap as Opcoes says. ImprimeFolhas lets worker threads draw the areas
 * through an ordered queue while the calling thread feeds the target, so the settings must stay
 * still during a run.
 */
#include "TMotorImpressao.h"
#include "LeiauteFolha.h"
#include "TAlvoImpressao.h"
#include "TProgressoImpressao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Ocorrencias.h"
#include "model/comum/Unidades.h"
#include "model/livro/THQ.h"
#include "platform/Canvas.h"
#include "platform/ExcecoesPlataforma.h"
#include "TextosImpressao.h"
#include "output/exportacao/FilaRenderizacao.h"
#include <algorithm>
#include <cstdint>

using namespace LeiauteFolha;

// Defined here, where THQ is complete: the header only declares it, and destroying the unique_ptr
// to the owned book needs the full type.
TMotorImpressao::TMotorImpressao() = default;
TMotorImpressao::~TMotorImpressao() = default;

// Order and duplicates are kept: 3, 9, 3 asked of a five-page book becomes 3, 3. Sheets count
// positions along this list, not along the book. A null book leaves the list empty.
void TMotorImpressao::DefineLivro(THQ* hq, const std::vector<int>& paginas)
{
    m_hq = hq;
    m_paginas.clear();
    if (!hq)
        return;
    for (int p : paginas)
        if (p >= 1 && p <= hq->QuantidadePaginas())
            m_paginas.push_back(p);
}

// The margins are stored so that CalculaMetricas can build the page again when the paper changes.
// The page made here uses the current metrics, which are zero before the first CalculaMetricas.
void TMotorImpressao::PreparaPapelParaDesenho(
    bool usarMargens, long double esquerda, long double direita, long double superior, long double inferior)
{
    m_papel = TPapel { true, usarMargens, esquerda, direita, superior, inferior };
    ConstroiPapel();
}

// Overwrites the alignment, the format and FolhaAtual, so values set there before a
// CalculaMetricas do not survive it while drawing paper is active.
void TMotorImpressao::ConstroiPapel()
{
    const bool usarMargens = m_papel.UsarMargens;
    const long double esquerda = m_papel.Esquerda;
    const long double direita = m_papel.Direita;
    const long double superior = m_papel.Superior;
    const long double inferior = m_papel.Inferior;
    auto hq = std::make_unique<THQ>();
    TPagina* pagina = hq->NovaPagina();
    // The sizes and margins below are centimetres. A page not in pixels also takes the branch of
    // DesenhaArea that draws a copy at the target resolution, so the frame is not a stretched
    // bitmap.
    pagina->SetUnidade(Centimetros);
    pagina->SetLarguraUnidade(m_larguraCm);
    pagina->SetAlturaUnidade(m_alturaCm);
    if (usarMargens) {
        pagina->SetEspessuraBordaFundo(5);
        pagina->SetTipoBordaFundo(psSolid);
        if (TQuadrinho* quadro = pagina->AdicionaQuadrinho()) {
            quadro->SetEsquerdaUnidade(esquerda);
            quadro->SetTopoUnidade(superior);
            // Margins wider than the page give a panel of zero size, not a negative one: 21 cm
            // with margins 2 and 3 leaves 16, with 15 and 10 it leaves 0.
            quadro->SetLarguraUnidade(std::max<long double>(0, pagina->GetLarguraUnidade() - esquerda - direita));
            quadro->SetAlturaUnidade(std::max<long double>(0, pagina->GetAlturaUnidade() - superior - inferior));
        }
        Opcoes.AlinhamentoVertical = 0;
        Opcoes.AlinhamentoHorizontal = 0;
    } else {
        Opcoes.AlinhamentoVertical = 2;
        Opcoes.AlinhamentoHorizontal = 2;
    }
    Opcoes.FormatoPagina = 0;
    PapelParaDesenho = true;
    FolhaAtual = 1;
    // This frees the previous owned book, so m_hq is pointed at the new one at once; page pointers
    // taken earlier are dead from here on.
    m_hqPropria = std::move(hq);
    m_hq = m_hqPropria.get();
    m_paginas = { 1 };
}

// Negative sizes count as zero. 2480 pixels at 300 dpi become about 21 cm. The drawing paper is
// rebuilt last because its page takes the centimetres just computed.
void TMotorImpressao::CalculaMetricas(const TAlvoImpressao& alvo)
{
    m_larguraDispositivo = std::max(0, alvo.LarguraPagina());
    m_alturaDispositivo = std::max(0, alvo.AlturaPagina());
    m_dpiImpressora = alvo.Resolucao();
    m_larguraCm = PixelsParaCm(m_larguraDispositivo, m_dpiImpressora);
    m_alturaCm = PixelsParaCm(m_alturaDispositivo, m_dpiImpressora);
    if (m_papel.Ativo)
        ConstroiPapel();
}

// The same centimetres serve every resolution: 21 cm is about 794 pixels at 96 dpi and 2480 at
// 300.
int TMotorImpressao::LarguraFolha(int resolucao) const
{
    return CmParaPixels(m_larguraCm, resolucao);
}

int TMotorImpressao::AlturaFolha(int resolucao) const
{
    return CmParaPixels(m_alturaCm, resolucao);
}

// Integer division drops the odd row: a sheet of 1123 rows gives two areas of 561.
int TMotorImpressao::AlturaArea(int resolucao) const
{
    const int h = AlturaFolha(resolucao);
    return Opcoes.FormatoPagina == 1 ? h / 2 : h;
}

int TMotorImpressao::TotalFolhas() const
{
    return LeiauteFolha::TotalFolhas(int(m_paginas.size()), Opcoes.FormatoPagina);
}

// The result has two entries for two pages a sheet, one otherwise, and none for a sheet out of
// range. A blank area keeps its place as null, because callers use the index to tell the upper
// half from the lower.
std::vector<TPagina*> TMotorImpressao::PaginasDaFolha(int folha) const
{
    if (!m_hq || folha < 1 || folha > TotalFolhas())
        return {};
    const TPosicoesFolha pos = PosicoesDaFolha(int(m_paginas.size()), folha, Opcoes.FormatoPagina);
    auto pagina = [this](int posicao) -> TPagina* {
        // Positions are 1-based and zero means blank: with pages { 5, 8 }, position 2 gives page
        // 8.
        return posicao > 0 ? m_hq->GetPagina(m_paginas[size_t(posicao - 1)]) : nullptr;
    };
    if (Opcoes.FormatoPagina == 1)
        return { pagina(pos.Primeira), pagina(pos.Segunda) };
    return { pagina(pos.Primeira) };
}

// A null page still yields a full white area, with rulers if it is drawing paper. A page whose
// computed size is zero ends the same way, since no bitmap is made for it.
std::unique_ptr<TBitmap> TMotorImpressao::DesenhaArea(TPagina* pagina, int resolucao) const
{
    const int larguraArea = LarguraFolha(resolucao);
    const int alturaArea = AlturaArea(resolucao);
    auto area = std::make_unique<TBitmap>();
    // At least one pixel each way, so a bitmap exists even with zero metrics.
    area->Recria(std::max(1, larguraArea), std::max(1, alturaArea), clWhite);
    if (pagina) {
        const bool suaviza = Opcoes.RedimensionamentoOtimo;
        std::unique_ptr<TBitmap> b;
        if (Opcoes.TamanhoImagem == 0) {
            if (pagina->GetUnidade() == Pixels) {
                const QSize t = TamanhoProprioPixels(pagina->GetLargura(), pagina->GetAltura(), resolucao);
                // A page already at the right size is taken as drawn; only a different size goes
                // through GeraBitmap.
                if (t == QSize(pagina->GetLargura(), pagina->GetAltura()))
                    b = pagina->ObtemBitmap(true, suaviza);
                else if (t.width() > 0 && t.height() > 0)
                    b = pagina->GeraBitmap(t.width(), t.height(), true, suaviza);
            } else {
                // A copy at the drawing resolution keeps the page's physical size, and its texts the
                // lines they have on the page; the book's page is not touched.
                std::unique_ptr<TComponentePagina> copia = pagina->ClonaParaDesenho();
                copia->SetDPI(resolucao);
                b = copia->ObtemBitmap(true, suaviza);
            }
        } else {
            const QSize t = TamanhoAreaImpressao(larguraArea, alturaArea, pagina->GetLargura(), pagina->GetAltura(),
                pagina->GetOrientacao(), Opcoes.FormatoPagina, Opcoes.Porcentagem, Opcoes.ManterProporcao);
            if (t.width() > 0 && t.height() > 0)
                b = pagina->GeraBitmap(t.width(), t.height(), true, suaviza);
        }
        if (b && !b->Empty())
            ColocaPagina(*area, std::move(b), AnguloPagina(pagina->GetOrientacao(), Opcoes.FormatoPagina));
    }
    // Drawn after the page, so the rulers lie on top of it.
    if (PapelParaDesenho)
        DesenhaRegua(*area, resolucao);
    return area;
}

// Works in coordinates of the turned page, clips them to the area, maps the visible part back to
// the unturned bitmap, crops, and only then turns. It consumes the bitmap.
void TMotorImpressao::ColocaPagina(TBitmap& area, std::unique_ptr<TBitmap> b, int angulo) const
{
    const int w = b->Width();
    const int h = b->Height();
    const bool deitada = angulo == 90 || angulo == 270;
    const int larguraGirada = deitada ? h : w;
    const int alturaGirada = deitada ? w : h;
    const int x = PosicaoAlinhada(area.Width(), larguraGirada, Opcoes.AlinhamentoHorizontal);
    const int y = PosicaoAlinhada(area.Height(), alturaGirada, Opcoes.AlinhamentoVertical);
    // Only the part of the page that lands on the area is turned and drawn: a page at its own size may
    // be many times larger than its area.
    const int x0 = std::max(0, -x);
    // The ranges are half-open. A turned page 1000 wide at x = -100 on an area 800 wide gives x0 =
    // 100 and x1 = 900: 800 columns, drawn from x + x0 = 0.
    const int x1 = std::min(larguraGirada, area.Width() - x);
    const int y0 = std::max(0, -y);
    const int y1 = std::min(alturaGirada, area.Height() - y);
    if (x0 >= x1 || y0 >= y1)
        return;
    QRect origem; // the same part before the turn
    switch (angulo) {
    case 90: // (u, v) turns to (h - 1 - v, u)
        // With w = 400, h = 300 and the leftmost 100 turned columns visible, this takes rows 200
        // to 299: the bottom rows become the left columns.
        origem = QRect(y0, h - x1, y1 - y0, x1 - x0);
        break;
    case 180:
        origem = QRect(w - x1, h - y1, x1 - x0, y1 - y0);
        break;
    case 270: // (u, v) turns to (v, w - 1 - u)
        origem = QRect(w - y1, x0, y1 - y0, x1 - x0);
        break;
    default:
        origem = QRect(x0, y0, x1 - x0, y1 - y0);
        break;
    }
    // The arguments are the strips to cut at left, right, top and bottom. QRect::right() is the
    // last column inside, hence w - 1 minus it.
    RecortaBitmap(b.get(), origem.left(), w - 1 - origem.right(), origem.top(), h - 1 - origem.bottom());
    if (angulo != 0)
        b = GiraBitmap(*b, angulo);
    b->Transparent = false;
    area.Canvas().Draw(x + x0, y + y0, *b);
}

// Blank areas are delivered too, as white bitmaps. Each bitmap dies after its call, so the
// receiver must copy what it keeps.
void TMotorImpressao::DesenhaFolha(
    int folha, int resolucao, const std::function<void(int area, const TBitmap&)>& recebe) const
{
    const std::vector<TPagina*> paginas = PaginasDaFolha(folha);
    for (size_t i = 0; i < paginas.size(); ++i) {
        std::unique_ptr<TBitmap> area = DesenhaArea(paginas[i], resolucao);
        recebe(int(i), *area);
    }
}

void TMotorImpressao::DesenhaRegua(TBitmap& area, int resolucao) const
{
    const int wmm = Milimetros(m_larguraCm);
    int hmm = Milimetros(m_alturaCm);
    // With two pages a sheet each half gets its own rulers, so the vertical one spans half the
    // height.
    if (Opcoes.FormatoPagina == 1)
        hmm /= 2;
    auto px = [resolucao](long double mm) { return UnidadeParaPixels(Centimetros, resolucao, mm / 10.0L); };
    TCanvas& c = area.Canvas();
    const TBrush pincelAntes = c.Brush;
    c.Pen = TPen();
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear; // labels over the page, without a background of their own
    c.Font = TFont();
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Color = clBlack;
    c.Font.SetSize(resolucao < 100 ? 11 : 24);
    for (const TMarcaRegua& m : MarcasRegua(wmm)) {
        const int x = px(m.Posicao);
        const int l = px(m.Comprimento);
        if (m.Rotulo) {
            const QString texto = QString::number(m.Valor);
            // From 100 mm on the label moves left by its first digit: at 120 mm that digit ends at
            // 120.3 mm and the rest stands right of the mark.
            const int rx = m.Posicao >= 100 ? px(m.Posicao + 0.3L) - c.TextWidth(texto.left(1)) : px(m.Posicao + 0.5L);
            const int y1 = l - c.TextHeight(texto);
            c.TextOut(rx, y1, texto);
            // Mirrors the top label. With l = 40 and text 15 high, y1 is 25; on a bottom edge at
            // 1000 the text starts at 960, where the lower mark ends.
            c.TextOut(rx, px(hmm) - y1 - c.TextHeight(texto), texto);
        }
        c.MoveTo(x, 0);
        c.LineTo(x, l);
        c.MoveTo(x, px(hmm));
        c.LineTo(x, px(hmm - m.Comprimento));
    }
    for (const TMarcaRegua& m : MarcasRegua(hmm)) {
        const int y = px(m.Posicao);
        const int l = px(m.Comprimento);
        if (m.Rotulo) {
            const QString texto = QString::number(m.Valor);
            c.TextOut(l - c.TextWidth(texto), px(m.Posicao + 0.5L), texto);
            c.TextOut(px(wmm - m.Comprimento), px(m.Posicao + 0.5L), texto);
        }
        c.MoveTo(0, y);
        c.LineTo(l, y);
        c.MoveTo(px(wmm), y);
        c.LineTo(px(wmm - m.Comprimento), y);
    }
    c.Brush = pincelAntes;
}

// Neither starts a job nor refreshes the metrics; the caller must have done both.
void TMotorImpressao::ImprimeFolhaAtual(TAlvoImpressao& alvo)
{
    const int largura = m_larguraDispositivo;
    const int altura = m_alturaDispositivo;
    const bool duas = Opcoes.FormatoPagina == 1;
    const int metade = altura / 2;
    DesenhaFolha(FolhaAtual, DPIImpressao, [&](int i, const TBitmap& area) {
        const QRect destino = duas ? QRect(0, i == 0 ? 0 : metade, largura, metade) : QRect(0, 0, largura, altura);
        alvo.DesenhaArea(area, destino);
    });
}

bool TMotorImpressao::ImprimeFolhas(TAlvoImpressao& alvo, TProgressoImpressao* progresso)
{
    // The sheet printed is the sheet the preview showed: both come from the same metrics.
    CalculaMetricas(alvo);
    // Counted only after CalculaMetricas, which for drawing paper replaces the book, the page list
    // and the format.
    const int total = TotalFolhas();
    const bool unico = alvo.TrabalhoUnico();
    const int copias = std::max(1, Copias);
    auto imprime = [this](int s) { return !UsaIntervalo || (s >= FolhaInicial && s <= FolhaFinal); };

    // Every area to send, in order; the workers render them while the earlier ones are sent.
    std::vector<TPagina*> areas;
    // This flat list must follow the same order and filter as the sending loop, which takes
    // results by count alone. Null entries stay in for blank areas.
    for (int s = 1; s <= total; ++s)
        if (imprime(s))
            for (TPagina* p : PaginasDaFolha(s))
                areas.push_back(p);
    // Widened before multiplying, so large sheets do not overflow int. At 4 bytes a pixel, 2480 x
    // 3508 takes about 35 MB.
    const int64_t bytesArea = int64_t(std::max(1, LarguraFolha(DPIImpressao))) * std::max(1, AlturaArea(DPIImpressao)) * 4;
    // The area and the page's own bitmap are in hand together while a worker renders.
    const int trabalhadores = Trabalhadores > 0 ? Trabalhadores : TrabalhadoresPorMemoria(2 * bytesArea, int(areas.size()));
    using TFila = TFilaOrdenada<std::unique_ptr<TBitmap>>;
    // When a copy is asked for, the job draws a clone it owns instead of the book's page. Jobs
    // read Opcoes and the metrics through this; FolhaAtual may change meanwhile, as DesenhaArea
    // does not read it.
    TFila fila(areas.size(), [this, &areas](size_t i, bool copia) -> TFila::TTrabalho {
        TPagina* pagina = areas[i];
        if (!pagina || !copia)
            return [this, pagina] { return DesenhaArea(pagina, DPIImpressao); };
        std::shared_ptr<TComponentePagina> clone = pagina->Clona();
        return [this, clone] { return DesenhaArea(static_cast<TPagina*>(clone.get()), DPIImpressao); };
    }, trabalhadores);
    m_trabalhadoresUsados = fila.Trabalhadores();

    const int largura = m_larguraDispositivo;
    const int altura = m_alturaDispositivo;
    const bool duas = Opcoes.FormatoPagina == 1;
    const int metade = altura / 2;
    auto destino = [&](size_t i) {
        return duas ? QRect(0, i == 0 ? 0 : metade, largura, metade) : QRect(0, 0, largura, altura);
    };

    bool aberto = false;
    bool cancelado = false;
    // A printer makes the copies of each job itself; a file holds them as pages of its own.
    alvo.DefineCopias(unico ? 1 : copias);
    try {
        for (int s = 1; s <= total; ++s) {
            if (imprime(s)) {
                FolhaAtual = s;
                std::vector<std::unique_ptr<TBitmap>> folha;
                for (size_t i = 0; i < PaginasDaFolha(s).size(); ++i) {
                    auto entrega = fila.Toma();
                    ListaOcorrencias().append(entrega.Ocorrencias);
                    folha.push_back(std::move(entrega.Resultado));
                }
                // Two copies of sheets 1 and 2 go to a file as 1, 1, 2, 2; a printer gets each
                // sheet once.
                for (int c = 0; c < (unico ? copias : 1); ++c) {
                    if (!unico || !aberto) {
                        alvo.DefineTitulo(TituloAplicacao() + TextosImpressao::TituloFolha.arg(s));
                        alvo.IniciaTrabalho();
                        // Set only after the job has started, so a failing start is not aborted
                        // below.
                        aberto = true;
                    } else {
                        alvo.NovaPagina();
                    }
                    for (size_t i = 0; i < folha.size(); ++i)
                        alvo.DesenhaArea(*folha[i], destino(i));
                }
                if (!unico) {
                    // Cleared before the call, so a failure while finishing does not abort the job
                    // as well.
                    aberto = false;
                    alvo.TerminaTrabalho();
                }
            }
            if (progresso) {
                progresso->Avanca();
                if (progresso->Cancelado()) {
                    // Cancel counts only if a sheet to print remains: with range 2 to 3 of 5,
                    // pressing it after sheet 3 still completes the run.
                    for (int t = s + 1; t <= total; ++t)
                        cancelado = cancelado || imprime(t);
                    break;
                }
            }
        }
        if (aberto) {
            aberto = false;
            // A file cut short by Cancel would look like the whole book: it is dropped.
            if (cancelado)
                alvo.AbortaTrabalho();
            else
                alvo.TerminaTrabalho();
        }
    } catch (...) {
        if (aberto)
            alvo.AbortaTrabalho();
        throw;
    }
    return !cancelado;
}
