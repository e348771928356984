#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "editor/livros/TfrmSelecionaPasta.h"
#include "kit/aparencia/Aparencia.h"
#include "support/CensoTeste.h"
#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `confere` on the modal window in front as soon as it is up, then closes it as Cancel does.
void ConfereAoAbrir(const std::function<void(QWidget&)>& confere)
{
    QTimer::singleShot(0, [confere] {
        QWidget* janela = QApplication::activeModalWidget();
        ASSERT_TRUE(janela);
        confere(*janela);
        janela->close();
    });
}

struct CasoJanela {
    const char* Nome;
    // Opens the window the way the program does, with `confere` run on it once it shows.
    std::function<void(const std::function<void(QWidget&)>&)> Abre;
};

} // namespace

// The folder picker and the add-pictures dialog open, in either look, with every control whole inside its
// parent and apart from the others: the folder tree is never taller than the box that holds it.
TEST(TamanhoDasJanelasDeLivros, ControlesInteirosAoAbrir)
{
    const CasoJanela casos[] = {
        {"Seleção de Pasta",
            [](const auto& confere) {
                TfrmSelecionaPasta d;
                ConfereAoAbrir(confere);
                d.Executa();
            }},
        {"Adicionar Imagens à HQ",
            [](const auto& confere) {
                TfrmAdicionaImagensHQ d;
                d.SetHQExistente(false);
                ConfereAoAbrir(confere);
                d.Executa();
            }},
    };
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        TipoFormulario = tipo;
        for (const CasoJanela& c : casos) {
            SCOPED_TRACE(std::string(c.Nome) + " look " + std::to_string(tipo));
            int vistas = 0;
            c.Abre([&vistas](QWidget& janela) {
                ++vistas;
                const QStringList falhas = FalhasDoCenso(janela);
                EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
            });
            EXPECT_EQ(vistas, 1);
        }
    }
    TipoFormulario = tipoAntes;
}
