// The page surface on an A4 page at 300 DPI (2480 x 3508) with 12 panels holding JPEG pictures and 30
// balloons, at 100 % and 25 %: a mouse move during a balloon drag up to the repainted frame, dropping the
// balloon (undo snapshot, the model re-rendering what changed, the repaint), and a change of zoom.
//
// A zoom step costs the visible area: BM_PassoDeZoom/600 (Ctrl++ from 400 % to 600 %, as the controller
// makes it, up to the painted screen: the page, the rulers and the scroll bars, which all change) is read
// against BM_RepinturaJanela/100, the same window painted again at 100 %; its counter "vezes_janela_100"
// is that ratio, which should stay below 2. BM_RepinturaVisivel repaints the edit area alone, the page's
// picture with what lies over it (at 100 % and 600 %: the stretch itself costs about a copy), and
// "vezes_area_100" reads the step against it. The same zoom again (Ctrl++ at the top zoom) is
// BM_ZoomQueNaoMuda/600. These run with the grid off, so that its dots (thousands at 100 %) do not weigh
// on the figures read against one another. The page's pictures are checked on disk and rendered before anything is timed:
// a page that rendered with occurrences stops the run with an error.
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/ferramentas/TBarraZoom.h"
#include "editor/superficie/IAvisosSuperficie.h"
#include "editor/superficie/IDialogosSuperficie.h"
#include "editor/superficie/IPadroesComponente.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TGradeAjuste.h"
#include "editor/superficie/TfrmPagina.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/livro/THQ.h"
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int Colunas = 3;
constexpr int Linhas = 4;

class TMudos : public IPadroesComponente, public IDialogosSuperficie, public IAvisosSuperficie {
public:
    int GetFormatoBalao() const override { return 1; }
    int GetFormatoQuadrinho() const override { return 0; }
    void PressionaFerramenta(TFerramentaSelecionada) override { }
    QString GetNomeFonte() const override { return QStringLiteral("Arial"); }
    int GetTamanhoFonte() const override { return 8; }
    TFontStyles GetEstiloFonte() const override { return 0; }
    TColor GetCorFonte() const override { return 0; }
    int GetAlinhamento() const override { return 2; }
    void CarregaFonte(const TFont&) override { }
    void DefineAlinhamento(int) override { }
    TColor GetCorBorda() const override { return 0; }
    TColor GetCorPreenchimento() const override { return 0xFFFFFF; }
    int GetEspessuraBorda() const override { return 1; }
    void CarregaCores(TColor, TColor, int) override { }
    void EditaComponente(TComponentePagina&) override { }
    bool EditaTextoNovo(TTexto&) override { return false; }
    bool EscolheImagem(QString&, QString&) override { return false; }
    void MostraMenu(TComponentePagina&, bool, const QPoint&) override { }
    void MostraPosicao(int, int) override { }
    void MostraMensagem(const QString&) override { }
    void LimpaMensagem() override { }
    void MostraErrosCarga(const QString&) override { }
    void SelecaoAlterada(const TAlcaComponente&) override { }
};

struct Cenario {
    QTemporaryDir pasta;
    // The page lies in a book and every drop goes through its edit road, undo snapshot included.
    THQ hq;
    TEdicaoLivro edicao { hq };
    TPagina& pagina = *hq.NovaPagina();
    TBalao* alvo = nullptr;
    TGradeAjuste grade { 20, true };
    TMudos mudos;
    std::unique_ptr<TfrmPagina> janela;
    QStringList figuras;

