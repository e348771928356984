/*
 * Tests the controller's editing commands: first the clipboard on its own, then copy, cut and
 * paste, selection, tools, formatting, colours, keys and the status bar. Apart from the clipboard
 * tests, each test drives a TAmbienteControlador, whose fakes record what the controller sends
 * them. Answers and colours are queued in Interacao before the command that will ask for them.
 * ObjetoEscolhido has to run before a command that acts on the selection. A page made by NovoLivro
 * already has one child, a text, so the child counts start from 1 and GetFilho(0) is cast to
 * TTexto.
 */
#include "model/comum/Pastas.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

// --- the clipboard itself ---

TEST(RecortarColar, ColadosRecebemNomesPadraoDaPagina)
{
    TPagina pagina;
    pagina.AdicionaBalao();
    pagina.AdicionaBalao();
    TBalao* fonte = pagina.AdicionaBalao();
    fonte->SetNome(QStringLiteral("Grito do herói"));
    // RemoveFilho gives the child back without its page, so the unique_ptr is what frees it at the
    // end of the test. The clipboard must cope with a source that belongs to no page.
    std::unique_ptr<TComponentePagina> fora(pagina.RemoveFilho(fonte)); // the page now has two balloons

    TRecortarColar area;
    int avisos = 0;
    area.AoMudar = [&] { ++avisos; };
    EXPECT_FALSE(area.HabilitaColar());
    // Pasting from an empty clipboard gives a null pointer and adds nothing, so callers have to
    // check the result before using it.
    EXPECT_EQ(area.Cola(pagina, QString()), nullptr);
    area.Copia(*fora);
    EXPECT_TRUE(area.HabilitaColar());
    // The name comes from the target page, not from the source: with two balloons left there, the
    // pastes become "Balão 3" and "Balão 4", and "Grito do herói" is dropped.
    EXPECT_EQ(area.Cola(pagina, QString())->GetNome(), QStringLiteral("Balão 3"));
    EXPECT_EQ(area.Cola(pagina, QString())->GetNome(), QStringLiteral("Balão 4"));
    EXPECT_EQ(pagina.QuantidadeFilhos(), 4);
    // Three notices fit one copy and two pastes; the earlier paste from the empty clipboard adds
    // none.
    EXPECT_EQ(avisos, 3);
    // pasting never empties it
    EXPECT_TRUE(area.HabilitaColar());
}

TEST(RecortarColar, ColadoTomaODPIDaPaginaComOsFilhos)
{
    TPagina origem;
    origem.SetDPI(72);
    TQuadrinho* painel = origem.AdicionaQuadrinho();
    TImagem* imagem = origem.AdicionaImagem();
    // The picture goes inside the panel so that the copy has two levels, and the paste must reach
    // the child as well as the panel itself.
    MudaDePai(imagem, painel);
    // Confirms 72 at the source, so that the 300 checked below can come from nowhere but the
    // target page.
    ASSERT_EQ(imagem->GetDPI(), 72);

    TRecortarColar area;
    area.Copia(*painel);
    TPagina destino;
    destino.SetDPI(300);
    TComponentePagina* colado = area.Cola(destino, QString());
    ASSERT_NE(colado, nullptr);
    EXPECT_EQ(colado->GetDPI(), 300);
    ASSERT_EQ(colado->QuantidadeFilhos(), 1);
    EXPECT_EQ(colado->GetFilho(0)->GetDPI(), 300);
    EXPECT_EQ(colado->GetPai(), &destino);
}

TEST(RecortarColar, CopiaIndependenteDaOrigem)
{
    // Declared outside the inner block so that the clipboard outlives the page it copied from.
    TRecortarColar area;
    {
        TPagina pagina;
        TBalao* b = pagina.AdicionaBalao();
        b->SetLargura(70);
        area.Copia(*b);
        // changing the source after copying changes nothing kept
        b->SetLargura(10);
        b->SetCorBorda(0x123456);
        // The kept copy hangs from no parent; a link to the source's page would dangle once the
        // block ends.
        EXPECT_EQ(area.GetCopiado()->GetPai(), nullptr);
    } // the source and its page are gone
    TPagina outra;
    TComponentePagina* colado = area.Cola(outra, QString());
    ASSERT_NE(colado, nullptr);
    EXPECT_EQ(colado->GetLargura(), 70);
    // The cast is sound because a balloon was copied. The colour was set on the source after the
    // copy, so finding it here would mean that the two share state.
    EXPECT_NE(static_cast<TBalao*>(colado)->GetCorBorda(), TColor(0x123456));
    // and the pasted copy is not the kept one
    colado->SetLargura(5);
    // Source, kept copy and pasted copy are three separate objects: their widths end as 10, 70 and
    // 5.
    EXPECT_EQ(area.GetCopiado()->GetLargura(), 70);
}

