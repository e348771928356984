/*
 * Checks what the inspector lists: the entries of its combo, the rows built for the chosen
 * component, and the widths and settings of its columns. ConfereLinhas compares the whole grid
 * with a component's visible items, and the tests call it after a choice that must reuse or
 * rebuild the rows. Others remove, hide or change components and look for stale rows, entries or
 * editors. The width tests let pending events run after resizing, because sizes are read from the
 * laid-out widgets.
 */
#include "CenarioInspetor.h"
#include "kit/aparencia/Aparencia.h"
#include "model/comum/Textos.h"
#include "model/componentes/TTexto.h"
#include "support/CensoTeste.h"
#include <QSplitter>
#include <algorithm>
#include "platform/IniFile.h"
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Every visible item of the component, in list order, is one row; the value cell shows a string's value,
// a check box for a Boolean, else the display text.
void ConfereLinhas(const TCenarioInspetor& c, const TComponentePagina* o)
{
    // Built from the component itself, so the grid is compared with the model's own order and
    // visibility.
    QList<TPropertyItem*> visiveis;
    for (TPropertyItem* item : o->GetItens())
        if (item->GetVisivel())
            visiveis << item;
    // Fatal, because the loop below indexes rows by item. An ASSERT leaves only this helper; the
    // calling test goes on.
    ASSERT_EQ(c.Janela->QuantidadeLinhas(), visiveis.size());
    for (int i = 0; i < visiveis.size(); ++i) {
        SCOPED_TRACE(visiveis[i]->GetTitulo().toStdString());
        EXPECT_EQ(c.Janela->ItemDaLinha(i), visiveis[i]);
        EXPECT_EQ(c.Janela->CelulaCampo(i)->Texto(), QStringLiteral("  ") + visiveis[i]->GetTitulo());
        TPanelPropriedades* valor = c.Janela->CelulaValor(i);
        if (auto* b = dynamic_cast<TPropertyBoolean*>(visiveis[i])) {
            // Must hold before CheckBox() is used on the next line.
            ASSERT_TRUE(valor->TemCheckBox());
            EXPECT_EQ(valor->CheckBox()->isChecked(), b->GetValor());
        } else {
            EXPECT_FALSE(valor->TemCheckBox());
            EXPECT_EQ(valor->Texto(), visiveis[i]->GetTexto());
        }
        // Rows are stacked without gaps, so row 3 starts at three times Altura and the container
        // ends exactly under the last one.
        EXPECT_EQ(valor->y(), i * TPanelPropriedades::Altura);
    }
    EXPECT_EQ(c.Janela->pnContenedor->height(), visiveis.size() * TPanelPropriedades::Altura);
}

TEST(InspetorListagem, CadaClasseMostraSeusItensVisiveisEmOrdem)
{
    TCenarioInspetor c;
    TSeta* seta = c.Pagina->AdicionaSeta();
    TImagem* imagem = c.Pagina->AdicionaImagem();
    c.Janela->AdicionaObjeto(seta);
    c.Janela->AdicionaObjeto(imagem);
    // Hidden before the balloon is chosen, so its row must never be built; Linha then answers -1
    // for that caption at the end.
    c.Balao->SetPropriedadeVisivel(Textos::PropEsquerda, false);
    const TComponentePagina* objetos[] = {c.Pagina, c.Texto, c.Balao, c.Quadrinho, seta, imagem};
    for (const TComponentePagina* o : objetos) {
        SCOPED_TRACE(o->NomeClasse().toStdString());
        c.Escolhe(const_cast<TComponentePagina*>(o));
        EXPECT_EQ(c.Janela->ObjetoAtual(), o);
        ConfereLinhas(c, o);
    }
    c.Escolhe(c.Balao);
    EXPECT_EQ(c.Linha(Textos::PropEsquerda), -1);
}

TEST(InspetorListagem, EntradasLevamNomeEPaginaSeuNomeFormatado)
{
    TCenarioInspetor c;
    // The scene adds them in the order page, text, first balloon, second balloon, panel, which is
    // why "balão um" is at index 2.
    ASSERT_EQ(c.Janela->cbObjetos->count(), 5);
    EXPECT_EQ(c.Janela->cbObjetos->itemText(0), c.Pagina->GetNomeFormatado());
    EXPECT_EQ(c.Janela->cbObjetos->itemText(2), QStringLiteral("balão um"));
    // Appending never chooses an entry.
    EXPECT_EQ(c.Janela->cbObjetos->currentIndex(), -1);
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
}

