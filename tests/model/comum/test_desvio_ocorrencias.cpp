/*
 * Checks that occurrences registered while a TDesvioOcorrencias lives go to its own list, and that
 * its destruction gives them back their previous destination. Diversions nest, the innermost
 * receiving, and each acts only on the thread that created it. Both tests clear the shared list
 * first, since it outlives them.
 */
#include "model/comum/Ocorrencias.h"
#include <gtest/gtest.h>
#include <thread>

// A page rendered on a worker thread keeps its occurrences apart until the thread that asked for it adds
// them to the run's list.

TEST(DesvioOcorrencias, GuardaAsDaThreadEDevolveODestinoAnterior)
{
    ListaOcorrencias().clear();
    RegistraOcorrencia(OcorrenciaArquivoAusente, QStringLiteral("a.jpg"));
    {
        TDesvioOcorrencias fora;
        RegistraOcorrencia(OcorrenciaFonteAusente, QStringLiteral("Arial"));
        {
            TDesvioOcorrencias dentro;
            RegistraOcorrencia(OcorrenciaArquivoAusente, QStringLiteral("b.jpg"));
            // An entry is a three-digit code followed by the text: 001 for a missing file, 002 for
            // a missing font.
            EXPECT_EQ(dentro.Lista(), QStringList({"001b.jpg"}));
        }
        RegistraOcorrencia(OcorrenciaArquivoAusente, QStringLiteral("c.jpg"));
        EXPECT_EQ(fora.Lista(), QStringList({"002Arial", "001c.jpg"}));
    }
    RegistraOcorrencia(OcorrenciaArquivoAusente, QStringLiteral("d.jpg"));
    EXPECT_EQ(ListaOcorrencias(), QStringList({"001a.jpg", "001d.jpg"}));
    ListaOcorrencias().clear();
}

TEST(DesvioOcorrencias, OutraThreadNaoTocaNaListaDaExecucao)
{
    ListaOcorrencias().clear();
    QStringList daThread;
    std::thread t([&daThread] {
        TDesvioOcorrencias desvio;
        for (int i = 0; i < 50; ++i)
            RegistraOcorrencia(OcorrenciaArquivoAusente, QString::number(i));
        // The list has to be taken out before the diversion is destroyed at the end of the lambda.
        daThread = desvio.Lista();
    });
    {
        TDesvioOcorrencias desvio; // this thread's own, at the same time
        for (int i = 0; i < 50; ++i)
            RegistraOcorrencia(OcorrenciaFonteAusente, QString::number(i));
        EXPECT_EQ(desvio.Lista().size(), 50);
    }
    // daThread may be read only after the join, since the other thread writes it.
    t.join();
    ASSERT_EQ(daThread.size(), 50);
    EXPECT_EQ(daThread.front(), QStringLiteral("0010"));
    EXPECT_EQ(daThread.back(), QStringLiteral("00149"));
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}