// --- clipboard commands through the controller ---

TEST(Edicao, ImagemColadaEmOutroLivroUsaAPastaDele)
{
    TAmbienteControlador a;
    THQ& primeiro = a.NovoLivro(1);
    TQuadrinho* painel = primeiro.GetPagina(1)->AdicionaQuadrinho();
    TImagem* dentro = primeiro.GetPagina(1)->AdicionaImagem();
    MudaDePai(dentro, painel);
    TImagem* solta = primeiro.GetPagina(1)->AdicionaImagem();
    a.Controlador.ObjetoEscolhido(solta);
    a.Controlador.Copia();

    // another book, in another folder whose picture folder has the alternative name
    a.Interacao.Respostas = {mrNo};
    // The "no" answers the save question and the first book is closed with its pages. The picture
    // copied from it has to survive that, since it is pasted into the second book.
    ASSERT_TRUE(a.Controlador.ConfirmaFecharHQ(true));
    const QString outraPasta = a.Caminho(QStringLiteral("outro"));
    // Made before AssumeNovaHQ, which sets up the book's folders, so that "images" is found and
    // serves as the picture folder.
    QDir().mkpath(outraPasta + QStringLiteral("/images"));
    auto segundo = std::make_unique<THQ>();
    segundo->SetPasta(outraPasta);
    ASSERT_TRUE(a.Controlador.AssumeNovaHQ(std::move(segundo)));
    const QString pastaImagens = ProcuraPastaPar(outraPasta, PastasImagens());
    EXPECT_EQ(a.Controlador.PastaImagens(), pastaImagens);

    a.Controlador.Cola();
    // Cola selects what it has just pasted, so the selected component is the new picture and not
    // its source.
    auto* colada = dynamic_cast<TImagem*>(a.Controlador.ComponenteSelecionado());
    ASSERT_NE(colada, nullptr);
    EXPECT_EQ(colada->GetPastaPadrao(), pastaImagens);

    // a panel with a picture inside: both point at the new book
    a.Interacao.Respostas = {mrNo};
    a.Controlador.ObjetoEscolhido(a.Controlador.HQ()->GetPagina(1));
    TQuadrinho* outroPainel = a.Controlador.HQ()->GetPagina(1)->AdicionaQuadrinho();
    // The same foreign folder is set on the panel and on the picture inside it, so the new book's
    // folder can only have come from the paste, at both levels.
    outroPainel->SetPastaPadrao(QStringLiteral("/longe"));
    TImagem* outraImagem = a.Controlador.HQ()->GetPagina(1)->AdicionaImagem();
    MudaDePai(outraImagem, outroPainel);
    outraImagem->SetPastaPadrao(QStringLiteral("/longe"));
    a.Controlador.ObjetoEscolhido(outroPainel);
    a.Controlador.Copia();
    a.Controlador.Cola();
    auto* painelColado = dynamic_cast<TQuadrinho*>(a.Controlador.ComponenteSelecionado());
    ASSERT_NE(painelColado, nullptr);
    EXPECT_EQ(painelColado->GetPastaPadrao(), pastaImagens);
    EXPECT_EQ(static_cast<TImagem*>(painelColado->GetFilho(0))->GetPastaPadrao(), pastaImagens);
}

