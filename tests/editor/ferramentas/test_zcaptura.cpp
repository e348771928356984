/*
 * Shows the tool windows, the shape chooser and the about box at set positions for a time taken
 * from the environment, asserting nothing; without VH_CAPTURA it is skipped.
 */
#include "AmbienteFerramentas.h"
#include "editor/ferramentas/TfrmSelecionaPoligono.h"
#include "editor/ferramentas/TfrmSobre.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include <QApplication>
#include <QTest>

TEST(Captura, Janelas)
{
    if (qEnvironmentVariableIsEmpty("VH_CAPTURA"))
        GTEST_SKIP();
    const int tipo = qEnvironmentVariableIntValue("VH_TIPO");
    TAmbienteFerramentas a;
    a.NovoLivro();
    int y = 10;
    for (int i = 0; i < QuantidadeFerramentas; ++i) {
        auto* j = a.Conjunto->Janela(TIdFerramenta(i));
        j->SetTipoFormulario(tipo);
        j->move(10, y);
        j->show();
        // A window 200 high at y 10 puts the next one at 220.
        y += j->height() + 10;
    }
    TfrmSelecionaPoligono* s = a.Conjunto->Seletor();
    s->SetTipoFormulario(tipo);
    s->Prepara(qEnvironmentVariableIntValue("VH_QUADRINHO") != 0, 1);
    s->move(450, 10);
    s->show();
    TfrmSobre sobre;
    sobre.Inicializa();
    sobre.SetTipoFormulario(tipo);
    sobre.move(450, 400);
    sobre.show();
    // Keeps events running so the windows can paint; an unset VH_ESPERA gives 0.
    QTest::qWait(int(qEnvironmentVariableIntValue("VH_ESPERA")));
}
