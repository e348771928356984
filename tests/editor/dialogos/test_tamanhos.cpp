#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/ferramentas/TfrmSobre.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/janelas/TamanhoConteudo.h"
#include "model/componentes/TPagina.h"
#include "support/CensoTeste.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The visible controls of the window that stick out of their parent, or that have no size, described.
QStringList ControlesCortados(QWidget& janela)
{
    QStringList cortados;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible())
            continue;
        QWidget* pai = w->parentWidget();
        // What scrolls inside a scroll area may be larger than what shows of it.
        if (pai && pai->parentWidget() && qobject_cast<QAbstractScrollArea*>(pai->parentWidget())
            && pai == static_cast<QAbstractScrollArea*>(pai->parentWidget())->viewport())
            continue;
        const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (w->width() <= 0 || w->height() <= 0)
            cortados << nome + QStringLiteral(" sem tamanho");
        else if (pai && !pai->rect().contains(w->geometry()))
            cortados << QStringLiteral("%1 (%2,%3 %4x%5) fora de %6 (%7x%8)")
                            .arg(nome)
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(pai->objectName())
                            .arg(pai->width())
                            .arg(pai->height());
    }
    return cortados;
}

// The room left in the content panel below its lowest control, beyond what is left above its highest one: a
// window sized by its content keeps the same margin all round, not an empty band at the bottom.
int SobraEmbaixo(const QWidget& painel)
{
    const QRect controles = RetanguloControles(painel);
    return (painel.height() - 1 - controles.bottom()) - controles.top();
}

struct CasoDialogo {
    const char* Nome;
    // Builds the dialog, runs it the way the program does and gives the window it showed.
    std::function<void(const std::function<void(QWidget&)>& confere)> Executa;
};

// Runs `confere` on the modal window in front as soon as it is up, then cancels it.
void ConfereAoAbrir(const std::function<void(QWidget&)>& confere)
{
    QTimer::singleShot(0, [confere] {
        QWidget* janela = QApplication::activeModalWidget();
        ASSERT_TRUE(janela);
        confere(*janela);
        if (auto* d = qobject_cast<QDialog*>(janela))
            d->done(mrCancel);
    });
}

} // namespace

// The page, page resize, page layout and about dialogs open, in either look, at a size that shows all
// their controls whole: not cut to their title and buttons.
TEST(TamanhoDosDialogos, TodosOsControlesCabemAoAbrir)
{
    const CasoDialogo casos[] = {
        {"Editar Página",
            [](const auto& confere) {
                TfrmEditaPagina d;
                d.Inicializa();
                TPagina pagina;
                d.CarregaPagina(pagina);
                for (int aba = 0; aba < d.pgPagina->count(); ++aba) {
                    ConfereAoAbrir([&d, aba, confere](QWidget& j) {
                        d.pgPagina->setCurrentIndex(aba);
                        confere(j);
                    });
                    d.Executa();
                }
            }},
        {"Redimensionar Página",
            [](const auto& confere) {
                TfrmRecalcular d;
                d.Inicializa();
                d.Largura = 400;
                d.Altura = 300;
                ConfereAoAbrir(confere);
                d.Executa();
            }},
        {"Redimensionar Página (sem redimensionamento ótimo)",
            [](const auto& confere) {
                TfrmRecalcular d;
                d.Inicializa();
                d.SetRedimensionamentoOtimoVisivel(false);
                d.Largura = 400;
                d.Altura = 300;
                ConfereAoAbrir(confere);
                d.Executa();
            }},
        {"Seleção de Leiaute da Página",
            [](const auto& confere) {
                TfrmLeiautePagina d;
                d.Inicializa();
                TPagina pagina;
                ConfereAoAbrir(confere);
                d.Executa(pagina, nullptr);
            }},
        {"Sobre...",
            [](const auto& confere) {
                TfrmSobre d;
                d.Inicializa();
                ConfereAoAbrir(confere);
                AjustaBordaJanela(d, true);
            }},
    };
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        TipoFormulario = tipo;
        for (const CasoDialogo& c : casos) {
            SCOPED_TRACE(std::string(c.Nome) + " look " + std::to_string(tipo));
            int vistas = 0;
            c.Executa([&vistas](QWidget& janela) {
                ++vistas;
                auto* base = qobject_cast<TVinhetariumFormBase*>(&janela);
                ASSERT_TRUE(base);
                // The content panel holds controls and has room for them.
                EXPECT_FALSE(base->pnPrincipal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
                EXPECT_GE(base->pnPrincipal->height(), 100);
                const QStringList cortados = ControlesCortados(janela);
                EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QStringLiteral("; ")).toStdString();
                EXPECT_LE(SobraEmbaixo(*base->pnPrincipal), 30);
                // Nor one over another, nor a text cut short.
                const QStringList falhas = FalhasDoCenso(janela);
                EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
            });
            EXPECT_GE(vistas, 1);
        }
    }
    TipoFormulario = tipoAntes;
}

// Without "Redimensionamento Ótimo" the unit and DPI row moves up into its place: no empty row is left
// between "Manter Proporção" and the unit, and the window is as much lower.
TEST(TamanhoDosDialogos, RedimensionarSemOtimoNaoDeixaLinhaVazia)
{
    TfrmRecalcular com;
    com.Inicializa();
    TfrmRecalcular sem;
    sem.Inicializa();
    sem.SetRedimensionamentoOtimoVisivel(false);
    const int linha = com.chRedimensionamentoOtimo->y() - com.chManterProporcao->y();
    EXPECT_EQ(sem.lbUnidadeMedida->y(), com.lbUnidadeMedida->y() - linha);
    EXPECT_EQ(sem.cbUnidadeMedida->y(), com.cbUnidadeMedida->y() - linha);
    EXPECT_EQ(sem.edDPI->y(), com.edDPI->y() - linha);
    EXPECT_EQ(sem.height(), com.height() - linha);
    // And back.
    sem.SetRedimensionamentoOtimoVisivel(true);
    EXPECT_EQ(sem.lbUnidadeMedida->y(), com.lbUnidadeMedida->y());
    EXPECT_EQ(sem.height(), com.height());
}