    Cenario()
    {
        figuras = MontaPaginaA4(pagina, pasta.path() + "/", Colunas, Linhas, 1200, 900, 3);
        for (int i = 0; i < 30; ++i) {
            TBalao* b = pagina.AdicionaBalao();
            b->SetEsquerda(60 + (i % 5) * 440);
            b->SetTopo(80 + (i / 5) * 540);
            b->SetLargura(360);
            b->SetAltura(200);
            b->SetUsaSeta(true);
            b->SetXFimSeta(120);
            b->SetYFimSeta(180);
            b->SetTamanhoFonte(24);
            b->SetTexto({ QStringLiteral("Balão %1").arg(i + 1), QStringLiteral("com duas linhas") });
            if (i == 0)
                alvo = b;
        }
        janela = std::make_unique<TfrmPagina>(grade, mudos, mudos, &mudos);
        janela->GetNucleo().DefineEdicao(&edicao);
        edicao.AdicionaOuvinte(janela.get());
        janela->resize(1280, 900);
        janela->show();
        // The window must be exposed, or a repaint paints nothing.
        for (int i = 0; i < 20 && !janela->windowHandle()->isExposed(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        janela->CarregaPagina(&pagina);
        QApplication::processEvents();
    }

    void Mouse(QEvent::Type tipo, QPoint p)
    {
        QWidget* w = janela->GetAreaEdicao();
        const bool move = tipo == QEvent::MouseMove;
        QMouseEvent e(tipo, p, w->mapToGlobal(p), move ? Qt::NoButton : Qt::LeftButton,
            tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // What is wrong with the page the figures are measured on: a picture missing on disk, or anything
    // its rendering registered (a missing picture makes an empty panel, timed without a word). Empty when
    // the page is whole.
    QString ErroEntrada() const
    {
        if (!pasta.isValid())
            return QStringLiteral("no temporary folder");
        for (const QString& f : figuras)
            if (!QFileInfo(f).isFile())
                return QStringLiteral("missing picture ") + f;
        if (!janela->GetAreaEdicao()->GetRenderizada() || janela->GetAreaEdicao()->GetImagem().isNull())
            return QStringLiteral("the page was not rendered");
        if (!janela->GetAreaEdicao()->GetOcorrencias().isEmpty())
            return janela->GetAreaEdicao()->GetOcorrencias().join(QStringLiteral("; "));
        return {};
    }
    // The edit area's screen, painted now.
    void Pinta()
    {
        janela->GetAreaEdicao()->update();
        QApplication::processEvents();
    }
    // The whole page window painted now, as when it is uncovered.
    void PintaJanela()
    {
        janela->update();
        QApplication::processEvents();
    }
    // The grid off while one lives.
    struct TSemGrade {
        TGradeAjuste& grade;
        bool antes = grade.GetUsaGrade();
        explicit TSemGrade(TGradeAjuste& g)
            : grade(g)
        {
            grade.SetUsaGrade(false);
        }
        ~TSemGrade() { grade.SetUsaGrade(antes); }
    };
    // A point inside the target balloon, in edit-area pixels at the current zoom.
    QPoint NoAlvo() const
    {
        const TRect r = janela->GetNucleo().GetVista().RetanguloNaTela(*alvo);
        return QPoint(r.Left + r.Width() / 3, r.Top + r.Height() / 3);
    }
};

// Made on first use and freed by main while the QApplication still exists: a window destroyed after it
// (a function's static) crashes the program at exit.
std::unique_ptr<Cenario>& CenarioUnico()
{
    static std::unique_ptr<Cenario> c;
    return c;
}

Cenario& C()
{
    if (!CenarioUnico())
        CenarioUnico() = std::make_unique<Cenario>();
    return *CenarioUnico();
}

long double ZoomDe(const benchmark::State& estado)
{
    return estado.range(0) / 100.0L;
}

void BM_ArrastoAteOQuadro(benchmark::State& estado)
{
    Cenario& c = C();
    c.janela->SetZoom(ZoomDe(estado));
    const QPoint p = c.NoAlvo();
    c.Mouse(QEvent::MouseButtonPress, p);
    c.Mouse(QEvent::MouseMove, p + QPoint(30, 30));
    QApplication::processEvents();
    int i = 0;
    for (auto _ : estado) {
        c.Mouse(QEvent::MouseMove, p + QPoint(30 + (i++ % 2) * 25, 30));
        QApplication::processEvents(); // the update the move asked for, painted
    }
    c.janela->GetNucleo().TeclaPressionada(Qt::Key_Escape, false);
    c.Mouse(QEvent::MouseButtonRelease, p);
}

void BM_SoltarBalao(benchmark::State& estado)
{
    Cenario& c = C();
    c.janela->SetZoom(ZoomDe(estado));
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const QPoint p = c.NoAlvo();
        const QPoint d((i++ % 2) ? -40 : 40, 0);
        c.Mouse(QEvent::MouseButtonPress, p);
        c.Mouse(QEvent::MouseMove, p + d);
        estado.ResumeTiming();
        c.Mouse(QEvent::MouseButtonRelease, p + d);
        QApplication::processEvents();
    }
}

void BM_MudancaDeZoom(benchmark::State& estado)
{
    Cenario& c = C();
    const long double zoom = ZoomDe(estado);
    const long double outro = zoom == 1.0L ? 0.5L : 1.0L;
    for (auto _ : estado) {
        estado.PauseTiming();
        c.janela->SetZoom(outro);
        QApplication::processEvents();
        estado.ResumeTiming();
        c.janela->SetZoom(zoom);
        QApplication::processEvents();
    }
}

// A step of Ctrl++ to the zoom, from the entry below it on the zoom bar, as the controller makes it: the
// page window gets the zoom and is refreshed, then the screen is painted.
void BM_PassoDeZoom(benchmark::State& estado)
{
    Cenario& c = C();
    const Cenario::TSemGrade semGrade(c.grade);
    const long double zoom = ZoomDe(estado);
    const long double anterior = TBarraZoom::ProximoZoom(int(estado.range(0)), false) / 100.0L;
    double segundos = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        c.janela->SetZoom(anterior);
        c.janela->Atualiza();
        QApplication::processEvents();
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        c.janela->SetZoom(zoom);
        c.janela->Atualiza();
        QApplication::processEvents();
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    // The ratios to repaints at 100 %, measured here in the same run.
    c.janela->SetZoom(1.0L);
    c.janela->Atualiza();
    c.PintaJanela();
    const auto media = [](auto pinta) {
        constexpr int Vezes = 30;
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < Vezes; ++i)
            pinta();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() / Vezes;
    };
    const double janela = media([&] { c.PintaJanela(); });
    const double area = media([&] { c.Pinta(); });
    if (estado.iterations() > 0 && janela > 0 && area > 0) {
        const double passo = segundos / double(estado.iterations());
        estado.counters["vezes_janela_100"] = passo / janela;
        estado.counters["vezes_area_100"] = passo / area;
    }
}

// The page window painted again at a zoom, nothing else changed: the edit area, the rulers, the scroll
// bars.
void BM_RepinturaJanela(benchmark::State& estado)
{
    Cenario& c = C();
    const Cenario::TSemGrade semGrade(c.grade);
    c.janela->SetZoom(ZoomDe(estado));
    c.PintaJanela();
    for (auto _ : estado)
        c.PintaJanela();
}

// The visible area of the edit area painted again at a zoom, nothing else changed.
void BM_RepinturaVisivel(benchmark::State& estado)
{
    Cenario& c = C();
    const Cenario::TSemGrade semGrade(c.grade);
    c.janela->SetZoom(ZoomDe(estado));
    c.Pinta();
    for (auto _ : estado)
        c.Pinta();
}

// Ctrl++ at the top zoom: the zoom the page window already has, and the refresh after it.
void BM_ZoomQueNaoMuda(benchmark::State& estado)
{
    Cenario& c = C();
    const Cenario::TSemGrade semGrade(c.grade);
    c.janela->SetZoom(ZoomDe(estado));
    c.Pinta();
    for (auto _ : estado) {
        c.janela->SetZoom(ZoomDe(estado));
        c.janela->Atualiza();
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_ArrastoAteOQuadro)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoltarBalao)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MudancaDeZoom)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoDeZoom)->Arg(600)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepinturaJanela)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepinturaVisivel)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomQueNaoMuda)->Arg(600)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A page that is not whole (a picture missing) would be timed as an empty panel: the run fails.
    bool inteira = true;
    const int resultado = ExecutaBenchmarks<QApplication>(
        argc, argv,
        [&inteira] {
            if (const QString erro = C().ErroEntrada(); !erro.isEmpty()) {
                std::fprintf(stderr, "bench_superficie: the page to measure is not whole: %s\n", qPrintable(erro));
                inteira = false;
            }
        },
        [] { CenarioUnico().reset(); });
    return inteira ? resultado : 1;
}
