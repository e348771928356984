// Start-up of the editor: from nothing to the main window's first paint, and from nothing to the first
// page of the 200-page book shown. The application object exists once (as in a real run it is made
// before everything else and costs the same whatever follows); the rest is built and torn down each time.
#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TfrmPagina.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Ocorrencias.h"
#include "bench/InteracaoMuda.h"
#include "bench/LivroGrande.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// The settings file beside the saved book.
QString IniLivroGrande()
{
    return LivroGrandeSalvo().Pasta.filePath(QStringLiteral("vinhetarium.ini"));
}

// Waits until the widget has painted once.
class TEsperaPintura : public QObject {
public:
    explicit TEsperaPintura(QWidget* w) : m_w(w) { w->installEventFilter(this); }
    void Espera()
    {
        while (!m_pintou)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_w && e->type() == QEvent::Paint)
            m_pintou = true;
        return false;
    }

private:
    QWidget* m_w;
    bool m_pintou = false;
};

void BM_InicioAtePrimeiraPintura(benchmark::State& estado)
{
    const QString ini = IniLivroGrande();
    TInteracaoMuda interacao;
    for (auto _ : estado) {
        TProgramaEditor programa(ini, &interacao);
        TEsperaPintura espera(&programa.Principal());
        programa.Principal().show();
        espera.Espera();
        estado.PauseTiming();
        programa.Principal().hide();
        estado.ResumeTiming();
    }
}

void BM_InicioEAbreHQ200Paginas(benchmark::State& estado)
{
    const QString ini = IniLivroGrande();
    const QString arquivo = LivroGrandeSalvo().Arquivo();
    TInteracaoMuda interacao;
    for (auto _ : estado) {
        LimpaOcorrencias();
        TProgramaEditor programa(ini, &interacao);
        programa.Principal().show();
        if (!programa.Controlador().AbreArquivoHQ(arquivo)) {
            estado.SkipWithError("o livro não abriu");
            break;
        }
        TEsperaPintura espera(programa.Pagina().GetAreaEdicao());
        espera.Espera();
        estado.PauseTiming();
        programa.Principal().hide();
        estado.ResumeTiming();
        // The page shown had its pictures: the surface lists what its last drawing did not find.
        if (!ConfereOcorrencias(estado))
            break;
    }
}

BENCHMARK(BM_InicioAtePrimeiraPintura)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InicioEAbreHQ200Paginas)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ExecutaBenchmarks<QApplication>(argc, argv, [] {
        BibliotecaImagens();
        LivroGrandeSalvo();
    });
}
