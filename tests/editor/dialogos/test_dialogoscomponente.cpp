/*
 * Tests the property dialogs of pictures, texts, balloons and panels, which edit a private copy of
 * the component, the mould. Data goes from the component to the mould with Carrega, to the
 * controls with Prepara, back to the mould with ControlesParaMolde or a control's own signal, and
 * out to a component with Grava. Dropping the dialog without Grava is what Cancel amounts to.
 * Colour, picture and outline choosers are reached through the global GanchosDialogo hooks, which
 * tests replace so that no second window opens. The preview's size rule and the font size parser
 * are checked as plain functions.
 */
#include "editor/dialogos/TAmostraCor.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraImagem.h"
#include "editor/dialogos/TfrmConfiguraQuadrinho.h"
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/imagens/TPreviaImagem.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Dialogos.h"
#include "model/desenhos/TListaElementos.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Inicializa has to run before a test touches any control. The concrete type is kept so that tests
// can reach the controls of that dialog.
template <class D> std::unique_ptr<D> CriaDialogo()
{
    auto d = std::make_unique<D>();
    d->Inicializa();
    return d;
}

// The hooks a test replaces, put back when it ends.
struct TGanchosGuardados {
    // The hooks are global and the test lambdas capture locals by reference. Left in place, they
    // would be called by a later test with references to dead variables. Declare the guard before
    // the dialog, so that it is destroyed after it.
    TGanchosDialogo Antigos = GanchosDialogo();
    ~TGanchosGuardados() { GanchosDialogo() = Antigos; }
};

// --- the preview's size rule ---

struct CasoPrevia {
    const char* Nome;
    // LM and AM are the mould's width and height, LP and AP those of the panel that shows it.
    int LM, AM, LP, AP;
    bool Proporcional;
    int Largura, Altura;
    bool Escalada;
};

class TamanhoPrevia : public testing::TestWithParam<CasoPrevia> { };

TEST_P(TamanhoPrevia, SegueARegraDoMolde)
{
    const CasoPrevia& c = GetParam();
    const TTamanhoPrevia t = CalculaTamanhoPrevia(c.LM, c.AM, c.LP, c.AP, c.Proporcional);
    EXPECT_EQ(t.Largura, c.Largura);
    EXPECT_EQ(t.Altura, c.Altura);
    EXPECT_EQ(t.Escalada, c.Escalada);
}