TEST(Edicao, ColarVaiParaAPaginaViraSelecaoEUmDesfazerRemove)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    TPagina* p = hq.GetPagina(1);
    TTexto* texto = static_cast<TTexto*>(p->GetFilho(0));
    TQuadrinho* painel = p->AdicionaQuadrinho();
    // With nothing copied yet the paste action is off; the copy below turns it on without further
    // help from the test.
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acColar));
    a.Controlador.ObjetoEscolhido(texto);
    a.Controlador.Copia();
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acColar));
    // A selected panel does not become the parent of what is pasted. The copy goes to the page as
    // its third child, after the text and the panel.
    a.Controlador.ObjetoEscolhido(painel);
    a.Controlador.Cola();
    ASSERT_EQ(p->QuantidadeFilhos(), 3);
    EXPECT_EQ(painel->QuantidadeFilhos(), 0);
    EXPECT_EQ(a.Controlador.ComponenteSelecionado(), p->GetFilho(2));
    EXPECT_EQ(a.Vista.NoInspetor, std::vector<TComponentePagina*> {p->GetFilho(2)});
    // The paste is one undo step. Undoing it removes the selected component, so the selection has
    // to be emptied too, or it would point at something no longer on the page.
    a.Controlador.Desfaz();
    EXPECT_EQ(p->QuantidadeFilhos(), 2);
    EXPECT_EQ(a.Controlador.ComponenteSelecionado(), nullptr);
}

TEST(Edicao, RecortarComAPaginaSelecionadaNaoFazNada)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    TPagina* p = hq.GetPagina(1);
    TBalao* balao = p->AdicionaBalao();
    a.Controlador.ObjetoEscolhido(balao);
    a.Controlador.Copia();
    // With the page itself selected, cut and copy must neither remove anything nor replace the
    // balloon copied before. The paste below proves that the balloon is still there, taking the
    // page from 2 children to 3.
    a.Controlador.ObjetoEscolhido(p);
    a.Controlador.Recorta();
    a.Controlador.Copia();
    EXPECT_EQ(p->QuantidadeFilhos(), 2);
    EXPECT_NE(dynamic_cast<const TBalao*>(a.Controlador.RecortarColar().GetCopiado()), nullptr);
    a.Controlador.Cola();
    EXPECT_EQ(p->QuantidadeFilhos(), 3);
}

TEST(Edicao, RecortarApagaESelecaoSome)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    TPagina* p = hq.GetPagina(1);
    TBalao* balao = p->AdicionaBalao();
    a.Controlador.ObjetoEscolhido(balao);
    a.Controlador.Recorta();
    // The text is what remains; the balloon has moved to the clipboard, which can now be pasted
    // from.
    EXPECT_EQ(p->QuantidadeFilhos(), 1);
    EXPECT_TRUE(a.Vista.Selecao.Vazia());
    EXPECT_GE(a.Vista.InspetorAtualizado, 1);
    EXPECT_TRUE(a.Controlador.RecortarColar().HabilitaColar());
}

TEST(Edicao, ObjetoForaDaPaginaNaoESelecionado)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(2);
    TComponentePagina* deOutraPagina = hq.GetPagina(2)->GetFilho(0);
    a.Controlador.ObjetoEscolhido(hq.GetPagina(1)->GetFilho(0));
    // Makes sure something was selected first, so that the null below shows the selection being
    // dropped, not one that was never made. Page 1 is the current one, and the second object lives
    // on page 2.
    EXPECT_NE(a.Controlador.ComponenteSelecionado(), nullptr);
    a.Controlador.ObjetoEscolhido(deOutraPagina);
    EXPECT_EQ(a.Controlador.ComponenteSelecionado(), nullptr);
}

// --- tools ---

