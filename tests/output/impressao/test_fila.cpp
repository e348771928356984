#include "FalsosImpressao.h"
#include "model/comum/Ocorrencias.h"
#include "output/exportacao/FilaRenderizacao.h"
#include "output/impressao/TMotorImpressao.h"
#include <chrono>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <stdexcept>
#include <thread>

namespace {

// Jobs that finish out of order, register an occurrence each, and one that throws: the caller still gets
// them in list order, each with its own occurrences, and the failure in its turn.
TEST(FilaOrdenada, ResultadosFalhasEOcorrenciasNaOrdemDaLista)
{
    constexpr int Quantidade = 12;
    constexpr int QueFalha = 7;
    ListaOcorrencias().clear();
    for (int trabalhadores : {1, 2, 5}) {
        TFilaOrdenada<int> fila(
            Quantidade,
            [](size_t i, bool) -> TFilaOrdenada<int>::TTrabalho {
                return [i] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2 * (Quantidade - int(i))));
                    RegistraOcorrencia(1, QStringLiteral("trabalho %1").arg(i));
                    if (int(i) == QueFalha)
                        throw std::runtime_error("falhou o sete");
                    return int(i) * 10;
                };
            },
            trabalhadores);
        EXPECT_EQ(fila.Trabalhadores(), trabalhadores);
        for (int i = 0; i < Quantidade; ++i) {
            if (i == QueFalha) {
                EXPECT_THROW(fila.Toma(), std::runtime_error) << trabalhadores;
                continue;
            }
            const auto entrega = fila.Toma();
            EXPECT_EQ(entrega.Resultado, i * 10) << trabalhadores;
            EXPECT_EQ(entrega.Ocorrencias, QStringList {QStringLiteral("001trabalho %1").arg(i)}) << trabalhadores;
        }
        EXPECT_TRUE(fila.Vazia());
        EXPECT_THROW(fila.Toma(), std::out_of_range);
    }
    // nothing reached the run's list on its own
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

// The workers give way to the thread that hands out their jobs (which writes, prints and answers the
// progress window); with one worker the jobs run on that thread, as it is.
TEST(FilaOrdenada, TrabalhadoresCedemAVezAQuemDistribui)
{
    auto prioridade = [] { return ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid))); };
    const int minha = prioridade();
    for (int trabalhadores : { 1, 3 }) {
        TFilaOrdenada<int> fila(
            4, [&](size_t, bool) -> TFilaOrdenada<int>::TTrabalho { return prioridade; }, trabalhadores);
        for (int i = 0; i < 4; ++i) {
            const int deles = fila.Toma().Resultado;
            if (trabalhadores == 1 || minha >= 19)
                EXPECT_EQ(deles, minha) << trabalhadores;
            else
                EXPECT_GT(deles, minha) << trabalhadores;
        }
    }
    EXPECT_EQ(prioridade(), minha);
}

// The workers follow the cores this process may run on, not the machine's core count.
TEST(FilaOrdenada, TrabalhadoresSeguemOsNucleosPermitidos)
{
    cpu_set_t antes;
    CPU_ZERO(&antes);
    ASSERT_EQ(sched_getaffinity(0, sizeof(antes), &antes), 0);
    // Two of the cores allowed now (one when only one is).
    cpu_set_t poucos;
    CPU_ZERO(&poucos);
    int escolhidos = 0;
    for (int c = 0; c < CPU_SETSIZE && escolhidos < 2; ++c)
        if (CPU_ISSET(c, &antes)) {
            CPU_SET(c, &poucos);
            ++escolhidos;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof(poucos), &poucos), 0);

    const int nucleos = NucleosDisponiveis();
    const int porMemoria = TrabalhadoresPorMemoria(1024, 100);
    TPagina pequena;
    pequena.SetLargura(50);
    pequena.SetAltura(50);
    const int exportacao
        = TFilaRenderizacao::TrabalhadoresPara(std::vector<const TPagina*>(40, &pequena), TOpcoesImagem());
    THQ hq;
    PreencheLivro(hq, 8, 0x0000FF, 20, 20);
    TAlvoGravador alvo;
    alvo.Largura = 200;
    alvo.Altura = 280;
    TMotorImpressao motor;
    motor.DefineLivro(&hq, Sequencia(8));
    motor.ImprimeFolhas(alvo, nullptr);

    ASSERT_EQ(sched_setaffinity(0, sizeof(antes), &antes), 0);
    EXPECT_EQ(nucleos, escolhidos);
    EXPECT_EQ(porMemoria, escolhidos);
    EXPECT_EQ(exportacao, escolhidos);
    EXPECT_EQ(motor.TrabalhadoresUsados(), escolhidos);
}

// Many sheets of A4 at 300 DPI: no more workers than keep the pixels in hand within bounds.
TEST(FilaOrdenada, TrabalhadoresPelaMemoria)
{
    const int64_t a4 = int64_t(2480) * 3508 * 4;
    EXPECT_EQ(TrabalhadoresPorMemoria(int64_t(1) << 34, 50), 1); // 16 GiB a job
    EXPECT_EQ(TrabalhadoresPorMemoria(1024, 1), 1); // one job
    EXPECT_EQ(TrabalhadoresPorMemoria(1024, 0), 1);
    EXPECT_LE(TrabalhadoresPorMemoria(2 * a4, 200), 3);
    EXPECT_GE(TrabalhadoresPorMemoria(2 * a4, 200), std::min(3, NucleosDisponiveis()));
}

} // namespace