TEST(InspetorListagem, MesmaClasseMantemLinhasOutraClasseReconstroi)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao);
    // A QPointer turns null when its widget is destroyed, so it tells a reused cell from a rebuilt
    // one without touching freed memory.
    QPointer<TPanelPropriedades> celula = c.Janela->CelulaValor(0);
    c.Escolhe(c.Balao2);
    EXPECT_EQ(c.Janela->CelulaValor(0), celula.data());
    EXPECT_EQ(c.Janela->CelulaValor(0)->Texto(), QStringLiteral("balão dois"));
    // The cell is kept but must now point at the second balloon's item, or an edit would go to the
    // first one.
    EXPECT_EQ(c.Janela->ItemDaLinha(0), c.Balao2->GetPropNome());
    c.Escolhe(c.Quadrinho);
    // The old cells must already be destroyed when Escolhe returns.
    EXPECT_TRUE(celula.isNull());
    ConfereLinhas(c, c.Quadrinho);
}

// Both are balloons, but the second shows one item fewer. Reusing rows by class alone would leave
// a row too many, showing the first balloon's item.
TEST(InspetorListagem, MesmaClasseComOutrosItensVisiveisReconstroi)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao);
    c.Balao2->SetPropriedadeVisivel(Textos::PropFonte, false);
    c.Escolhe(c.Balao2);
    ConfereLinhas(c, c.Balao2);
}

TEST(InspetorListagem, EscolhaDoUsuarioSelecionaNaPaginaEAVistaNaoChamaDeVolta)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao);
    EXPECT_EQ(c.Ambiente.Vista.ComponenteSelecionado(), c.Balao);
    int chamadas = 0;
    // Set after the first choice, so only what follows is counted. A selection made by code must
    // stay silent, otherwise page and inspector would keep calling each other back.
    c.Janela->OnObjetoEscolhido = [&](TfrmPropriedadesObjetos&) { ++chamadas; };
    c.Janela->SelecionaObjeto(c.Quadrinho);
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(c.Janela->ObjetoAtual(), c.Quadrinho);
    c.Escolhe(c.Balao2);
    EXPECT_EQ(chamadas, 1);
}

TEST(InspetorListagem, JanelaOcultaEscolheAEntradaSemMostrarLinhas)
{
    TCenarioInspetor c;
    c.Janela->hide();
    c.Janela->SelecionaObjeto(c.Balao);
    EXPECT_EQ(c.Janela->ObjetoEscolhidoNaLista(), c.Balao);
    // While hidden, the window remembers the entry but builds no rows.
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
    c.Janela->show();
    c.Janela->SelecionaObjeto(c.Balao2);
    EXPECT_EQ(c.Janela->ObjetoAtual(), c.Balao2);
    EXPECT_GT(c.Janela->QuantidadeLinhas(), 0);
    // A component without an entry chooses nothing.
    c.Janela->SelecionaObjeto(nullptr);
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
    EXPECT_EQ(c.Janela->ObjetoAtual(), nullptr);
}

TEST(InspetorListagem, RemoverOEscolhidoEsvaziaAGradeELimparEsvaziaTudo)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao, Textos::PropNome);
    c.Janela->RemoveObjeto(c.Balao2);
    EXPECT_EQ(c.Janela->ObjetoAtual(), c.Balao);
    // Only the entry went: the balloon is still in the page, so its id can be looked up.
    EXPECT_EQ(c.Indice(c.Balao2), -1);
    c.Janela->RemoveObjeto(c.Balao);
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
    EXPECT_EQ(c.Janela->ObjetoAtual(), nullptr);
    EXPECT_EQ(c.Janela->ObjetoEscolhidoNaLista(), nullptr);
    EXPECT_EQ(c.Janela->EditorAtual(), nullptr);
    // Five entries from the scene less the two removed.
    EXPECT_EQ(c.Janela->cbObjetos->count(), 3);
    c.Escolhe(c.Quadrinho);
    c.Janela->LimpaObjetos();
    EXPECT_EQ(c.Janela->cbObjetos->count(), 0);
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
    EXPECT_EQ(c.Janela->ObjetoAtual(), nullptr);
}

TEST(InspetorListagem, AtualizaValoresLeDeNovoOObjetoEGuardaOEditor)
{
    TCenarioInspetor c;
    const int linha = c.Escolhe(c.Balao, Textos::PropNome);
    ASSERT_NE(c.Janela->EditorAtual(), nullptr);
    // Changed directly on the component, so the window has no notice of it and shows the old name
    // until AtualizaValores reads it again.
    c.Balao->SetNome(QStringLiteral("mudado fora"));
    c.Balao->GetPropUsaSeta()->SetValor(true);
    c.Janela->AtualizaValores();
    EXPECT_EQ(c.Janela->CelulaValor(linha)->Texto(), QStringLiteral("mudado fora"));
    EXPECT_TRUE(c.Janela->CelulaValor(c.Linha(Textos::PropUsaSeta))->CheckBox()->isChecked());
    EXPECT_EQ(c.Janela->EditorAtual(), nullptr);
    // Refreshing also closes the editor and leaves no row current, so text typed before it cannot
    // be committed afterwards.
    EXPECT_EQ(c.Janela->LinhaAtual(), -1);
    EXPECT_FALSE(c.Janela->CelulaValor(linha)->Marcada());
}