TEST(Edicao, FerramentasDaPaleta)
{
    TAmbienteControlador a;
    a.Controlador.SelecionaBalao(); // no book: nothing
    EXPECT_FALSE(a.Vista.Ferramenta.has_value());
    a.NovoLivro(1);
    // Pairs each palette command with the tool that the surface should receive, called through a
    // pointer to member so that one loop covers the five.
    const struct {
        void (TControlador::*Comando)();
        TFerramentaSelecionada Esperada;
    } casos[] = {{&TControlador::SelecionaBalao, feBalao}, {&TControlador::SelecionaQuadrinho, feQuadrinho},
        {&TControlador::SelecionaTexto, feTexto}, {&TControlador::SelecionaImagem, feImagem},
        {&TControlador::SelecionaCursor, feCursor}};
    for (const auto& c : casos) {
        (a.Controlador.*c.Comando)();
        EXPECT_EQ(a.Vista.Ferramenta, std::optional(c.Esperada));
        // the click that belongs to a double click leaves the cursor, and clears the flag
        a.Ferramentas.DuploClique = true;
        (a.Controlador.*c.Comando)();
        EXPECT_EQ(a.Vista.Ferramenta, std::optional(feCursor));
        // The four component commands clear the flag, while SelecionaCursor is expected to leave
        // it set. That is why the next line resets it by hand before the following case.
        EXPECT_EQ(a.Ferramentas.DuploClique, c.Esperada == feCursor);
        a.Ferramentas.DuploClique = false;
    }
    a.Controlador.SelecionaBalao();
    // Inserting sends one insertion to the surface and goes back to the cursor, so a tool serves
    // for a single component.
    a.Controlador.InsereComponente();
    EXPECT_EQ(a.Vista.Insercoes, 1);
    EXPECT_EQ(a.Vista.Ferramenta, std::optional(feCursor));
}

// --- formatting and colours ---

TEST(Edicao, FormatacaoSoEmBalaoOuTextoEAtualizaOInspetor)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    TPagina* p = hq.GetPagina(1);
    TQuadrinho* painel = p->AdicionaQuadrinho();
    TBalao* balao = p->AdicionaBalao();
    TTexto* texto = static_cast<TTexto*>(p->GetFilho(0));

    a.Controlador.ObjetoEscolhido(painel);
    // Baseline for the redraw count. The panel takes no font, so the count stays put here; later
    // it grows by exactly 5, one per formatting command, and selecting the balloon in between adds
    // none.
    const int redesenhos = a.Vista.Redesenhos;
    a.Controlador.AplicaEstiloFonte(fsBold);
    EXPECT_EQ(a.Vista.Redesenhos, redesenhos);
    EXPECT_EQ(a.Ferramentas.ValoresInspetor, 0);

    // Kept to compare after the five commands: formatting must leave the undo action as it was.
    const bool desfazerAntes = a.Principal.Habilitada(TAcao::acDesfazer);
    a.Controlador.ObjetoEscolhido(balao);
    a.Controlador.AplicaEstiloFonte(fsBold | fsItalic);
    a.Controlador.AplicaNomeFonte(QStringLiteral("Courier New"));
    a.Controlador.AplicaTamanhoFonte(18);
    a.Controlador.AplicaCorFonte(0x0000FF);
    a.Controlador.AplicaAlinhamento(2);
    EXPECT_EQ(balao->GetEstiloFonte(), fsBold | fsItalic);
    EXPECT_EQ(balao->GetNomeFonte(), QStringLiteral("Courier New"));
    EXPECT_EQ(balao->GetTamanhoFonte(), 18);
    EXPECT_EQ(balao->GetCorFonte(), TColor(0x0000FF));
    EXPECT_EQ(balao->GetAlinhamentoHorizontal(), 2);
    EXPECT_EQ(a.Vista.Redesenhos, redesenhos + 5);
    EXPECT_EQ(a.Ferramentas.ValoresInspetor, 5);
    // no undo step of its own
    EXPECT_EQ(a.Principal.Habilitada(TAcao::acDesfazer), desfazerAntes);

    a.Controlador.ObjetoEscolhido(texto);
    a.Controlador.AplicaEstiloFonte(fsUnderline);
    EXPECT_EQ(texto->GetEstiloFonte(), fsUnderline);
}