// When the mould exceeds the panel, its larger side is fitted and the other follows in proportion,
// rounded down. 300 x 600 in 200 x 200 is fitted by height: 300 * 200 / 600 = 100. 300 x 100 is
// fitted by width: 100 * 200 / 300 = 66. A square goes by height, so 400 x 400 in 200 x 100 gives
// 100 x 100. Neither side drops below 1, even for a 1000 x 1 mould or a panel without size. With
// Proporcional false the size is left alone, although it exceeds the panel.
INSTANTIATE_TEST_SUITE_P(Casos, TamanhoPrevia,
    testing::Values(CasoPrevia {"MenorQueOPainel", 100, 50, 200, 200, true, 100, 50, false},
        CasoPrevia {"IgualAoPainel", 200, 200, 200, 200, true, 200, 200, false},
        CasoPrevia {"MaisAltoQueLargoPelaAltura", 300, 600, 200, 200, true, 100, 200, true},
        CasoPrevia {"QuadradoPelaAltura", 400, 400, 200, 100, true, 100, 100, true},
        CasoPrevia {"MaisLargoPelaLargura", 800, 200, 200, 200, true, 200, 50, true},
        CasoPrevia {"SoALarguraExcede", 300, 100, 200, 200, true, 200, 66, true},
        CasoPrevia {"TextoNuncaEscala", 800, 200, 200, 200, false, 800, 200, false},
        CasoPrevia {"PainelSemTamanho", 10, 10, 0, 0, true, 1, 1, true},
        CasoPrevia {"MoldeFinoNuncaZero", 1000, 1, 100, 100, true, 100, 1, true}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- units ---

struct CasoUnidade {
    const char* Nome;
    int DPI;
    int Unidade;
    // Used for both width and height of the picture.
    int LarguraPixels;
    QString Texto;
};

class UnidadesDoDialogo : public testing::TestWithParam<CasoUnidade> { };

// Switches from pixels to another unit and back, then saves. The width has to return to the exact
// pixel count, although the intermediate text is rounded to two decimals.
TEST_P(UnidadesDoDialogo, TrocaEVoltaAosPixels)
{
    const CasoUnidade& c = GetParam();
    auto d = CriaDialogo<TfrmConfiguraImagem>();
    TImagem imagem;
    imagem.SetDPI(c.DPI);
    imagem.SetLargura(c.LarguraPixels);
    imagem.SetAltura(c.LarguraPixels);
    d->Carrega(imagem);
    d->Prepara();
    // Pixels are whole numbers; centimetres and inches get two decimals.
    EXPECT_EQ(d->edLargura->TamanhoDecimal(), 0);
    d->cbUnidadeMedida->setCurrentIndex(c.Unidade);
    // Changing the index from code is followed by a direct call to the handler, so the test does
    // not depend on which combo box signal runs it.
    d->cbUnidadeMedidaSelect();
    EXPECT_EQ(d->edLargura->TamanhoDecimal(), 2);
    EXPECT_EQ(d->edX->TamanhoDecimal(), 2);
    EXPECT_EQ(d->edLargura->EditDecimal()->text(), c.Texto);
    d->cbUnidadeMedida->setCurrentIndex(0);
    d->cbUnidadeMedidaSelect();
    EXPECT_EQ(d->edLargura->TamanhoDecimal(), 0);
    EXPECT_EQ(d->edLargura->Valor(), c.LarguraPixels);
    TImagem gravada;
    d->Grava(gravada);
    EXPECT_EQ(gravada.GetLargura(), c.LarguraPixels);
    // The unit is saved along with the size, and 0 stands for pixels.
    EXPECT_EQ(gravada.GetUnidade(), 0);
}

// Inches are pixels / DPI and centimetres are that times 2.54. At 72 DPI, 144 pixels are 2,00
// inches or 5,08 cm. The same 5,08 comes from 600 pixels at 300 DPI, so a fixed DPI in the
// conversion would fail here. The text uses a decimal comma.
INSTANTIATE_TEST_SUITE_P(Casos, UnidadesDoDialogo,
    testing::Values(CasoUnidade {"Cm96", 96, 1, 96, QStringLiteral("2,54")},
        CasoUnidade {"Pol96", 96, 2, 96, QStringLiteral("1,00")},
        CasoUnidade {"Cm72", 72, 1, 144, QStringLiteral("5,08")},
        CasoUnidade {"Pol72", 72, 2, 144, QStringLiteral("2,00")},
        CasoUnidade {"Cm300", 300, 1, 600, QStringLiteral("5,08")},
        CasoUnidade {"Pol300", 300, 2, 600, QStringLiteral("2,00")}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- the shared part ---

TEST(DialogoComponente, TextosDaBaseEDasAbas)
{
    auto d = CriaDialogo<TfrmConfiguraImagem>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Propriedades da Imagem"));
    EXPECT_EQ(
        d->qrControlePagina->tabText(d->qrControlePagina->indexOf(d->tsPosicao)), QStringLiteral("Con&figuração"));
    EXPECT_EQ(d->qrControlePagina->tabText(d->qrControlePagina->indexOf(d->tsImagem)), QStringLiteral("&Imagem"));
    // The dialog opens on the tab of its own kind, not on the shared position tab.
    EXPECT_EQ(d->qrControlePagina->currentWidget(), d->tsImagem);
    EXPECT_EQ(d->edLargura->EditLabel()->text(), QStringLiteral("Largura"));
    EXPECT_EQ(d->lbNome->text(), QStringLiteral("Nome do Componente"));
    EXPECT_EQ(d->prMolde->Texto(), QStringLiteral("Mostra Prévia"));
    EXPECT_EQ(d->cbUnidadeMedida->count(), 3);
    EXPECT_TRUE(d->edDPI->ReadOnly());
    // These dialogs are never shown, so isVisible would be false for every control. isHidden tells
    // apart the ones that were hidden on purpose.
    EXPECT_TRUE(d->gbCor->isHidden());
    // The action is disabled as well as its group hidden, since hiding a group box does not by
    // itself disable an action.
    EXPECT_FALSE(d->acCor->isEnabled());
    EXPECT_EQ(d->rgTransparencia->title(), QStringLiteral("Tipo Transparência"));
    EXPECT_EQ(d->btLargura->text(), QStringLiteral("Pela &Largura"));

    auto t = CriaDialogo<TfrmConfiguraTexto>();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Propriedades do Texto"));
    EXPECT_EQ(t->btAlinharVerticalCentro->toolTip(), QStringLiteral("Alinhar Centralizado"));
    EXPECT_EQ(t->chTamanhoAutomatico->text(), QStringLiteral("&Tamanho Automático"));
    EXPECT_EQ(t->cbTamanhoFonte->count(), 19);
    auto b = CriaDialogo<TfrmConfiguraBalao>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Propriedades do Balão"));
    EXPECT_FALSE(b->gbCor->isHidden());
    EXPECT_TRUE(b->chTamanhoAutomatico->isHidden());
    EXPECT_EQ(b->cbTipoBorda->count(), 6);
    EXPECT_EQ(b->cbTipoSeta->count(), 5);
    auto q = CriaDialogo<TfrmConfiguraQuadrinho>();
    EXPECT_EQ(q->windowTitle(), QStringLiteral("Propriedades do Quadrinho"));
    EXPECT_FALSE(q->gbCor->isHidden());
    EXPECT_TRUE(q->acCor->isEnabled());
    EXPECT_EQ(q->btLimpar->text(), QStringLiteral("Li&mpa"));
    // A panel frame cannot take every balloon outline.
    EXPECT_LT(q->ValoresFormato.size(), b->ValoresFormato.size());
}

// The edits have to reach the mould and stop there.
TEST(DialogoComponente, CancelarDeixaOComponenteComoEstava)
{
    auto d = CriaDialogo<TfrmConfiguraImagem>();
    TImagem imagem;
    imagem.SetNome(QStringLiteral("foto"));
    imagem.SetLargura(200);
    imagem.SetAltura(50);
    imagem.SetTipoTransparencia(ttNenhuma);
    // A copy taken before loading gives the expected values, independent of what the dialog does
    // to the original.
    const auto antes = imagem.Clona();
    d->Carrega(imagem);
    d->Prepara();
    d->edNome->setText(QStringLiteral("outra"));
    d->edLargura->SetValor(999);
    d->rbTransparencia[2]->click();
    d->ControlesParaMolde();
    // Shows that the edit really arrived in the mould; without this, the checks on the original
    // would pass even if the controls did nothing.
    EXPECT_EQ(static_cast<TImagem&>(d->Molde()).GetTipoTransparencia(), ttManual);
    // Cancel: nothing calls Grava.
    EXPECT_EQ(imagem.GetNome(), antes->GetNome());
    EXPECT_EQ(imagem.GetLargura(), antes->GetLargura());
    EXPECT_EQ(imagem.GetTipoTransparencia(), ttNenhuma);
}

TEST(DialogoComponente, OkCopiaTudoComOsFilhos)
{
    auto d = CriaDialogo<TfrmConfiguraQuadrinho>();
    TQuadrinho quadrinho;
    quadrinho.SetLargura(300);
    quadrinho.SetAltura(200);
    // The panel takes ownership of the child, and the returned pointer is for access only. The
    // null check comes first because the child is used right after.
    auto* filho = static_cast<TTexto*>(quadrinho.AdicionaFilho(std::make_unique<TTexto>()));
    ASSERT_NE(filho, nullptr);
    filho->SetTexto({QStringLiteral("dentro")});
    d->Carrega(quadrinho);
    d->Prepara();
    d->edNome->setText(QStringLiteral("cena"));
    d->edX->SetValor(15);
    d->edEspessuraBorda->SetValor(4);
    TQuadrinho destino;
    // ControlesParaMolde is not called here, so the values set above have to reach destino by the
    // controls' signals or by Grava itself. The target is a fresh panel, which means that its
    // child can only have come from the mould.
    d->Grava(destino);
    EXPECT_EQ(destino.GetNome(), QStringLiteral("cena"));
    EXPECT_EQ(destino.GetEsquerda(), 15);
    EXPECT_EQ(destino.GetEspessuraBorda(), 4);
    ASSERT_EQ(destino.QuantidadeFilhos(), 1);
    EXPECT_EQ(static_cast<TTexto*>(destino.GetFilho(0))->GetTexto(), QStringList {QStringLiteral("dentro")});
}

// The mould is a copy without a parent, so changes to it cannot reach the book through the tree.
// Grava then writes into a component that does have one, and must copy the properties without
// overwriting the parent with the mould's null.
TEST(DialogoComponente, MoldeNaoApontaParaOLivroEGravarMantemOPai)
{
    auto d = CriaDialogo<TfrmConfiguraTexto>();
    TQuadrinho pai;
    auto* texto = static_cast<TTexto*>(pai.AdicionaFilho(std::make_unique<TTexto>()));
    ASSERT_NE(texto, nullptr);
    d->Carrega(*texto);
    EXPECT_EQ(d->Molde().GetPai(), nullptr);
    d->Prepara();
    d->meTexto->setPlainText(QStringLiteral("ok"));
    d->Grava(*texto);
    EXPECT_EQ(texto->GetPai(), &pai);
    EXPECT_EQ(texto->GetTexto(), QStringList {QStringLiteral("ok")});
}

TEST(DialogoComponente, CarregarSubstituiOMoldeAnterior)
{
    auto d = CriaDialogo<TfrmConfiguraTexto>();
    TTexto a;
    a.SetTexto({QStringLiteral("primeiro")});
    // The first text gets a child and the second has none. If the mould were reused instead of
    // replaced, the count at the end would be 1.
    a.AdicionaFilho(std::make_unique<TTexto>());
    TTexto b;
    b.SetTexto({QStringLiteral("segundo")});
    d->Carrega(a);
    d->Prepara();
    d->Carrega(b);
    d->Prepara();
    EXPECT_EQ(d->meTexto->toPlainText(), QStringLiteral("segundo"));
    EXPECT_EQ(d->Molde().QuantidadeFilhos(), 0);
}

// A refused colour leaves the old one in the mould and the sample, while the preview is still
// expected to have an image to draw.
TEST(DialogoComponente, CorCanceladaAindaAtualizaAPrevia)
{
    TGanchosGuardados guarda;
    int chamadas = 0;
    // The hook takes the colour by reference and returns whether the user accepted it. False
    // stands for Cancel.
    GanchosDialogo().EscolheCor = [&](TColor&) {
        ++chamadas;
        return false;
    };
    auto d = CriaDialogo<TfrmConfiguraQuadrinho>();
    TQuadrinho q;
    q.SetLargura(40);
    q.SetAltura(30);
    q.SetCor(0x00FF00);
    d->Carrega(q);
    d->Prepara();
    d->acCorExecute();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(d->shCor->Cor(), TColor(0x00FF00));
    EXPECT_TRUE(d->prMolde->DesenhaImagem());

    GanchosDialogo().EscolheCor = [](TColor& cor) {
        cor = 0x0000FF;
        // With true, the value written through the reference is the new colour and goes straight
        // to the mould.
        return true;
    };
    d->acCorExecute();
    EXPECT_EQ(d->Molde().GetCor(), TColor(0x0000FF));
}

// --- text dialog: each control drives its property of the mould ---

struct CasoTexto {
    const char* Nome;
    // Mexe changes one or more controls as the user would, and Confere looks at the saved text,
    // not at the dialog.
    std::function<void(TfrmConfiguraTexto&)> Mexe;
    std::function<bool(const TTexto&)> Confere;
};

class ControlesTexto : public testing::TestWithParam<CasoTexto> { };

// The starting size and alignments are fixed so that the cases for them have something to change.
// The result is read from a new TTexto, so a value has to go through the mould and Grava to be
// seen.
TEST_P(ControlesTexto, ChegamAoMolde)
{
    auto d = CriaDialogo<TfrmConfiguraTexto>();
    TTexto texto;
    texto.SetTexto({QStringLiteral("oi")});
    texto.SetTamanhoFonte(10);
    texto.SetAlinhamentoHorizontal(0);
    texto.SetAlinhamentoVertical(0);
    d->Carrega(texto);
    d->Prepara();
    GetParam().Mexe(*d);
    d->ControlesParaMolde();
    TTexto gravado;
    d->Grava(gravado);
    EXPECT_TRUE(GetParam().Confere(gravado));
}

INSTANTIATE_TEST_SUITE_P(Casos, ControlesTexto,
    testing::Values(CasoTexto {"Linhas", [](TfrmConfiguraTexto& d) { d.meTexto->setPlainText(QStringLiteral("a\nb")); },
                        [](const TTexto& t) {
                            // Each line of the editor becomes one entry of the list, without the
                            // line break.
                            return t.GetTexto() == QStringList {QStringLiteral("a"), QStringLiteral("b")};
                        }},
        CasoTexto {"Direita", [](TfrmConfiguraTexto& d) { d.btAlinharHorizontalDireita->click(); },
            [](const TTexto& t) { return t.GetAlinhamentoHorizontal() == TTexto::AlinhaDireita; }},
        CasoTexto {"Centralizar", [](TfrmConfiguraTexto& d) { d.btAlinharHorizontalCentralizado->click(); },
            [](const TTexto& t) { return t.GetAlinhamentoHorizontal() == TTexto::AlinhaCentro; }},
        CasoTexto {"Abaixo", [](TfrmConfiguraTexto& d) { d.btAlinharVerticalAbaixo->click(); },
            [](const TTexto& t) { return t.GetAlinhamentoVertical() == TTexto::AlinhaBaixo; }},
        CasoTexto {"CentroVertical", [](TfrmConfiguraTexto& d) { d.btAlinharVerticalCentro->click(); },
            [](const TTexto& t) { return t.GetAlinhamentoVertical() == TTexto::AlinhaMeio; }},
        CasoTexto {"NegritoItalico",
            [](TfrmConfiguraTexto& d) {
                // The style buttons are independent: the second click adds its flag and does not
                // release the first button.
                d.btNegrito->click();
                d.btItalico->click();
            },
            [](const TTexto& t) { return t.GetEstiloFonte() == (fsBold | fsItalic); }},
        CasoTexto {"Sublinhado", [](TfrmConfiguraTexto& d) { d.btSublinhado->click(); },
            [](const TTexto& t) { return t.GetEstiloFonte() == fsUnderline; }},
        CasoTexto {"Tamanho", [](TfrmConfiguraTexto& d) { d.cbTamanhoFonte->setEditText(QStringLiteral("24")); },
            [](const TTexto& t) { return t.GetTamanhoFonte() == 24; }},
        CasoTexto {"Espacamentos",
            [](TfrmConfiguraTexto& d) {
                // Spacing accepts negative values, which bring characters closer together.
                d.edHorizontal->SetValor(-3);
                d.edVertical->SetValor(4);
                d.edLinhas->SetValor(5);
            },
            [](const TTexto& t) {
                return t.GetEspacamentoHorizontal() == -3 && t.GetEspacamentoVertical() == 4
                    && t.GetEspacamentoLinha() == 5;
            }},
        CasoTexto {"CorFonte", [](TfrmConfiguraTexto& d) { d.shCorFonte->SetCor(0x123456); },
            [](const TTexto& t) { return t.GetCorFonte() == TColor(0x123456); }},
        CasoTexto {"TamanhoAutomaticoDesligado",
            [](TfrmConfiguraTexto& d) { d.chTamanhoAutomatico->setChecked(false); },
            [](const TTexto& t) { return !t.GetTamanhoAutomatico(); }}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The opposite direction of the cases above: properties set on the component have to appear in the
// controls. Italic is left out of the style to show that the buttons follow the separate flags.
TEST(DialogoTexto, CarregarPreencheOsControles)
{
    auto d = CriaDialogo<TfrmConfiguraTexto>();
    TTexto t;
    t.SetTexto({QStringLiteral("um"), QStringLiteral("dois")});
    t.SetAlinhamentoHorizontal(1);
    t.SetAlinhamentoVertical(2);
    t.SetEstiloFonte(fsBold | fsUnderline);
    t.SetTamanhoFonte(18);
    t.SetEspacamentoLinha(7);
    d->Carrega(t);
    d->Prepara();
    EXPECT_EQ(d->meTexto->toPlainText(), QStringLiteral("um\ndois"));
    // Code 1 is right (horizontal) and bottom (vertical); 2 is centred.
    EXPECT_TRUE(d->btAlinharHorizontalDireita->isChecked());
    EXPECT_TRUE(d->btAlinharVerticalCentro->isChecked());
    EXPECT_TRUE(d->btNegrito->isChecked());
    EXPECT_FALSE(d->btItalico->isChecked());
    EXPECT_TRUE(d->btSublinhado->isChecked());
    EXPECT_EQ(d->cbTamanhoFonte->currentText(), QStringLiteral("18"));
    EXPECT_EQ(d->edLinhas->Valor(), 7);
    EXPECT_EQ(d->qrControlePagina->currentWidget(), d->tsTexto);
}

class TamanhoFonteRecusado : public testing::TestWithParam<const char*> { };

// A size Qt cannot draw is refused and the size the text had is kept (and shown again).
TEST_P(TamanhoFonteRecusado, MantemOTamanhoAnterior)
{
    auto d = CriaDialogo<TfrmConfiguraTexto>();
    TTexto t;
    t.SetTamanhoFonte(14);
    d->Carrega(t);
    d->Prepara();
    d->cbTamanhoFonte->setEditText(QString::fromUtf8(GetParam()));
    // The refused text is still in the combo box at this point. Reading the controls is what
    // rejects it and writes 14 back.
    d->ControlesParaMolde();
    EXPECT_EQ(static_cast<TTexto&>(d->Molde()).GetTamanhoFonte(), 14);
    EXPECT_EQ(d->cbTamanhoFonte->currentText(), QStringLiteral("14"));
}

// A number followed by a letter is not read up to the letter, and a decimal comma is not rounded.
// Zero, negative and empty texts are refused as well.
INSTANTIATE_TEST_SUITE_P(Casos, TamanhoFonteRecusado, testing::Values("12a", "0", "", "-5", "1,5"));

// The result is an optional, so a refused text gives no value instead of a number that could be
// mistaken for a size. Blanks around the number are accepted.
TEST(DialogoTexto, LeTamanhoFonte)
{
    EXPECT_EQ(LeTamanhoFonte(QStringLiteral("12")), 12);
    EXPECT_EQ(LeTamanhoFonte(QStringLiteral(" 1 ")), 1);
    EXPECT_FALSE(LeTamanhoFonte(QStringLiteral("12a")).has_value());
    EXPECT_FALSE(LeTamanhoFonte(QStringLiteral("0")).has_value());
    EXPECT_FALSE(LeTamanhoFonte(QString()).has_value());
}

// Nothing calls ControlesParaMolde after the edit: the editor's change signal alone has to bring
// the text to the mould and refresh the preview.
TEST(DialogoTexto, DigitarAtualizaAPreviaNaHora)
{
    auto d = CriaDialogo<TfrmConfiguraTexto>();
    TTexto t;
    t.SetLargura(80);
    t.SetAltura(30);
    d->Carrega(t);
    d->Prepara();
    d->meTexto->setPlainText(QStringLiteral("novo"));
    EXPECT_EQ(static_cast<TTexto&>(d->Molde()).GetTexto(), QStringList {QStringLiteral("novo")});
    EXPECT_TRUE(d->prMolde->DesenhaImagem());
}

// --- picture dialog ---

TEST(DialogoImagem, TrocaUsaOSeletorEMantemOutrasEdicoes)
{
    TGanchosGuardados guarda;
    QString pastaRecebida, arquivoRecebido, pastaImagemRecebida;
    // The book folder is input only. The file and its folder go in with the current values and
    // come out with the chosen ones, which count when the hook returns true.
    GanchosDialogo().SelecionaImagem = [&](const QString& pastaLivro, QString& arquivo, QString& pastaImagem) {
        pastaRecebida = pastaLivro;
        arquivoRecebido = arquivo;
        pastaImagemRecebida = pastaImagem;
        arquivo = QStringLiteral("nova.jpg");
        pastaImagem = QStringLiteral("/fora/");
        return true;
    };
    auto d = CriaDialogo<TfrmConfiguraImagem>();
    TImagem i;
    i.SetPastaPadrao(QStringLiteral("/livro/Imagens/"));
    i.SetArquivo(QStringLiteral("velha.jpg"));
    d->Carrega(i);
    d->Prepara();
    // Typed before the exchange on purpose. If the exchange reloaded the controls from a mould
    // that had not yet received this name, the edit would be lost.
    d->edNome->setText(QStringLiteral("capa"));
    d->btTrocar->click();
    EXPECT_EQ(pastaRecebida, QStringLiteral("/livro/Imagens/"));
    EXPECT_EQ(arquivoRecebido, QStringLiteral("velha.jpg"));
    // No picture folder was set on this picture, so the chooser starts from the book folder alone.
    EXPECT_TRUE(pastaImagemRecebida.isEmpty());
    TImagem gravada;
    d->Grava(gravada);
    EXPECT_EQ(gravada.GetArquivo(), QStringLiteral("nova.jpg"));
    EXPECT_EQ(gravada.GetPastaImagem(), QStringLiteral("/fora/"));
    EXPECT_EQ(gravada.GetNome(), QStringLiteral("capa"));
}

TEST(DialogoImagem, TrocaCanceladaNaoMudaNada)
{
    TGanchosGuardados guarda;
    GanchosDialogo().SelecionaImagem = [](const QString&, QString& arquivo, QString&) {
        // The hook changes the name and then reports Cancel. The dialog must therefore not let it
        // write directly into the mould, or must undo the change.
        arquivo = QStringLiteral("nao.jpg");
        return false;
    };
    auto d = CriaDialogo<TfrmConfiguraImagem>();
    TImagem i;
    i.SetArquivo(QStringLiteral("fica.jpg"));
    d->Carrega(i);
    d->Prepara();
    d->btTrocar->click();
    EXPECT_EQ(static_cast<TImagem&>(d->Molde()).GetArquivo(), QStringLiteral("fica.jpg"));
}

// The radio buttons are indexed by transparency type: 1 is automatic and 2 manual. Loading checks
// the right button and colour, and the second half sends new values back to the mould.
TEST(DialogoImagem, TransparenciaNosDoisSentidos)
{
    auto d = CriaDialogo<TfrmConfiguraImagem>();
    TImagem i;
    i.SetTipoTransparencia(ttAutomatica);
    i.SetCorTransparente(0x00FF00);
    d->Carrega(i);
    d->Prepara();
    EXPECT_TRUE(d->rbTransparencia[1]->isChecked());
    EXPECT_EQ(d->shCorTransparente->Cor(), TColor(0x00FF00));
    d->rbTransparencia[2]->click();
    d->shCorTransparente->SetCor(0xFF00FF);
    d->ControlesParaMolde();
    const auto& m = static_cast<TImagem&>(d->Molde());
    EXPECT_EQ(m.GetTipoTransparencia(), ttManual);
    EXPECT_EQ(m.GetCorTransparente(), TColor(0xFF00FF));
}

// --- balloon dialog ---

TEST(DialogoBalao, SetaDesligadaAcinzentaSoOsControlesDaSeta)
{
    auto d = CriaDialogo<TfrmConfiguraBalao>();
    TBalao b;
    b.SetUsaSeta(true);
    d->Carrega(b);
    d->Prepara();
    EXPECT_TRUE(d->cbTipoSeta->isEnabled());
    // click toggles the box and emits clicked, as the mouse does, so the mould and the enabled
    // states are updated at once.
    d->chTemSeta->click();
    EXPECT_FALSE(static_cast<TBalao&>(d->Molde()).GetUsaSeta());
    for (QWidget* w : {static_cast<QWidget*>(d->cbTipoSeta), static_cast<QWidget*>(d->edEspassamento),
             static_cast<QWidget*>(d->edXInicio), static_cast<QWidget*>(d->edYInicio), static_cast<QWidget*>(d->edXFim),
             static_cast<QWidget*>(d->edYFim)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // In Qt, disabling a group box disables everything inside it, including a check box that would
    // turn the arrow back on. That is why the controls are disabled one by one.
    EXPECT_TRUE(d->gbSeta->isEnabled());
    EXPECT_TRUE(d->chTemSeta->isEnabled());
    d->chTemSeta->click();
    EXPECT_TRUE(d->cbTipoSeta->isEnabled());
    EXPECT_TRUE(static_cast<TBalao&>(d->Molde()).GetUsaSeta());
}

// Filling a control can emit a change signal. If such a signal copied all controls to the mould
// during loading, fields not yet filled would overwrite it, and the 33 would be gone before edXFim
// was reached.
TEST(DialogoBalao, CarregarNaoEscreveNoMolde)
{
    auto d = CriaDialogo<TfrmConfiguraBalao>();
    TBalao b;
    b.SetUsaSeta(false);
    b.SetXFimSeta(33);
    d->Carrega(b);
    d->Prepara();
    EXPECT_FALSE(d->chTemSeta->isChecked());
    EXPECT_FALSE(d->cbTipoSeta->isEnabled());
    EXPECT_EQ(d->edXFim->Valor(), 33);
}

TEST(DialogoBalao, FormatoPersonalizadoHabilitaOEditor)
{
    TGanchosGuardados guarda;
    int chamadas = 0;
    TListaElementos* recebido = nullptr;
    GanchosDialogo().EditaBalaoPersonalizado = [&](TListaElementos& desenho) {
        ++chamadas;
        // The address is kept to compare identities later; the dialog and its mould are still
        // alive at that point.
        recebido = &desenho;
    };
    auto d = CriaDialogo<TfrmConfiguraBalao>();
    TBalao b;
    b.SetFormato(1);
    d->Carrega(b);
    d->Prepara();
    EXPECT_FALSE(d->btEditaPoligono->isEnabled());
    // ValoresFormato holds the format code of each list row as text, so the row is looked up
    // instead of assuming that it equals the code. indexOf gives -1 for a missing code, which the
    // assertion stops before it is used as a row.
    const int linha7 = int(d->ValoresFormato.indexOf(QStringLiteral("7")));
    ASSERT_GE(linha7, 0);
    d->lstFormatoBalao->setCurrentRow(linha7);
    EXPECT_EQ(d->FormatoSelecionado(), 7);
    EXPECT_EQ(static_cast<TBalao&>(d->Molde()).GetFormato(), 7);
    EXPECT_TRUE(d->btEditaPoligono->isEnabled());
    d->btEditaPoligono->click();
    EXPECT_EQ(chamadas, 1);
    // The editor works on the mould's outline, never on the balloon itself.
    EXPECT_EQ(recebido, &static_cast<TBalao&>(d->Molde()).GetPoligonoPersonalizado());
    // Going back to an ordinary format has to disable the outline editor again.
    d->lstFormatoBalao->setCurrentRow(int(d->ValoresFormato.indexOf(QStringLiteral("1"))));
    EXPECT_FALSE(d->btEditaPoligono->isEnabled());
}

// Values in this test are set from code and saved directly with Grava. Negative arrow coordinates
// such as -5 have to be kept, since the arrow may start outside the balloon's left edge.
TEST(DialogoBalao, ControlesDoFormatoChegamAoBalao)
{
    auto d = CriaDialogo<TfrmConfiguraBalao>();
    TBalao b;
    b.SetTexto({QStringLiteral("fala")});
    d->Carrega(b);
    d->Prepara();
    EXPECT_EQ(d->meTexto->toPlainText(), QStringLiteral("fala"));
    d->cbTipoBorda->setCurrentIndex(1);
    d->edEspessuraBorda->SetValor(3);
    d->chTemSeta->setChecked(true);
    d->cbTipoSeta->setCurrentIndex(3);
    d->edXInicio->SetValor(-5);
    d->edYFim->SetValor(60);
    d->edArredondamento->SetValor(9);
    d->shCorBorda->SetCor(0x0000FF);
    d->meTexto->setPlainText(QStringLiteral("outra"));
    TBalao gravado;
    d->Grava(gravado);
    // The combo box rows follow the pen style order, so row 1 is psDash; the arrow row is likewise
    // its type code.
    EXPECT_EQ(gravado.GetTipoBorda(), psDash);
    EXPECT_EQ(gravado.GetEspessura(), 3);
    EXPECT_TRUE(gravado.GetUsaSeta());
    EXPECT_EQ(int(gravado.GetTipoSeta()), 3);
    EXPECT_EQ(gravado.GetXInicioSeta(), -5);
    EXPECT_EQ(gravado.GetYFimSeta(), 60);
    EXPECT_EQ(gravado.GetArredondamento(), 9);
    EXPECT_EQ(gravado.GetCorBorda(), TColor(0x0000FF));
    EXPECT_EQ(gravado.GetTexto(), QStringList {QStringLiteral("outra")});
}

// --- panel dialog ---

TEST(DialogoQuadrinho, LimpaTiraAImagemSoDoMolde)
{
    auto d = CriaDialogo<TfrmConfiguraQuadrinho>();
    TQuadrinho q;
    q.SetImagem(QStringLiteral("fundo.jpg"));
    q.SetPastaImagem(QStringLiteral("/fora/"));
    d->Carrega(q);
    d->Prepara();
    d->btLimpar->click();
    const auto& m = static_cast<TQuadrinho&>(d->Molde());
    // Both the file name and its folder are cleared; a folder left behind would stay attached to
    // the next picture. The original panel keeps its file, because Grava was not called.
    EXPECT_TRUE(m.GetImagem().isEmpty());
    EXPECT_TRUE(m.GetPastaImagem().isEmpty());
    EXPECT_EQ(q.GetImagem(), QStringLiteral("fundo.jpg"));
}

TEST(DialogoQuadrinho, FormatoEBordaNosDoisSentidos)
{
    auto d = CriaDialogo<TfrmConfiguraQuadrinho>();
    TQuadrinho q;
    q.SetEspessuraBorda(6);
    q.SetArredondamento(12);
    q.SetCorBorda(0x00FFFF);
    d->Carrega(q);
    d->Prepara();
    EXPECT_EQ(d->edEspessuraBorda->Valor(), 6);
    EXPECT_EQ(d->edArredondamento->Valor(), 12);
    EXPECT_EQ(d->shCorBorda->Cor(), TColor(0x00FFFF));
    EXPECT_EQ(d->FormatoSelecionado(), q.GetFormato());
    // Two controls are changed and the rounding is left alone, so the saved panel has to combine
    // the new border with the 12 that was loaded. Row 2 of the border list is psDot.
    d->cbTipoBorda->setCurrentIndex(2);
    d->edEspessuraBorda->SetValor(2);
    TQuadrinho gravado;
    d->Grava(gravado);
    EXPECT_EQ(gravado.GetTipoBorda(), psDot);
    EXPECT_EQ(gravado.GetEspessuraBorda(), 2);
    EXPECT_EQ(gravado.GetArredondamento(), 12);
}

} // namespace
