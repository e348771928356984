/*
 * Exercises THQ, the book of pages, first in memory and then through its 2.2 file format. Books
 * are built either by calling the model or by assembling the expected bytes by hand from the
 * record builders, so the reader and the writer are checked against an independent layout and not
 * just against each other. The file tests write bytes to a temporary folder, load them with
 * Carrega, inspect the pages, save with Salva and compare the bytes again. Failure tests then
 * check that a refused load leaves the loaded book as it was, and that a failed save keeps both
 * the old file and the modified state. Page positions count from 1, and a current page number of 0
 * means the book has no pages.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/TBalao.h"
#include "model/livro/THQ.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "support/ArquivosTeste.h"
#include "support/ComponentesTeste.h"
#include "support/LimiteGravacao.h"
#include "support/LivroTeste.h"
#include "support/TComponenteTeste.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace LivroTeste;

namespace {

// A book of `n` pages, each page numbered and named after its position, the first one current.
void PreencheLivro(THQ& hq, int n)
{
    // NovaPagina inserts after the current page and makes the new page current, so repeated calls
    // append: n = 3 gives p1, p2, p3 in that order.
    for (int i = 0; i < n; ++i)
        hq.NovaPagina()->SetNome(QStringLiteral("p%1").arg(i + 1));
    // With n = 0 there is no first page, so this call returns false and the current number stays
    // 0. The modified state left by NovaPagina is not cleared here; tests that examine it clear it
    // themselves.
    hq.PrimeiraPagina();
}

// Lists the names in book order, which lets a test compare the order after an insertion or a move
// with one list. The names stay with their pages, whereas page numbers can be reassigned.
QStringList NomesPaginas(const THQ& hq)
{
    QStringList nomes;
    for (int i = 1; i <= hq.QuantidadePaginas(); ++i)
        nomes << hq.GetPagina(i)->GetNome();
    return nomes;
}

// The records of a page (empty or not) written by hand: a 400 x 400 page in pixels, white, with its
// background panel, the panel's picture and its rectangular frame.
struct TPaginaFixa {
    // The %N is replaced by the page number when the name is formatted, so page 2 shows as "Página
    // 2" while the file keeps the raw text.
    QString Nome = QStringLiteral("Página %N");
    int32_t Numero = 1;
    int32_t Cor = 0xFFFFFF;
    int32_t Largura = 400;
    int32_t Altura = 400;
    int32_t Margem = 0;
    QString ImagemFundo;
    QByteArray Filhos; // child entries
    // Kept apart from the bytes in Filhos, so a test can declare a count that disagrees with the
    // entries that follow. For a well-formed page the two must match.
    int32_t QuantidadeFilhos = 0;
};

// Joins the parts in file order: the common base record, the child entries it counts, the page's
// own fields, then the background panel. The children sit between the base and the page fields, so
// a wrong child count makes a reader take the bytes that follow for something else.
QByteArray PaginaRegistro22(const TPaginaFixa& p)
{
    Base base;
    base.Cor = p.Cor;
    base.Largura = p.Largura;
    base.Altura = p.Altura;
    base.Filhos = p.QuantidadeFilhos;
    base.Nome = p.Nome;
    // Name and size are stored twice, in the base record and in the page record, and both copies
    // are filled from the same source so that they agree.
    Pagina dados;
    dados.Nome = p.Nome;
    dados.Numero = p.Numero;
    dados.Largura = p.Largura;
    dados.Altura = p.Altura;
    dados.MargemDireita = dados.MargemEsquerda = dados.MargemSuperior = dados.MargemInferior = p.Margem;
    return Base22(base) + p.Filhos + Pagina22(dados) + FundoPagina(base, 22, p.ImagemFundo);
}

// Builds the HTML settings (2448 bytes) followed by the print settings (32 bytes). These must
// match what InicializaRegHqHTML and InicializaRecOpcoesImpressao give, because an empty book is
// compared with them byte by byte.
QByteArray RegistrosPadrao()
{
    // The defaults of both settings records, by hand.
    TMontadorBytes html(2448);
    // Each Str takes an offset and a capacity, and occupies one length byte more than the
    // capacity. The tag at 1335 with capacity 100 therefore ends at 1435 and the next starts at
    // 1436. Offsets that are not set here are padding or fields left at zero.
    html.Str(0, 255, QStringLiteral("%H - %P"))
        .Int32(264, 0xFFFFFF)
        .Int32(268, 0x00FFFF)
        .Byte(272, 1)
        .Byte(273, 1)
        .Str(274, 80, QStringLiteral("Times New Roman"))
        .Int32(356, 3)
        .Byte(360, 1)
        .Byte(363, 1)
        .Str(364, 100, QStringLiteral("Voltar"))
        .Str(465, 100, QStringLiteral("Próxima"))
        .Str(1335, 100, QStringLiteral("<TITULO>"))
        .Str(1436, 100, QStringLiteral("<AUTOR>"))
        .Str(1537, 100, QStringLiteral("<ANO>"))
        .Str(1638, 100, QStringLiteral("<IMAGEM>"))
        .Str(1739, 100, QStringLiteral("<PAGINA>"))
        .Str(1840, 100, QStringLiteral("<NUMERO_PAGINA>"))
        .Str(1941, 100, QStringLiteral("<TOTAL_PAGINA>"))
        .Str(2042, 100, QStringLiteral("<PAGINA_ANTERIOR>"))
        .Str(2143, 100, QStringLiteral("<PROXIMA_PAGINA>"))
        .Str(2244, 100, QStringLiteral("</PAGINA_ANTERIOR>"))
        .Str(2345, 100, QStringLiteral("</PROXIMA_PAGINA>"));
    TMontadorBytes impressao(32);
    // The Extended at 16 takes ten bytes, 16 to 25, which is why the following byte field sits at
    // 26.
    impressao.Int32(0, 2).Int32(4, 2).Extended(16, 100.0L).Byte(26, 1);
    return html.Dados() + impressao.Dados();
}

// A whole 2.2 book: header, block, template, records, then each page's name and record.
QByteArray Livro22(const QList<TPaginaFixa>& paginas, const QString& nome = QStringLiteral("Saga"),
    const QString& autor = QStringLiteral("Ana"), const QString& genero = QStringLiteral("Humor"), int32_t ano = 1999)
{
    // The template is an ordinary page record numbered 0, since it has no place in the book.
    // Unlike the pages below, it is not preceded by a separate name string.
    TPaginaFixa modelo;
    modelo.Numero = 0;
    QByteArray b
        = CabecalhoHQ("2.2") + BlocoHQ(nome, autor, genero, ano) + PaginaRegistro22(modelo) + RegistrosPadrao();
    // No page count is written: pages simply follow one another until the file ends. A file cut
    // exactly between two pages is therefore a valid, shorter book.
    for (const TPaginaFixa& p : paginas)
        b += Str(255, p.Nome) + PaginaRegistro22(p);
    return b;
}

// Fixture for the tests that need a folder of their own; Pasta gives the folder and Caminho a path
// inside it.
class HQ : public TPastaTeste {
protected:
    // Saves the book into the test folder under `nome`.
    bool SalvaComo(THQ& hq, const QString& nome)
    {
        // Folder and file name are set on the book itself and stay set even when Salva fails, so a
        // test that goes on with the same book must set them again for its next target.
        hq.SetPasta(Pasta());
        hq.SetNomeArquivo(nome);
        return hq.Salva();
    }
};

} // namespace

// --- creation and navigation ---

TEST_F(HQ, NewBookIsEmptyWithDefaults)
{
    // The template page exists from construction on, with its default width of 400, although the
    // book has no pages. Settings are compared with freshly initialised records instead of literal
    // values, so the defaults are defined in one place.
    THQ hq;
    EXPECT_EQ(hq.QuantidadePaginas(), 0);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 0);
    EXPECT_EQ(hq.GetPaginaAtual(), nullptr);
    EXPECT_TRUE(hq.GetNome().isEmpty());
    EXPECT_TRUE(hq.GetAutor().isEmpty());
    EXPECT_TRUE(hq.GetGenero().isEmpty());
    EXPECT_EQ(hq.GetAno(), 0);
    EXPECT_FALSE(hq.GetModificado());
    ASSERT_NE(hq.GetModelo(), nullptr);
    EXPECT_EQ(hq.GetModelo()->GetLargura(), 400);
    TRegHqHTML html;
    InicializaRegHqHTML(html);
    EXPECT_EQ(hq.ConfiguracaoHTML(), html);
    TRecOpcoesImpressao impressao;
    InicializaRecOpcoesImpressao(impressao);
    EXPECT_EQ(hq.OpcoesImpressao(), impressao);
    EXPECT_FALSE(hq.GetPasta().isEmpty());
}

namespace {

// Names the navigation call a case makes. Ir stands for SetPaginaAtual and is the one operation
// that reads Argumento; the other cases pass 0 there.
enum class Op { Ir, Proxima, Anterior, Primeira, Ultima };

// One navigation step: the book's size and current page before it, the call, and then the returned
// value and current page expected afterwards. A refused step returns false and leaves the current
// page where it was.
struct CasoNavegacao {
    const char* Nome;
    int Paginas;
    int Atual; // before
    Op Operacao;
    int Argumento;
    bool Resultado;
    int AtualDepois;
};

class Navegacao : public ::testing::TestWithParam<CasoNavegacao> { };

} // namespace

TEST_P(Navegacao, MovesOnlyInsideTheBook)
{
    const CasoNavegacao& c = GetParam();
    THQ hq;
    PreencheLivro(hq, c.Paginas);
    // Page 0 cannot be selected, so the cases for an empty book, which have Atual 0, skip this
    // setup.
    if (c.Atual > 0) {
        ASSERT_TRUE(hq.SetPaginaAtual(c.Atual));
    }
    bool r = false;
    switch (c.Operacao) {
    case Op::Ir:
        r = hq.SetPaginaAtual(c.Argumento);
        break;
    case Op::Proxima:
        r = hq.ProximaPagina();
        break;
    case Op::Anterior:
        r = hq.PaginaAnterior();
        break;
    case Op::Primeira:
        r = hq.PrimeiraPagina();
        break;
    case Op::Ultima:
        r = hq.UltimaPagina();
        break;
    }
    EXPECT_EQ(r, c.Resultado);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), c.AtualDepois);
    // The current page pointer must agree with the current number, not merely the number be right.
    // An empty book has no page to compare.
    if (c.AtualDepois > 0) {
        EXPECT_EQ(hq.GetPaginaAtual(), hq.GetPagina(c.AtualDepois));
    }
}

// The cases sit on both sides of the limits: with 5 pages, going to 3 is accepted, while 0, 6 and
// -1 are refused and page 2 stays current. Stepping past either end does not wrap around. The
// lambda turns the case name into the test's name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(HQ, Navegacao,
    ::testing::Values(CasoNavegacao {"IrParaTres", 5, 1, Op::Ir, 3, true, 3},
        CasoNavegacao {"IrParaZero", 5, 2, Op::Ir, 0, false, 2},
        CasoNavegacao {"IrAlemDoFim", 5, 2, Op::Ir, 6, false, 2},
        CasoNavegacao {"IrNegativo", 5, 2, Op::Ir, -1, false, 2},
        CasoNavegacao {"ProximaNoMeio", 5, 2, Op::Proxima, 0, true, 3},
        CasoNavegacao {"ProximaNaUltima", 5, 5, Op::Proxima, 0, false, 5},
        CasoNavegacao {"AnteriorNaPrimeira", 5, 1, Op::Anterior, 0, false, 1},
        CasoNavegacao {"AnteriorNoMeio", 5, 4, Op::Anterior, 0, true, 3},
        CasoNavegacao {"Primeira", 5, 4, Op::Primeira, 0, true, 1},
        CasoNavegacao {"Ultima", 5, 2, Op::Ultima, 0, true, 5},
        CasoNavegacao {"PrimeiraSemPaginas", 0, 0, Op::Primeira, 0, false, 0},
        CasoNavegacao {"UltimaSemPaginas", 0, 0, Op::Ultima, 0, false, 0},
        CasoNavegacao {"ProximaSemPaginas", 0, 0, Op::Proxima, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Positions run from 1 to the page count; anything else yields a null pointer instead of an error,
// so callers must check. In a book of 3, both 0 and 4 give null.
TEST_F(HQ, GetPaginaOutsideTheBookGivesNone)
{
    THQ hq;
    EXPECT_EQ(hq.GetPagina(1), nullptr);
    PreencheLivro(hq, 3);
    EXPECT_EQ(hq.GetPagina(0), nullptr);
    EXPECT_EQ(hq.GetPagina(4), nullptr);
    EXPECT_NE(hq.GetPagina(3), nullptr);
}

TEST_F(HQ, PageLeftBehindDropsItsRendering)
{
    THQ hq;
    PreencheLivro(hq, 2);
    // The pointer stays usable across navigation because changing the current page does not
    // recreate or move the page objects.
    TPagina* primeira = hq.GetPagina(1);
    TBitmap alvo(400, 400);
    // Drawing is what fills the page's cache; the target bitmap has the default page size of 400 x
    // 400.
    primeira->Desenha(alvo.Canvas(), false);
    ASSERT_NE(primeira->GetCache(), nullptr);
    EXPECT_TRUE(hq.SetPaginaAtual(1)); // staying on the page keeps it
    EXPECT_NE(primeira->GetCache(), nullptr);
    // Leaving the page releases its cached bitmap, so memory does not grow with the number of
    // pages visited. Code that keeps a pointer from GetCache must not use it after a page change.
    EXPECT_TRUE(hq.ProximaPagina());
    EXPECT_EQ(primeira->GetCache(), nullptr);
}

TEST_F(HQ, NewPageGoesAfterTheCurrentOneAsACloneOfTheTemplate)
{
    THQ hq;
    // The template is changed before any page exists, so the width of 321 can reach the new pages
    // only by being copied from it.
    hq.GetModelo()->SetLargura(321);
    PreencheLivro(hq, 5);
    ASSERT_TRUE(hq.SetPaginaAtual(2));
    // From page 2 of 5, the new page takes position 3 and becomes current, and the old pages 3 to
    // 5 move to 4 to 6. The loop below shows that the numbers follow the new positions without a
    // call to RenumeraPaginas.
    TPagina* nova = hq.NovaPagina();
    EXPECT_EQ(hq.QuantidadePaginas(), 6);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 3);
    EXPECT_EQ(hq.GetPagina(3), nova);
    EXPECT_NE(nova, hq.GetModelo());
    EXPECT_EQ(nova->GetLargura(), 321);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(hq.GetPagina(i)->GetNumero(), i);
    EXPECT_TRUE(hq.GetModificado());

    // With no current page to insert after, the first page takes position 1.
    THQ vazio;
    vazio.NovaPagina();
    EXPECT_EQ(vazio.GetNumeroPaginaAtual(), 1);
}

namespace {

// Posicao is the position the page should have after insertion, and Ordem is the whole list of
// names expected then. For a refused position, Ordem is the original list.
struct CasoInsercao {
    const char* Nome;
    int Posicao;
    bool Aceita;
    QStringList Ordem;
};

class Insercao : public ::testing::TestWithParam<CasoInsercao> { };

} // namespace

TEST_P(Insercao, InsertsOnlyInsideTheBook)
{
    const CasoInsercao& c = GetParam();
    THQ hq;
    PreencheLivro(hq, 3);
    hq.SetModificado(false);
    auto pagina = std::make_unique<TPagina>();
    pagina->SetNome(QStringLiteral("novo"));
    // The book takes the page over, so from here on the local unique_ptr is empty and the returned
    // pointer is the way to reach the page. A null result means the position was refused.
    TPagina* inserida = hq.InserePagina(std::move(pagina), c.Posicao);
    EXPECT_EQ(inserida != nullptr, c.Aceita);
    EXPECT_EQ(NomesPaginas(hq), c.Ordem);
    if (c.Aceita) {
        EXPECT_EQ(hq.GetNumeroPaginaAtual(), c.Posicao);
        EXPECT_EQ(hq.GetPaginaAtual(), inserida);
        EXPECT_EQ(inserida->GetNumero(), c.Posicao);
        EXPECT_TRUE(hq.GetModificado());
    } else {
        // PreencheLivro left page 1 current, and a refused insertion must not change that.
        EXPECT_EQ(hq.GetNumeroPaginaAtual(), 1);
    }
}

// Valid positions go from 1 to the page count plus one. With 3 pages, 4 appends at the end and 5
// is refused, as are 0 and negative values.
INSTANTIATE_TEST_SUITE_P(HQ, Insercao,
    ::testing::Values(CasoInsercao {"Inicio", 1, true, {"novo", "p1", "p2", "p3"}},
        CasoInsercao {"Meio", 2, true, {"p1", "novo", "p2", "p3"}},
        CasoInsercao {"Fim", 4, true, {"p1", "p2", "p3", "novo"}},
        CasoInsercao {"AlemDoFim", 5, false, {"p1", "p2", "p3"}}, CasoInsercao {"Zero", 0, false, {"p1", "p2", "p3"}},
        CasoInsercao {"Negativa", -3, false, {"p1", "p2", "p3"}}),
    [](const auto& info) { return std::string(info.param.Nome); });

namespace {

// AtualDepois is the current page number expected after the removal, which depends on whether the
// removed page stood before, at or after the current one.
struct CasoRemocao {
    const char* Nome;
    int Paginas;
    int Atual;
    int Removida; // 0: a page not in the book
    int AtualDepois;
};

class Remocao : public ::testing::TestWithParam<CasoRemocao> { };

} // namespace

TEST_P(Remocao, KeepsTheCurrentNumberInsideTheBook)
{
    const CasoRemocao& c = GetParam();
    THQ hq;
    PreencheLivro(hq, c.Paginas);
    ASSERT_TRUE(hq.SetPaginaAtual(c.Atual));
    hq.SetModificado(false);
    // The book also counts as modified when one of its pages is, and naming the pages changed
    // them. Clearing the book's flag alone would leave the last check meaningless for the case
    // where nothing is removed.
    for (int i = 1; i <= hq.QuantidadePaginas(); ++i)
        hq.GetPagina(i)->LimpaModificado();
    TPagina estranha;
    // A page is identified by its address, so one that was never added is ignored: the count, the
    // current number and the modified state stay as they were.
    hq.RemovePagina(c.Removida ? hq.GetPagina(c.Removida) : &estranha);
    EXPECT_EQ(hq.QuantidadePaginas(), c.Removida ? c.Paginas - 1 : c.Paginas);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), c.AtualDepois);
    EXPECT_EQ(hq.GetModificado(), c.Removida != 0);
}

// Removing page 2 while page 4 is current gives 3, because the same page stays current in its new
// position. Removing the current page 3 of 5 keeps the number 3, now the former page 4. Removing
// the last page while it is current steps back from 5 to 4, and removing the sole page gives 0.
INSTANTIATE_TEST_SUITE_P(HQ, Remocao,
    ::testing::Values(CasoRemocao {"AtualUltima", 5, 5, 5, 4}, CasoRemocao {"AntesDaAtual", 5, 4, 2, 3},
        CasoRemocao {"DepoisDaAtual", 5, 2, 4, 2}, CasoRemocao {"AtualNoMeio", 5, 3, 3, 3},
        CasoRemocao {"UnicaPagina", 1, 1, 1, 0}, CasoRemocao {"ForaDoLivro", 3, 2, 0, 2}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(HQ, MoveAndRenumber)
{
    THQ hq;
    PreencheLivro(hq, 4);
    ASSERT_TRUE(hq.SetPaginaAtual(2));
    TPagina* atual = hq.GetPaginaAtual();
    // The target is the final position, counted from 1: moving the fourth page to 1 pushes the
    // other three one place back.
    hq.MovePagina(hq.GetPagina(4), 1);
    EXPECT_EQ(NomesPaginas(hq), QStringList({"p4", "p1", "p2", "p3"}));
    hq.MovePagina(hq.GetPagina(1), 5); // outside the book: nothing
    hq.MovePagina(hq.GetPagina(1), 0);
    TPagina estranha;
    hq.MovePagina(&estranha, 1);
    EXPECT_EQ(NomesPaginas(hq), QStringList({"p4", "p1", "p2", "p3"}));
    // Moving does not renumber; renumbering does.
    EXPECT_EQ(hq.GetPagina(1)->GetNumero(), 4);
    // Until this call the moved page still carries its old number 4 at position 1. Code that moves
    // pages must renumber them itself if names formatted with %N are to follow the new order.
    hq.RenumeraPaginas();
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(hq.GetPagina(i)->GetNumero(), i);
    // Whichever page is current after the move, the number and the pointer must describe the same
    // one.
    EXPECT_EQ(hq.GetPaginaAtual(), hq.GetPagina(hq.GetNumeroPaginaAtual()));
    (void)atual;
}

// --- data ---

TEST_F(HQ, SettersMarkModifiedOnlyOnChange)
{
    THQ hq;
    // A new book already has an empty name and year 0, so these calls assign equal values and must
    // not make the book ask to be saved.
    hq.SetNome(QString());
    hq.SetAno(0);
    EXPECT_FALSE(hq.GetModificado());
    hq.SetAutor(QStringLiteral("Ana"));
    EXPECT_TRUE(hq.GetModificado());

    // The flags of the book, its page and its template are all cleared first, so the colour change
    // below is the one thing that can make the book modified again.
    THQ outro;
    outro.NovaPagina();
    outro.SetModificado(false);
    outro.GetPagina(1)->LimpaModificado();
    outro.GetModelo()->LimpaModificado();
    ASSERT_FALSE(outro.GetModificado());
    outro.GetPagina(1)->SetCor(0x123456); // a page's own change counts
    EXPECT_TRUE(outro.GetModificado());
}

TEST_F(HQ, CopiaDadosCopiesEverythingButThePages)
{
    THQ origem;
    origem.SetNome(QStringLiteral("Saga"));
    origem.SetAutor(QStringLiteral("Ana"));
    origem.SetGenero(QStringLiteral("Humor"));
    origem.SetAno(2001);
    origem.SetPasta(QStringLiteral("/livros/saga/"));
    origem.SetNomeArquivo(QStringLiteral("/livros/saga/saga.hq"));
    origem.ConfiguracaoHTML().TamanhoFonte = 7;
    origem.OpcoesImpressao().FormatoPagina = 1;
    origem.GetModelo()->SetLargura(555);
    // Gives the source a page, so that the count of 0 expected in the copy really shows that pages
    // are left out.
    origem.NovaPagina();

    THQ copia;
    copia.CopiaDados(origem);
    EXPECT_EQ(copia.GetNome(), QStringLiteral("Saga"));
    EXPECT_EQ(copia.GetAutor(), QStringLiteral("Ana"));
    EXPECT_EQ(copia.GetGenero(), QStringLiteral("Humor"));
    EXPECT_EQ(copia.GetAno(), 2001);
    EXPECT_EQ(copia.GetPasta(), QStringLiteral("/livros/saga/"));
    EXPECT_EQ(copia.GetNomeArquivo(), QStringLiteral("/livros/saga/saga.hq"));
    EXPECT_EQ(copia.ConfiguracaoHTML().TamanhoFonte, 7);
    EXPECT_EQ(copia.OpcoesImpressao().FormatoPagina, 1);
    EXPECT_EQ(copia.GetModelo()->GetLargura(), 555);
    // The template is copied by content into the copy's own object. Sharing it would let a change
    // in one book alter the new pages of the other.
    EXPECT_NE(copia.GetModelo(), origem.GetModelo());
    EXPECT_EQ(copia.QuantidadePaginas(), 0);
    // The copied data has not been saved from this book, so the copy counts as modified.
    EXPECT_TRUE(copia.GetModificado());
}

TEST_F(HQ, PictureFolderIsFoundBesideTheBook)
{
    THQ hq;
    // The three checks build on one another: with no folder the answer is the default "Imagens",
    // with just "images" present it is that one, and with both present "Imagens" wins. The same
    // book object gives each answer, so the folder is looked up on every call and not remembered.
    hq.SetNomeArquivo(Caminho(QStringLiteral("livro.hq")));
    EXPECT_EQ(QFileInfo(hq.GetPastaImagens()).fileName(), QStringLiteral("Imagens")); // none exists
    QDir(Pasta()).mkdir(QStringLiteral("images"));
    EXPECT_EQ(QFileInfo(hq.GetPastaImagens()).fileName(), QStringLiteral("images"));
    QDir(Pasta()).mkdir(QStringLiteral("Imagens"));
    EXPECT_EQ(QFileInfo(hq.GetPastaImagens()).fileName(), QStringLiteral("Imagens"));
}

// --- files ---

TEST_F(HQ, EmptyBookIsWrittenAsHeaderBlockTemplateAndRecords)
{
    THQ hq;
    // Both strings are longer than their file fields on purpose: 300 characters are cut to 255 and
    // 80 to 70. The text is cut silently on saving, without an error.
    hq.SetNome(QString(300, u't'));
    hq.SetAutor(QString(80, u'a'));
    hq.SetGenero(QStringLiteral("Mangá"));
    hq.SetAno(1987);
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("vazio.hq")));
    EXPECT_FALSE(hq.GetModificado());
    const QByteArray b = LeArquivoTeste(Caminho(QStringLiteral("vazio.hq")));
    // Header, book block, the template page's record (a 400 x 400 page and its background panel with
    // their parts) and the two settings records.
    ASSERT_EQ(b.size(), 5700);
    // The template record takes what the other parts leave, 5700 - 256 - 404 - 2480 = 2560 bytes.
    // Its content is not compared here; only its length enters, through the total.
    EXPECT_EQ(b.left(256), CabecalhoHQ("2.2"));
    EXPECT_EQ(b.mid(256, 404), BlocoHQ(QString(255, u't'), QString(70, u'a'), QStringLiteral("Mangá"), 1987));
    EXPECT_EQ(b.right(2448 + 32), RegistrosPadrao());

    THQ lido;
    lido.Carrega(Caminho(QStringLiteral("vazio.hq")));
    // Loading selects the last page, and with none in the file the current number stays 0 and the
    // load still succeeds.
    EXPECT_EQ(lido.QuantidadePaginas(), 0);
    EXPECT_EQ(lido.GetNumeroPaginaAtual(), 0);
    EXPECT_EQ(lido.GetNome(), QString(255, u't'));
    EXPECT_EQ(lido.GetAutor(), QString(70, u'a'));
    EXPECT_EQ(lido.GetGenero(), QStringLiteral("Mangá"));
    EXPECT_EQ(lido.GetAno(), 1987);
    EXPECT_EQ(lido.GetNomeArquivo(), Caminho(QStringLiteral("vazio.hq")));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link or be written with a trailing slash.
    EXPECT_EQ(QDir(lido.GetPasta()).canonicalPath(), QDir(Pasta()).canonicalPath());
    EXPECT_FALSE(lido.GetModificado());
}

TEST_F(HQ, HandMadeBookLoadsAndIsWrittenBackByteForByte)
{
    TPaginaFixa p1;
    p1.Nome = QStringLiteral("Capa");
    p1.Cor = 0x00FF00;
    p1.Largura = 600;
    p1.Altura = 800;
    p1.Margem = 16;
    // Keeps the defaults of TPaginaFixa apart from its number. The numbers 1 and 2 match the
    // positions, which loading imposes, so the saved copy can equal the original bytes.
    TPaginaFixa p2;
    p2.Numero = 2;
    const QByteArray fixo = Livro22({p1, p2});
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("fixo.hq")), fixo));

    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("fixo.hq")));
    EXPECT_EQ(hq.GetNome(), QStringLiteral("Saga"));
    EXPECT_EQ(hq.GetAutor(), QStringLiteral("Ana"));
    EXPECT_EQ(hq.GetGenero(), QStringLiteral("Humor"));
    EXPECT_EQ(hq.GetAno(), 1999);
    ASSERT_EQ(hq.QuantidadePaginas(), 2);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 2); // the last page is current after loading
    TPagina* capa = hq.GetPagina(1);
    EXPECT_EQ(capa->GetNome(), QStringLiteral("Capa"));
    EXPECT_EQ(capa->GetCor(), 0x00FF00);
    EXPECT_EQ(capa->GetLargura(), 600);
    EXPECT_EQ(capa->GetAltura(), 800);
    EXPECT_EQ(capa->GetMargemEsquerda(), 16);
    EXPECT_EQ(capa->GetMargemInferior(), 16);
    EXPECT_EQ(capa->GetNumero(), 1);
    EXPECT_EQ(hq.GetPagina(2)->GetNomeFormatado(), QStringLiteral("Página 2"));
    EXPECT_FALSE(hq.GetModificado());

    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("copia.hq")));
    // Compared as hexadecimal text so that a failure prints readable bytes. Equality means that
    // reading loses nothing and that writing pads and orders the fields exactly as the hand-made
    // file does.
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("copia.hq"))).toHex(), fixo.toHex());
}

TEST_F(HQ, LoadedPagesAreNumberedByTheirPlace)
{
    TPaginaFixa p1;
    // The stored numbers 7 and 9 are deliberately wrong for positions 1 and 2; the position wins
    // and the stored value is dropped.
    p1.Numero = 7;
    TPaginaFixa p2;
    p2.Numero = 9;
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("numeros.hq")), Livro22({p1, p2})));
    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("numeros.hq")));
    ASSERT_EQ(hq.QuantidadePaginas(), 2);
    EXPECT_EQ(hq.GetPagina(1)->GetNumero(), 1);
    EXPECT_EQ(hq.GetPagina(2)->GetNumero(), 2);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 2);
}

TEST_F(HQ, EmptyOrForeignFileIsNotABook)
{
    // Each case breaks the header in one way: nothing at all, no length byte, an unknown version,
    // a different letter case, the header of a page file, and a text cut after 20 bytes. The 5000
    // zero bytes after two of them ensure that the refusal comes from the header and not from a
    // short file.
    struct Caso {
        const char* Nome;
        QByteArray Bytes;
    };
    const QByteArray cabecalho22 = CabecalhoHQ("2.2");
    const std::vector<Caso> casos = {
        {"vazio.hq", QByteArray()},
        {"texto.hq", QByteArray("Vinhetarium ver 2.2 - Arquivo de HQ")}, // no length byte
        {"versao.hq", CabecalhoHQ("2.3") + QByteArray(5000, '\0')},
        {"caixa.hq", Cabecalho(QStringLiteral("vinhetarium ver 2.2 - Arquivo de HQ")) + QByteArray(5000, '\0')},
        {"pagina.hq", Cabecalho(QStringLiteral("Vinhetarium ver 1.0 - Arquivo de Pagina"))},
        {"curto.hq", cabecalho22.left(20)},
    };
    for (const Caso& c : casos) {
        const QString caminho = Caminho(QString::fromLatin1(c.Nome));
        ASSERT_TRUE(GravaArquivoTeste(caminho, c.Bytes));
        THQ hq;
        try {
            hq.Carrega(caminho);
            // Reached only when Carrega returns normally, which would mean that a foreign file was
            // taken for a book.
            ADD_FAILURE() << c.Nome << " loaded";
        } catch (const EVinhetariumArquivoInvalido& e) {
            // The message names the file without its folder, so the expected text uses the bare
            // name although the full path was passed in.
            EXPECT_EQ(e.Message(),
                QStringLiteral("O arquivo selecionado [%1] não é um arquivo válido para o "
                               "Vinhetarium!")
                    .arg(QString::fromLatin1(c.Nome)));
        }
    }
}

TEST_F(HQ, FileThatCannotBeOpenedFailsToLoad)
{
    THQ hq;
    // A file that cannot be opened is reported with a different exception from one that opens but
    // has the wrong header. Callers can rely on the type to tell the two apart. A folder counts as
    // unopenable too.
    EXPECT_THROW(hq.Carrega(Caminho(QStringLiteral("nao_existe.hq"))), EVinhetariumFalhaAoCarregar);
    EXPECT_THROW(hq.Carrega(Pasta()), EVinhetariumFalhaAoCarregar);
    // Repeats the load to read the message. That something is thrown at all is already established
    // by the first check above.
    try {
        hq.Carrega(Caminho(QStringLiteral("nao_existe.hq")));
    } catch (const EVinhetariumFalhaAoCarregar& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Falha ao carregar o arquivo em disco!"));
    }
}

TEST_F(HQ, EveryTruncationFailsCleanlyOrEndsAtAPageBoundary)
{
    TPaginaFixa p1;
    p1.Nome = QStringLiteral("um");
    const QByteArray completo = Livro22({p1});
    // Length of the same book without pages, and so the one cut at which the remaining bytes still
    // form a complete book.
    const int semPaginas = int(Livro22({}).size());
    // The text "Vinhetarium ver 2.2 - Arquivo de HQ" has 35 characters. With fewer than 36 bytes
    // the file cannot be recognised, so the error is "not a book"; from 36 bytes on it is
    // recognised and the error becomes a failed load, even though the header's padding may still
    // be cut.
    const int cabecalho = 1 + 35; // the header's length byte and text

    // A book that is already loaded must stay as it was after each failed load.
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("base.hq")), Livro22({p1, p1}, QStringLiteral("Original"))));
    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("base.hq")));
    const QString caminho = Caminho(QStringLiteral("cortado.hq"));
    for (int tamanho = 0; tamanho < completo.size(); ++tamanho) {
        ASSERT_TRUE(GravaArquivoTeste(caminho, completo.left(tamanho)));
        if (tamanho == semPaginas) {
            // A separate object takes the one load that succeeds, so that hq keeps its original
            // content for the comparisons in the remaining rounds.
            THQ parcial;
            EXPECT_NO_THROW(parcial.Carrega(caminho)) << tamanho;
            EXPECT_EQ(parcial.QuantidadePaginas(), 0);
            continue;
        }
        if (tamanho < cabecalho) {
            EXPECT_THROW(hq.Carrega(caminho), EVinhetariumArquivoInvalido) << tamanho;
        } else {
            EXPECT_THROW(hq.Carrega(caminho), EVinhetariumFalhaAoCarregar) << tamanho;
        }
        // Checked after each failure on the same object, so a load must finish reading before it
        // replaces anything. The file name counts as well: if it changed, the next save would
        // write the old content over the damaged file.
        ASSERT_EQ(hq.GetNome(), QStringLiteral("Original")) << tamanho;
        ASSERT_EQ(hq.QuantidadePaginas(), 2) << tamanho;
        ASSERT_EQ(hq.GetNomeArquivo(), Caminho(QStringLiteral("base.hq"))) << tamanho;
    }
}

TEST_F(HQ, DamagedContentFailsToLoad)
{
    TPaginaFixa p;
    const QByteArray bom = Livro22({p});
    // Offset of the HTML settings, found by stepping back over both settings records from the end
    // of a book without pages. Pages come after the settings, so the offset also holds for the
    // book that has one.
    const int registros = int(Livro22({}).size()) - 32 - 2448;
    // Overwrites bytes in a copy of the good book without changing its length. A failure can then
    // come only from the value put in, not from shifted offsets or a short file.
    auto troca
        = [&bom](int offset, const QByteArray& bytes) { return QByteArray(bom).replace(offset, bytes.size(), bytes); };
    // The entry is well formed apart from its class name, which the reader cannot turn into a
    // component. It must fail instead of skipping the entry and losing it at the next save.
    TPaginaFixa comFilho;
    comFilho.QuantidadeFilhos = 1;
    comFilho.Filhos = Filho(QStringLiteral("TInexistente"), Base22(Base()));
    // Declares a million children and supplies no entries, so the reader must notice the end of
    // the data and not trust the count.
    TPaginaFixa filhosDemais;
    filhosDemais.QuantidadeFilhos = 1000000;

    // The length cases exceed their fields by one: the author field holds 70 characters and gets
    // 71, the font name holds 80 and gets 81. The author's length byte lies at 256 + 256, after
    // the file header and the 256 bytes of the book's name.
    const std::vector<std::pair<const char*, QByteArray>> casos = {
        {"author length over its field", troca(256 + 256, QByteArray(1, char(71)))},
        {"font name length over its field", troca(registros + 274, QByteArray(1, char(81)))},
        {"non-finite print percentage", troca(registros + 2448 + 16, QByteArray::fromHex("0000000000000080FF7F"))},
        {"unknown child class", Livro22({comFilho})},
        {"more children than the file holds", Livro22({filhosDemais})},
    };
    for (const auto& [nome, bytes] : casos) {
        ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("dano.hq")), bytes));
        THQ hq;
        EXPECT_THROW(hq.Carrega(Caminho(QStringLiteral("dano.hq"))), EVinhetariumFalhaAoCarregar) << nome;
    }
}

// --- saving ---

namespace {

// A component whose writer fails half-way, as a full disk would.
class TComponenteFalho : public TComponenteTeste {
public:
    QString NomeClasse() const override { return QStringLiteral("TTeste"); }
    // The throw comes after the component's bytes went to the writer and its flag was cleared. A
    // save that fails here therefore has to undo two things, the partial output and the flags
    // already cleared.
    void SalvaArquivo(TGravadorArquivo& arquivo) override
    {
        TComponentePagina::SalvaArquivo(arquivo); // clears its own flag, as every writer does
        throw EInOutError(EInOutError::ErroDeEscrita, QStringLiteral("Disk full"));
    }
};

} // namespace

TEST_F(HQ, FailedSaveKeepsTheOldFileAndTheModifiedState)
{
    THQ hq;
    PreencheLivro(hq, 2);
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("livro.hq")));
    // Snapshot of the last good save, compared byte by byte after the failed one.
    const QByteArray antigo = LeArquivoTeste(Caminho(QStringLiteral("livro.hq")));
    ASSERT_FALSE(antigo.isEmpty());

    // Changes on both pages; the second page holds a component whose writer fails after the first
    // page and part of the second were written.
    hq.SetNome(QStringLiteral("Novo"));
    hq.GetPagina(1)->SetCor(0x0000FF);
    auto falho = std::make_unique<TComponenteFalho>();
    // The page owns the component from here on; the returned pointer is kept to check its flag
    // after the save.
    TComponentePagina* componente = hq.GetPagina(2)->AdicionaFilho(std::move(falho));
    ASSERT_TRUE(componente->GetModificado());
    EXPECT_FALSE(hq.Salva());
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("livro.hq"))), antigo);
    EXPECT_TRUE(hq.GetModificado());
    // The qualified call reads the flag held by the page itself and bypasses an override in
    // TPagina. Without it, a modified child could make the page look modified although its own
    // flag had been lost.
    EXPECT_TRUE(hq.GetPagina(1)->TComponentePagina::GetModificado());
    EXPECT_TRUE(hq.GetPagina(2)->TComponentePagina::GetModificado());
    EXPECT_TRUE(componente->GetModificado());
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Files), QStringList({"livro.hq"})); // no file left beside
}

// A full disk: the new file cannot be written whole. The buffered tail must not be lost silently
// behind a rename that replaces the old book with a cut one.
TEST_F(HQ, SalvarComODiscoCheioMantemOArquivoAntigo)
{
    THQ hq;
    PreencheLivro(hq, 2);
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("livro.hq")));
    const QByteArray antigo = LeArquivoTeste(Caminho(QStringLiteral("livro.hq")));
    hq.SetNome(QStringLiteral("Novo"));
    bool gravado = true;
    {
        // Caps writing at half the old file's size, so the save starts and then fails part-way.
        // The inner block ends the limit's life before the results are checked.
        const TLimiteGravacao limite(rlim_t(antigo.size() / 2));
        gravado = hq.Salva();
    }
    EXPECT_FALSE(gravado);
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("livro.hq"))), antigo);
    EXPECT_TRUE(hq.GetModificado());
}

TEST_F(HQ, SaveToAPlaceThatCannotBeWrittenFails)
{
    THQ hq;
    PreencheLivro(hq, 1);
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("livro.hq")));
    const QByteArray antigo = LeArquivoTeste(Caminho(QStringLiteral("livro.hq")));
    // Makes the book modified, so the checks below can tell that a failed save did not clear the
    // state.
    hq.SetNome(QStringLiteral("Outro"));

    // The target is a folder.
    QDir(Pasta()).mkdir(QStringLiteral("pasta.hq"));
    EXPECT_FALSE(SalvaComo(hq, QStringLiteral("pasta.hq")));
    EXPECT_TRUE(QFileInfo(Caminho(QStringLiteral("pasta.hq"))).isDir());
    EXPECT_TRUE(hq.GetModificado());

    // The folder is missing.
    hq.SetPasta(Caminho(QStringLiteral("nao/existe")));
    hq.SetNomeArquivo(QStringLiteral("livro.hq"));
    EXPECT_FALSE(hq.Salva());
    EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("nao"))));
    EXPECT_TRUE(hq.GetModificado());

    // A folder without write permission; meaningless for root, who writes anyway.
    if (geteuid() != 0) {
        // Without write permission no new file can be created in the folder, although files in it
        // can still be read.
        QFile::setPermissions(Pasta(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(SalvaComo(hq, QStringLiteral("livro.hq")));
        // Write permission comes back at once, so the folder can be used and removed after the
        // test.
        QFile::setPermissions(Pasta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(hq.GetModificado());
    }
    // None of the failed attempts may have touched the book saved at the start, including the
    // last, which aimed at that very file.
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("livro.hq"))), antigo);
}

// A file marked read-only is never written over, whoever runs the program (root included); a file that
// is written over keeps its permissions.
TEST_F(HQ, SaveRespectsTheFilePermissions)
{
    // Pairs the permissions given to an existing book with whether a save over it should succeed.
    // The folder stays writable throughout, and on Unix replacing a file by renaming needs
    // permission on the folder alone, so the file's own permissions have to be checked explicitly
    // by the save.
    const struct {
        const char* nome;
        QFileDevice::Permissions permissoes;
        bool grava;
    } casos[] = {
        {"SomenteLeitura", QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther, false},
        {"SoODono", QFileDevice::ReadOwner, false},
        {"DonoGrava", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, true},
        {"TodosGravam", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther, true},
    };
    for (const auto& c : casos) {
        THQ hq;
        PreencheLivro(hq, 1);
        const QString nome = QString::fromLatin1(c.nome) + QStringLiteral(".hq");
        ASSERT_TRUE(SalvaComo(hq, nome)) << c.nome;
        const QString caminho = Caminho(nome);
        ASSERT_TRUE(QFile::setPermissions(caminho, c.permissoes)) << c.nome;
        const QByteArray antigo = LeArquivoTeste(caminho);
        // The new name guarantees that a successful save produces different bytes, which is what
        // makes the comparison below meaningful in both directions.
        hq.SetNome(QStringLiteral("Mudou"));
        EXPECT_EQ(hq.Salva(), c.grava) << c.nome;
        EXPECT_EQ(LeArquivoTeste(caminho) == antigo, !c.grava) << c.nome;
        EXPECT_EQ(hq.GetModificado(), !c.grava) << c.nome;
        // Qt also reports flags for the current user, which depend on who runs the test. The mask
        // keeps the owner, group and other bits, the ones that were set above.
        const QFileDevice::Permissions todas = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        EXPECT_EQ(QFileInfo(caminho).permissions() & todas, c.permissoes) << c.nome;
        QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// The book's file is a file of this system: its name is what follows the last '/', and ':' and '\'
// are letters of it, so the file written is the one the book was read from, never another.
TEST_F(HQ, SalvaNaPastaComONomeDoArquivoComoEle)
{
    THQ hq;
    hq.SetPasta(Pasta());
    // The folder set with SetPasta decides where the file goes; the folder inside the name is
    // dropped, leaving "saga.hq".
    hq.SetNomeArquivo(QStringLiteral("/outra/pasta/saga.hq"));
    ASSERT_TRUE(hq.Salva());
    EXPECT_TRUE(QFileInfo::exists(Caminho(QStringLiteral("saga.hq"))));
    // There is no '/' in this name, so the whole text, drive letter and backslashes included,
    // becomes one file name in the book's folder.
    hq.SetNomeArquivo(QStringLiteral("C:\\HQs\\velho\\saga.hq"));
    ASSERT_TRUE(hq.Salva());
    EXPECT_TRUE(QFileInfo::exists(Caminho(QStringLiteral("C:\\HQs\\velho\\saga.hq"))));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + QStringLiteral("/velho")));
}

// --- every component class ---

namespace {

// Shortens the base records below; position and size come first, and colour and child count
// default to white and none. The count must be given for a component that has child entries after
// its base record.
Base BaseDe(int32_t esquerda, int32_t topo, int32_t largura, int32_t altura, const QString& nome,
    int32_t cor = 0xFFFFFF, int32_t filhos = 0)
{
    Base b;
    b.Cor = cor;
    b.Esquerda = esquerda;
    b.Topo = topo;
    b.Largura = largura;
    b.Altura = altura;
    b.Nome = nome;
    b.Filhos = filhos;
    return b;
}

// One page holding a component of every class, the panel holding a text of its own.
TPaginaFixa PaginaCompleta()
{
    Texto fala;
    fala.Fonte = QStringLiteral("Arial");
    fala.Tamanho = 12;
    fala.Cor = 0x000080;
    fala.Estilo = 1;
    fala.AlinhamentoH = 2;
    fala.AlinhamentoV = 1;
    fala.EspacamentoH = 4;
    fala.EspacamentoV = 2;
    fala.EspacamentoLinhas = 1;
    fala.Linhas = QStringList({QStringLiteral("Olá!"), QStringLiteral("Tudo bem?")});

    // A child entry is the class name followed by the component's record. This one belongs to the
    // panel, so it goes right after the panel's base record, which declares one child.
    const QByteArray textoNoQuadrinho
        = Filho(QStringLiteral("TTexto"), Base22(BaseDe(8, 8, 64, 32, QStringLiteral("Texto 2"))) + Texto22(fala));
    // After its children, a panel carries two embedded parts, a picture and a frame, each with its
    // own base record of the panel's size. They are not counted as children: the declared count is
    // 1, for the text alone.
    const QByteArray quadrinho = Base22(BaseDe(16, 16, 256, 128, QStringLiteral("Quadrinho 1"), 0xFFFFFF, 1))
        + textoNoQuadrinho + Base22(BaseDe(0, 0, 256, 128, QString()))
        + Imagem22(QStringLiteral("cena.jpg"), QString(), 1, 0xFFFFFF) + Base22(BaseDe(0, 0, 256, 128, QString()))
        + Poligono22(2, 1, 0x0000FF, 0, 10, DesenhoVazio());
    const QByteArray imagem = Base22(BaseDe(300, 16, 64, 64, QStringLiteral("Imagem 1")))
        + Imagem22(QStringLiteral("foto.bmp"), QStringLiteral("/fotos"), 2, 0x00FF00);
    const QByteArray texto = Base22(BaseDe(16, 160, 128, 32, QStringLiteral("Texto 1"))) + Texto22(fala);
    const QByteArray seta
        = Base22(BaseDe(200, 200, 64, 32, QStringLiteral("Seta 1"))) + Seta(0, 0, 64, 32, 1, 2, 0x808080, 0, 10);
    const QByteArray poligono = Base22(BaseDe(16, 300, 64, 64, QStringLiteral("Polígono 1")))
        + Poligono22(1, 7, 0x000000, 1, 10, DesenhoLinha(QStringLiteral("meu")));
    Texto textoBalao = fala;
    textoBalao.Linhas = QStringList({QStringLiteral("Ei")});
    // The tail's arrow holds points inside the balloon's box, while the balloon's own record at
    // the end holds offsets from the centre. The tip therefore appears as 64 + 32 = 96 and 32 + 48
    // = 80 in the arrow and as 32, 48 in the balloon. If the two disagreed, the bytes written back
    // could differ from these.
    const QByteArray balao = Base22(BaseDe(100, 250, 128, 64, QStringLiteral("Balão 1")))
        + Base22(BaseDe(0, 0, 128, 64, QString()))
        + Poligono22(1, 1, 0x000000, 0, 10, DesenhoVazio())
        // The parts as the balloon keeps them in step: the tail from the box's centre (64, 32) to the tip
        // 32, 48 pixels further, spaced (128 + 64) / 2 x 10 % = 10; the text over the ellipse's box.
        + Base22(BaseDe(64, 32, 32, 48, QString())) + Seta(64, 32, 96, 80, 2, 1, 0x000000, 0, 10)
        + Base22(BaseDe(0, 0, 128, 64, QString())) + Texto22(textoBalao) + Balao(0, 0, 32, 48, 10, true);

    TPaginaFixa p;
    p.Nome = QStringLiteral("Completa");
    // Must equal the number of entries joined below. Their order is also relied upon by the tests,
    // which fetch components by index, the balloon being child 5.
    p.QuantidadeFilhos = 6;
    p.Filhos = Filho(QStringLiteral("TQuadrinho"), quadrinho) + Filho(QStringLiteral("TImagem"), imagem)
        + Filho(QStringLiteral("TTexto"), texto) + Filho(QStringLiteral("TSeta"), seta)
        + Filho(QStringLiteral("TPoligono"), poligono) + Filho(QStringLiteral("TBalao"), balao);
    return p;
}

} // namespace

TEST_F(HQ, EveryComponentClassLoadsAndIsWrittenBackTheSame)
{
    const QByteArray fixo = Livro22({PaginaCompleta()});
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("completo.hq")), fixo));
    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("completo.hq")));
    ASSERT_EQ(hq.QuantidadePaginas(), 1);
    TPagina* p = hq.GetPagina(1);
    ASSERT_EQ(p->QuantidadeFilhos(), 6);
    const QStringList classes = {"TQuadrinho", "TImagem", "TTexto", "TSeta", "TPoligono", "TBalao"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p->GetFilho(i)->NomeClasse(), classes[i]);
    // The static_cast calls do no checking of their own; they rest on the class names compared
    // just above.
    auto* quadrinho = static_cast<TQuadrinho*>(p->GetFilho(0));
    EXPECT_EQ(quadrinho->GetImagem(), QStringLiteral("cena.jpg"));
    EXPECT_EQ(quadrinho->GetFormato(), 1);
    EXPECT_EQ(quadrinho->GetEspessuraBorda(), 2);
    ASSERT_EQ(quadrinho->QuantidadeFilhos(), 1);
    EXPECT_EQ(quadrinho->GetFilho(0)->GetNome(), QStringLiteral("Texto 2"));
    auto* imagem = static_cast<TImagem*>(p->GetFilho(1));
    EXPECT_EQ(imagem->GetArquivo(), QStringLiteral("foto.bmp"));
    EXPECT_EQ(imagem->GetPastaImagem(), QStringLiteral("/fotos"));
    EXPECT_EQ(imagem->GetTipoTransparencia(), ttManual);
    EXPECT_EQ(imagem->GetEsquerda(), 300);
    auto* poligono = static_cast<TPoligono*>(p->GetFilho(4));
    EXPECT_EQ(poligono->GetTipo(), 7);
    EXPECT_EQ(p->GetFilho(5)->GetNome(), QStringLiteral("Balão 1"));
    EXPECT_FALSE(hq.GetModificado());

    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("copia.hq")));
    const QByteArray escrito = LeArquivoTeste(Caminho(QStringLiteral("copia.hq")));
    EXPECT_EQ(escrito.toHex(), fixo.toHex());
    // Loaded again and saved, the bytes are a fixed point.
    THQ relido;
    // A second load and save shows that the writer's own output is stable, beyond its agreement
    // with the hand-made file.
    relido.Carrega(Caminho(QStringLiteral("copia.hq")));
    ASSERT_TRUE(SalvaComo(relido, QStringLiteral("copia2.hq")));
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("copia2.hq"))), escrito);
}

// --- what is written reads back ---

// Found by fuzzing: a balloon whose tail starts 262144 pixels right of its centre. The tail's box (the
// span of its points) is wider than any bitmap, but an arrow is drawn straight on the canvas and never
// becomes a bitmap of its box: the book loads, and what is saved loads again to the same bytes.
TEST_F(HQ, HugeTailOffsetLoadsSavesAndLoadsAgain)
{
    THQ hq;
    hq.Carrega(QStringLiteral(VH_TEST_DATA "/hq_cauda_balao_enorme.hq"));
    ASSERT_EQ(hq.QuantidadePaginas(), 1);
    // The file comes from outside the test, so the type is checked by dynamic_cast before the
    // balloon is used.
    auto* balao = dynamic_cast<TBalao*>(hq.GetPagina(1)->GetFilho(5));
    ASSERT_NE(balao, nullptr);
    EXPECT_EQ(balao->GetXInicioSeta(), 262144);
    // No bitmap holds the grown rendering: the balloon is drawn without its tail, in its own box.
    EXPECT_FALSE(balao->SetaDesenhada());
    // The box is unchanged by the tail: left 100 plus width 128 gives 228, and top 250 plus height
    // 64 gives 314.
    EXPECT_EQ(balao->GetRetangulo(), TRect(100, 250, 228, 314));

    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("primeira.hq")));
    THQ relido;
    ASSERT_NO_THROW(relido.Carrega(Caminho(QStringLiteral("primeira.hq"))));
    EXPECT_EQ(static_cast<TBalao*>(relido.GetPagina(1)->GetFilho(5))->GetXInicioSeta(), 262144);
    ASSERT_TRUE(SalvaComo(relido, QStringLiteral("segunda.hq")));
    EXPECT_EQ(
        LeArquivoTeste(Caminho(QStringLiteral("segunda.hq"))), LeArquivoTeste(Caminho(QStringLiteral("primeira.hq"))));
}

namespace {

// A case is a name and a function that edits the single page of a new book, so each one can add
// whatever component it needs.
struct LinhaValorExtremo {
    const char* caso;
    std::function<void(TPagina&)> edita;
};

// Takes the folder and SalvaComo from HQ and adds the parameter, since HQ itself is not a
// parameterised fixture.
class ValoresExtremos : public HQ, public ::testing::WithParamInterface<LinhaValorExtremo> { };

} // namespace

// Whatever the user types into a balloon, an arrow or a text, however absurd, the book saved with it
// loads again and is written back the same.
TEST_P(ValoresExtremos, BookStillLoadsAndIsWrittenBackTheSame)
{
    // No particular value is expected to survive. What must hold is that the setters, the drawing
    // and the writer together never produce a file that the reader refuses, and that a second save
    // changes nothing.
    THQ hq;
    TPagina* pagina = hq.NovaPagina();
    GetParam().edita(*pagina);
    // Drawn first, as in the editor: the derived geometry of the parts is then in place.
    std::unique_ptr<TBitmap> desenho = pagina->ObtemBitmap(true, false);
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("extremo.hq")));
    THQ relido;
    ASSERT_NO_THROW(relido.Carrega(Caminho(QStringLiteral("extremo.hq"))));
    ASSERT_EQ(relido.QuantidadePaginas(), 1);
    ASSERT_TRUE(SalvaComo(relido, QStringLiteral("relido.hq")));
    EXPECT_EQ(
        LeArquivoTeste(Caminho(QStringLiteral("relido.hq"))), LeArquivoTeste(Caminho(QStringLiteral("extremo.hq"))));
}

INSTANTIATE_TEST_SUITE_P(HQ, ValoresExtremos,
    ::testing::Values(LinhaValorExtremo {"TailOffsets",
                          [](TPagina& p) {
                              // Tail offsets count from the centre, here 150, 100. Adding
                              // INT32_MAX to 150 does not fit in 32 bits, so the positions cannot
                              // be worked out in plain int32 arithmetic.
                              TBalao* b = p.AdicionaBalao();
                              b->SetLargura(300);
                              b->SetAltura(200);
                              b->SetUsaSeta(true);
                              b->SetXInicioSeta(INT32_MAX);
                              b->SetYInicioSeta(INT32_MIN);
                              b->SetXFimSeta(INT32_MIN);
                              b->SetYFimSeta(INT32_MAX);
                          }},
        LinhaValorExtremo {"TailSpacingWidthAndRounding",
            [](TPagina& p) {
                // Tail spacing is a percentage of the mean of the box's sides, (300 + 200) / 2 =
                // 250. With INT32_MAX percent that is about 5.4 thousand million, well past the
                // 32-bit range.
                TBalao* b = p.AdicionaBalao();
                b->SetLargura(300);
                b->SetAltura(200);
                b->SetUsaSeta(true);
                b->SetTipoSeta(tsPensamento);
                b->SetEspacamentoSeta(INT32_MAX);
                b->SetEspessura(INT32_MAX);
                b->SetArredondamento(INT32_MIN);
            }},
        LinhaValorExtremo {"PanelAndPageBorderWidthAndRounding",
            [](TPagina& p) {
                // Covers the frame of a panel and the frame of the page's own background in one
                // case. INT32_MIN is a value of its own kind, because its negation does not fit in
                // an int32.
                TQuadrinho* q = p.AdicionaQuadrinho();
                q->SetLargura(300);
                q->SetAltura(200);
                q->SetEspessuraBorda(INT32_MAX);
                q->SetArredondamento(INT32_MIN);
                p.SetEspessuraBordaFundo(INT32_MAX);
            }},
        LinhaValorExtremo {"ArrowPoints",
            [](TPagina& p) {
                // The points lie at opposite extremes, so the arrow's span is 4294967295 in both
                // directions, more than a signed 32-bit width can hold.
                TSeta* s = p.AdicionaSeta();
                s->SetXInicio(INT32_MIN);
                s->SetYInicio(INT32_MAX);
                s->SetXFim(INT32_MAX);
                s->SetYFim(INT32_MIN);
                s->SetEspessura(INT32_MIN);
                s->SetEspacamento(INT32_MAX);
            }},
        LinhaValorExtremo {"ArrowWiderThanAnyBitmap",
            [](TPagina& p) {
                // Moderate coordinates this time: they fit easily in 32 bits, but a box of about
                // 100000 x 50000 would need some 5 thousand million pixels.
                TSeta* s = p.AdicionaSeta();
                s->SetXFim(100000);
                s->SetYFim(50000);
            }},
        LinhaValorExtremo {"TextSizedByHugeSpacings",
            [](TPagina& p) {
                // With automatic size the box is worked out from the text and its spacings, so the
                // extreme values reach the component's width and height. Two lines are needed for
                // the spacing between lines to count.
                TTexto* t = p.AdicionaTexto();
                t->SetTamanhoAutomatico(true);
                t->SetEspacamentoHorizontal(INT32_MAX);
                t->SetEspacamentoVertical(INT32_MAX);
                t->SetEspacamentoLinha(INT32_MAX);
                t->SetTexto({QStringLiteral("um"), QStringLiteral("dois")});
            }}),
    [](const auto& info) { return std::string(info.param.caso); });

// A version 1.1 book whose panel border is 2^29 pixels wide (found by the fuzz target): the later versions'
// reader refuses such a width as damage, so this one does too; were it taken, the book would save and then
// not open again.
TEST_F(HQ, Version11PanelBorderWiderThanAnyPageIsALoadError)
{
    THQ hq;
    EXPECT_THROW(hq.Carrega(QStringLiteral(VH_TEST_DATA "/hq11_borda_quadro_enorme.hq")), EVinhetariumFalhaAoCarregar);
}

// A book made on Windows names its pictures by the paths they had there. Each is still found in the
// picture folder beside the book, by the part of its name after the last '\' or ':', and the book is
// written back with the names it had.
TEST_F(HQ, OldBookWindowsPicturePathsFindTheirPicturesBesideTheBook)
{
    ASSERT_TRUE(QDir().mkpath(Caminho(QStringLiteral("Imagens"))));
    // Writes a 4 x 4 bitmap of one colour (16 equal pixels) into the picture folder. A different
    // colour for each file lets a single pixel tell which picture was found.
    const auto figura = [&](const QString& nome, TColor cor) {
        ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("Imagens/") + nome),
            ArquivoBmp(4, 4, std::vector<TColor>(16, cor))));
    };
    figura(QStringLiteral("capa.bmp"), clRed);
    figura(QStringLiteral("Fundo.bmp"), clLime);
    figura(QStringLiteral("cena.bmp"), clBlue);

    // The name has a full Windows path whose folder does not exist here; just the last part,
    // "capa.bmp", can be found.
    const QByteArray imagem = Base22(BaseDe(10, 10, 40, 40, QStringLiteral("Imagem 1")))
        + Imagem22(QStringLiteral("C:\\Fotos\\capa.bmp"), QString(), 0, 0xFFFFFF);
    // "D:cena.bmp" has a drive letter but no backslash, so the name has to be split at the colon.
    const QByteArray quadrinho = Base22(BaseDe(100, 100, 60, 60, QStringLiteral("Quadrinho 1")))
        + Base22(BaseDe(0, 0, 60, 60, QString())) + Imagem22(QStringLiteral("D:cena.bmp"), QString(), 0, 0xFFFFFF)
        + Base22(BaseDe(0, 0, 60, 60, QString())) + Poligono22(0, 0, 0x000000, 5, 10, DesenhoVazio());
    TPaginaFixa p;
    // Differs from the file "Fundo.bmp" in letter case too, so the search must ignore case, as
    // Windows does.
    p.ImagemFundo = QStringLiteral("C:\\HQ\\Imagens\\FUNDO.BMP");
    p.QuantidadeFilhos = 2;
    p.Filhos = Filho(QStringLiteral("TImagem"), imagem) + Filho(QStringLiteral("TQuadrinho"), quadrinho);
    const QByteArray fixo = Livro22({p});
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("antigo.hq")), fixo));

    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("antigo.hq")));
    ASSERT_EQ(hq.QuantidadePaginas(), 1);
    TPagina* pagina = hq.GetPagina(1);
    auto* foto = static_cast<TImagem*>(pagina->GetFilho(0));
    // The stored name stays as it was read; the search result is used for drawing and must not be
    // written back into the component, or the saved copy would differ.
    EXPECT_EQ(foto->GetArquivo(), QStringLiteral("C:\\Fotos\\capa.bmp"));
    const std::unique_ptr<TBitmap> desenhoFoto = foto->ObtemBitmap(false, false);
    ASSERT_NE(desenhoFoto, nullptr);
    // The centre of the 40 x 40 picture. A picture that was not found could not give this red.
    EXPECT_EQ(desenhoFoto->Pixel(20, 20), clRed);
    const std::unique_ptr<TBitmap> desenhoQuadrinho = pagina->GetFilho(1)->ObtemBitmap(false, false);
    ASSERT_NE(desenhoQuadrinho, nullptr);
    EXPECT_EQ(desenhoQuadrinho->Pixel(30, 30), clBlue);
    const std::unique_ptr<TBitmap> desenhoPagina = pagina->ObtemBitmap(false, false);
    ASSERT_NE(desenhoPagina, nullptr);
    // This point lies outside the picture (10 to 50) and the panel (100 to 160), so it shows the
    // page's background. It also shows that the 4 x 4 picture covers the page beyond its own size.
    EXPECT_EQ(desenhoPagina->Pixel(300, 300), clLime);

    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("copia.hq")));
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("copia.hq"))).toHex(), fixo.toHex());
}