TEST(InspetorListagem, LarguraDosCamposVaiEVoltaDasConfiguracoes)
{
    // Declared first so that it is destroyed last, after the settings object whose file lies
    // inside it.
    QTemporaryDir pasta;
    TCenarioInspetor c;
    TIniFile ini(QDir(pasta.path()).filePath(QStringLiteral("t.ini")));
    c.Janela->SetLarguraCampos(77);
    c.Janela->SalvaConfiguracao(ini);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form_frmPropriedadesObjetos"), QStringLiteral("CamposWidth"), 0), 77);
    // Moved away from 77, so that finding 77 again proves the load and not a width left over.
    c.Janela->SetLarguraCampos(120);
    c.Janela->CarregaConfiguracao(ini);
    EXPECT_EQ(c.Janela->LarguraCampos(), 77);
}

} // namespace

// Every caption of every kind of component shows whole once the window is wide enough for it and its
// values: the captions column widens with the window (the values keep a usable width) and never cuts
// "Formato do Quadrinho" or "Tipo de Transparência".
TEST(InspetorListagem, TitulosCabemInteirosNaColunaDosTitulos)
{
    TCenarioInspetor c;
    TImagem* imagem = c.Pagina->AdicionaImagem();
    c.Janela->AdicionaObjeto(imagem);
    for (int largura : {250, 320, 420}) {
        c.Janela->resize(largura, 450);
        for (TComponentePagina* o : {static_cast<TComponentePagina*>(c.Pagina), c.Texto,
                 static_cast<TComponentePagina*>(c.Balao), static_cast<TComponentePagina*>(c.Quadrinho),
                 static_cast<TComponentePagina*>(imagem)}) {
            SCOPED_TRACE(o->NomeClasse().toStdString() + " " + std::to_string(largura));
            c.Escolhe(o);
            QCoreApplication::processEvents();
            // The widest caption in pixels, measured with each cell's own font and including the
            // two leading spaces.
            int maior = 0;
            for (int i = 0; i < c.Janela->QuantidadeLinhas(); ++i) {
                const TPanelPropriedades* celula = c.Janela->CelulaCampo(i);
                maior = std::max(maior, celula->fontMetrics().horizontalAdvance(celula->Texto()));
            }
            // The column is held to its captions only when the window has room for both. A widest
            // caption of 130 needs 137 with its margins, and 209 with the 72 left to the values;
            // below that total the check is skipped.
            const int coluna = c.Janela->Splitter1->sizes().value(0);
            const int valores = c.Janela->Splitter1->sizes().value(1);
            // Text inset 3 on the left, 2 on the right, the bevel's pixel on each side.
            if (maior + 7 + 72 <= coluna + valores)
                EXPECT_GE(coluna, maior + 7) << "coluna " << coluna << " valores " << valores;
            for (int i = 0; i < c.Janela->QuantidadeLinhas(); ++i)
                EXPECT_EQ(c.Janela->CelulaCampo(i)->width(), coluna);
        }
    }
    // Wide enough, the longest captions of a panel and a picture are whole.
    c.Escolhe(c.Quadrinho);
    // The window still has the 420 of the loop's last pass, so the caption is checked here without
    // the room condition.
    const int linha = c.Linha(Textos::PropFormatoQuadrinho);
    ASSERT_GE(linha, 0);
    const TPanelPropriedades* formato = c.Janela->CelulaCampo(linha);
    EXPECT_GE(formato->width(), formato->fontMetrics().horizontalAdvance(formato->Texto()) + 7);
}

// At the size it opens, the inspector shows every caption and every value whole, in both looks: the
// values column keeps room for what a component starts with ("Não Transparente" of a panel) and for a
// short text, and the captions column is as wide as its longest caption.
TEST(InspetorListagem, TitulosEValoresInteirosNoTamanhoComQueAbre)
{
    // A global that outlives the test, so it is kept to be put back at the end.
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        // Set before the scene is created, so that the window is built in this look.
        TipoFormulario = tipo;
        TCenarioInspetor c;
        c.Janela->resize(c.Janela->sizeHint());
        QCoreApplication::processEvents();
        // Done before the text is chosen, so its rows are filled with this value. The cast to a
        // reference throws if the component is of another class.
        dynamic_cast<TTexto&>(*c.Texto).SetTexto(QStringList {QStringLiteral("Era uma vez")});
        for (TComponentePagina* o : {static_cast<TComponentePagina*>(c.Pagina), c.Texto,
                 static_cast<TComponentePagina*>(c.Balao), static_cast<TComponentePagina*>(c.Quadrinho)}) {
            SCOPED_TRACE(o->GetNome().toStdString());
            c.Escolhe(o);
            QCoreApplication::processEvents();
            const QStringList falhas = FalhasDoCenso(*c.Janela);
            EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
        }
    }
    // Reached even when a check fails, because the loop uses only EXPECT; an ASSERT would return
    // early and leave the changed look to later tests.
    TipoFormulario = tipoAntes;
}