TEST(Edicao, CoresDaBarraDeCores)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    TPagina* p = hq.GetPagina(1);
    TBalao* balao = p->AdicionaBalao();
    TQuadrinho* painel = p->AdicionaQuadrinho();
    a.Ferramentas.CorBorda = 0x00AA00;

    // cancelled: the colour window's colour still goes to the balloon
    a.Controlador.ObjetoEscolhido(balao);
    // No colour is queued, so the dialog counts as cancelled, yet the balloon still takes the
    // colour already in the window.
    a.Controlador.EscolheCorBorda();
    EXPECT_EQ(a.Interacao.ChamadasCor, 1);
    EXPECT_EQ(balao->GetCorBorda(), TColor(0x00AA00));
    EXPECT_EQ(a.Ferramentas.ValoresInspetor, 1);

    // confirmed: the window takes the colour and the panel gets it
    a.Controlador.ObjetoEscolhido(painel);
    a.Interacao.Cores = {TColor(0x0000CC)};
    a.Controlador.EscolheCorBorda();
    EXPECT_EQ(a.Ferramentas.CorBorda, TColor(0x0000CC));
    EXPECT_EQ(painel->GetCorBorda(), TColor(0x0000CC));

    a.Interacao.Cores = {TColor(0x445566)};
    a.Controlador.EscolheCorPreenchimento();
    EXPECT_EQ(painel->GetCor(), TColor(0x445566));

    // width: a positive value only sets the window's; -1 applies it
    a.Controlador.AplicaEspessuraBorda(7);
    EXPECT_EQ(a.Ferramentas.Espessura, 7);
    EXPECT_NE(painel->GetEspessuraBorda(), 7);
    // -1 is not a width but the request to apply the one held in the window, here the 7 stored
    // just above.
    a.Controlador.AplicaEspessuraBorda(-1);
    EXPECT_EQ(painel->GetEspessuraBorda(), 7);

    // a text takes no colours
    TTexto* texto = static_cast<TTexto*>(p->GetFilho(0));
    // The text's own colour is taken first, so the test does not depend on its default; the colour
    // chosen below must not replace it.
    const TColor antes = texto->GetCor();
    a.Controlador.ObjetoEscolhido(texto);
    a.Interacao.Cores = {TColor(0x010203)};
    a.Controlador.EscolheCorPreenchimento();
    EXPECT_EQ(texto->GetCor(), antes);
}

// --- keys and status bar ---

TEST(Edicao, TeclasVaoParaASuperficieSemControleComFoco)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    a.Controlador.TeclaPressionada(Qt::Key_Left, Qt::NoModifier);
    // From here a control has the focus, so the Right press is held back. The Left release still
    // goes through, and the surface sees the end of the press it received earlier.
    a.Principal.ControleAtivo = true;
    a.Controlador.TeclaPressionada(Qt::Key_Right, Qt::NoModifier);
    a.Controlador.TeclaSolta(Qt::Key_Left, Qt::NoModifier);
    const std::vector<std::pair<int, bool>> esperado {{Qt::Key_Left, true}, {Qt::Key_Left, false}};
    EXPECT_EQ(a.Vista.Teclas, esperado);
}

TEST(Edicao, BarraDeEstado)
{
    TAmbienteControlador a;
    QImage aviso(20, 20, QImage::Format_RGB32);
    int duplos = 0;
    a.Controlador.MostraMensagem(QStringLiteral("Houve erros"), &aviso, [&] { ++duplos; });
    // A message with a picture gets leading spaces; the plain one below is shown exactly as given.
    EXPECT_EQ(a.Principal.Mensagem, QStringLiteral("       Houve erros"));
    EXPECT_TRUE(a.Principal.ComAviso);
    // The fake window keeps the callback, and calling it stands for a double click on the status
    // bar.
    a.Principal.DuploClique();
    EXPECT_EQ(duplos, 1);
    a.Controlador.MostraMensagem(QStringLiteral("Carregando"));
    EXPECT_EQ(a.Principal.Mensagem, QStringLiteral("Carregando"));
    EXPECT_FALSE(a.Principal.ComAviso);
    a.Controlador.LimpaMensagem();
    EXPECT_TRUE(a.Principal.Mensagem.isEmpty());
    // Clearing the message must also drop its callback, or a double click on an empty bar would
    // still run the old action.
    EXPECT_FALSE(a.Principal.DuploClique);
    a.Controlador.MostraPosicao(12, -3);
    EXPECT_EQ(a.Principal.Posicao, QStringLiteral("X=12, Y=-3"));
    a.Controlador.ExibeBarraEstatus(false);
    EXPECT_EQ(a.Principal.BarraEstatus, std::optional(false));
}

} // namespace
