/*
 * Checks the recent-books list, which keeps ten numbered slots in a settings file, sections HQ1 to
 * HQ10, and offers them from the highest slot down. Tests save and delete books through a helper
 * with its own book folder and settings file, then compare slots, list or raw file bytes. A table
 * of step sequences fixes which slot a saved book takes; the later tests cover the stored format,
 * paths, lookups by name, a hand-edited file and one that cannot be written. Steps build on what
 * earlier ones left, so their order matters.
 */
#include "LivrosRecentesTeste.h"
#include "platform/Win1252.h"
#include "support/LimiteGravacao.h"
#include <QDir>
#include <QFileInfo>


namespace {

struct TCasoSequencia {
    const char* descricao;
    // "A" saves a book named A, "X:x1" saves one named X in file x1, and "-B" deletes B's file
    // while its entry stays in the settings.
    std::vector<QString> passos;
    // "X@x2" is the name X stored with file x2, a bare "A" has a file of its own name, and "~A" is
    // a dead slot: the entry remains but its file is gone.
    std::vector<QString> posicoes; // slots 1.. (the rest empty)
    // Highest slot first, dead slots left out: slots "~A", "B" give just "B".
    std::vector<QString> lista;
};

// Both ends are included: Livros("L", 6, 10) gives the five names L6 to L10. The result is empty
// when de is above ate.
std::vector<QString> Livros(const QString& prefixo, int de, int ate)
{
    std::vector<QString> nomes;
    for (int i = de; i <= ate; ++i)
        nomes.push_back(prefixo + QString::number(i));
    return nomes;
}

std::vector<QString> operator+(std::vector<QString> a, const std::vector<QString>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<QString> Invertida(std::vector<QString> v)
{
    std::reverse(v.begin(), v.end());
    return v;
}

// A save walks up from slot 1. A dead or empty slot met first is taken, and a same name further on
// survives. A live slot of the same name met first is removed, later slots move up, and the book
// takes the first free one: A, B, C, then A gives B, C, A. With ten live slots and no match, slot
// 1 is dropped, so L1 to L11 leave L2 to L11. Names compare with case, but without blanks at the
// ends.
const std::vector<TCasoSequencia> CasosSequencia = {
    {"primeiro livro vai para a posicao 1", {"A"}, {"A"}, {"A"}},
    {"regravar A depois de B e C", {"A", "B", "C", "A"}, {"B", "C", "A"}, {"A", "C", "B"}},
    {"dez vivos e um decimo primeiro", Livros("L", 1, 11), Livros("L", 2, 11), Invertida(Livros("L", 2, 11))},
    {"dez vivos e o quinto regravado", Livros("L", 1, 10) + std::vector<QString> {"L5"},
        Livros("L", 1, 4) + Livros("L", 6, 10) + std::vector<QString> {"L5"},
        std::vector<QString> {"L5"} + Invertida(Livros("L", 6, 10)) + Invertida(Livros("L", 1, 4))},
    {"arquivo apagado cede a posicao", {"A", "B", "C", "-B", "D"}, {"A", "D", "C"}, {"C", "D", "A"}},
    {"arquivo apagado fica no arquivo mas nao na lista", {"A", "B", "-A"}, {"~A", "B"}, {"B"}},
    {"dez cheios com um morto no meio", Livros("L", 1, 10) + std::vector<QString> {"-L3", "N"},
        std::vector<QString> {"L1", "L2", "N"} + Livros("L", 4, 10),
        Invertida(Livros("L", 4, 10)) + std::vector<QString> {"N", "L2", "L1"}},
    {"dois livros de mesmo nome: o segundo substitui", {"X:x1", "X:x2"}, {"X@x2"}, {"X@x2"}},
    {"mesmo nome atras de uma posicao morta sobrevive", {"Z", "A", "-Z", "A:a2"}, {"A@a2", "A"}, {"A", "A@a2"}},
    {"nome com letras de outro tamanho e outro livro", {"a", "A"}, {"a", "A"}, {"A", "a"}},
    {"nome com brancos nas pontas acha a propria entrada", {" A :a1", " A :a2"}, {"A@a2"}, {"A@a2"}},
    {"regravar o unico livro", {"A", "A", "A"}, {"A"}, {"A"}},
};

class SequenciaGravacoes : public ::testing::TestWithParam<TCasoSequencia> { };

} // namespace

TEST_P(SequenciaGravacoes, PosicoesEOrdemDaLista)
{
    const TCasoSequencia& caso = GetParam();
    TLivrosRecentesTeste t;
    for (const QString& passo : caso.passos)
        t.Executa(passo);
    std::vector<QString> esperadas = caso.posicoes;
    // The table gives just the leading slots. Vector comparison also checks length, so the rest is
    // padded with empty strings, which the unused slots must equal.
    esperadas.resize(TListaHQs::QuantidadePosicoes);
    EXPECT_EQ(t.Posicoes(), esperadas);
    EXPECT_EQ(t.Listados(), caso.lista);
}

INSTANTIATE_TEST_SUITE_P(LivrosRecentes, SequenciaGravacoes, ::testing::ValuesIn(CasosSequencia));

TEST(LivrosRecentes, ArquivoVazioNaoListaNada)
{
    TLivrosRecentesTeste t;
    EXPECT_TRUE(t.Lista().ListaNomes().isEmpty());
    EXPECT_TRUE(t.Lista().ListaEntradas().empty());
    // Checked after both list calls, so it also shows that reading the list does not create the
    // settings file.
    EXPECT_FALSE(QFile::exists(t.Ini().FileName()));
}

TEST(LivrosRecentes, ChavesGravadasExatamente)
{
    TLivrosRecentesTeste t;
    t.Salva(QStringLiteral("Minha HQ"), QStringLiteral("minha"), QStringLiteral("Fulano"),
        QStringLiteral("Ficção Científica"), 2005);
    const QString esperado = QStringLiteral("[HQ1]\r\nNomeHQ=Minha HQ\r\nAutorHQ=Fulano\r\n"
                                            "GeneroHQ=Ficção Científica\r\nAnoHQ=2005\r\nCaminhoHQ=")
        + t.Arquivo(QStringLiteral("minha")) + QStringLiteral("\r\n");
    // Compared as bytes, which fixes the key order, the CRLF line ends and the encoding: "ç" must
    // be one byte, where UTF-8 would write two. It also shows that a first save writes no section
    // but HQ1.
    EXPECT_EQ(LeArquivoTeste(t.Ini().FileName()), ParaWin1252(esperado));
}

TEST(LivrosRecentes, RemocaoEsvaziaAUltimaPosicao)
{
    // Saving A again moves B up and writes slot 10 empty, year 0, keys in the same order.
    TLivrosRecentesTeste t;
    t.Executa(QStringLiteral("A"));
    t.Executa(QStringLiteral("B"));
    t.Executa(QStringLiteral("A"));
    const QString texto = DeWin1252(LeArquivoTeste(t.Ini().FileName()));
    EXPECT_TRUE(texto.contains(QStringLiteral("[HQ10]\r\nNomeHQ=\r\nAutorHQ=\r\nGeneroHQ=\r\nAnoHQ=0\r\nCaminhoHQ=\r\n")))
        << texto.toStdString();
    // Removing A from slot 1 moved B there from slot 2, which left slot 2 as the first free one
    // for the new A.
    EXPECT_EQ(t.Posicoes()[0], QStringLiteral("B"));
    EXPECT_EQ(t.Posicoes()[1], QStringLiteral("A"));
}

TEST(LivrosRecentes, CaminhoEAPastaDoLivroMaisONomeDoArquivo)
{
    THQ hq;
    hq.SetPasta(QStringLiteral("/livros"));
    // The book's file is a file of this system: ':' and '\' are letters of its name.
    hq.SetNomeArquivo(QStringLiteral("C:\\antigos\\capa.hq"));
    EXPECT_EQ(TListaHQs::CaminhoHQ(hq), QStringLiteral("/livros/C:\\antigos\\capa.hq"));
    // Only the part after the last '/' is kept, so a folder inside the file name cannot lead out
    // of the book's folder.
    hq.SetNomeArquivo(QStringLiteral("/outra/pasta/capa.hq"));
    EXPECT_EQ(TListaHQs::CaminhoHQ(hq), QStringLiteral("/livros/capa.hq"));
    // A folder that already ends in '/' must not produce a double one.
    hq.SetPasta(QStringLiteral("/livros/"));
    hq.SetNomeArquivo(QStringLiteral("capa.hq"));
    EXPECT_EQ(TListaHQs::CaminhoHQ(hq), QStringLiteral("/livros/capa.hq"));
}

TEST(LivrosRecentes, ValoresPorNomeDaPrimeiraPosicaoNaoVazia)
{
    TLivrosRecentesTeste t;
    t.Salva(QStringLiteral("Z"), QStringLiteral("Z"));
    t.Salva(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Velho"), QStringLiteral("Humor"), 1999);
    // Kills slot 1 ahead of the old A in slot 2. The next save stops at the dead slot before it
    // meets that A, which is how two entries of one name come to exist.
    t.Executa(QStringLiteral("-Z"));
    t.Salva(QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("Novo"), QStringLiteral("Terror"), 0);
    // Slot 1 holds the new A, slot 2 the old one: the lookups by name see slot 1 only.
    TListaHQs& l = t.Lista();
    EXPECT_EQ(l.GetCaminhoHQ(QStringLiteral("A")), t.Arquivo(QStringLiteral("a2")));
    EXPECT_EQ(l.GetAutorHQ(QStringLiteral("A")), QStringLiteral("Novo"));
    EXPECT_EQ(l.GetGeneroHQ(QStringLiteral("A")), QStringLiteral("Terror"));
    EXPECT_EQ(l.GetAnoHQ(QStringLiteral("A")), QStringLiteral("0"));
    // Lookups are case-sensitive, and an unmatched name gives an empty string rather than an
    // error.
    EXPECT_EQ(l.GetCaminhoHQ(QStringLiteral("a")), QString());
    EXPECT_EQ(l.GetCaminhoHQ(QStringLiteral("Nenhum")), QString());
    // The entries keep their own slots.
    const std::vector<TEntradaHQ> entradas = l.ListaEntradas();
    // Fatal on a wrong size, because the entries are indexed below. They come highest slot first,
    // so index 0 is slot 2 with the old A.
    ASSERT_EQ(entradas.size(), 2u);
    EXPECT_EQ(entradas[0].Posicao, 2);
    EXPECT_EQ(entradas[0].Autor, QStringLiteral("Velho"));
    EXPECT_EQ(entradas[0].Ano, QStringLiteral("1999"));
    EXPECT_EQ(entradas[1].Posicao, 1);
    EXPECT_EQ(entradas[1].Caminho, t.Arquivo(QStringLiteral("a2")));
}

TEST(LivrosRecentes, ArquivoEditadoAMao)
{
    // A name without a path is an empty slot; a folder is not a book file; a damaged year is kept as
    // text for showing and read as 0 when the entry moves.
    TLivrosRecentesTeste t;
    // The content is no real book: an entry is listed because its file exists, without the file
    // being read as a book.
    ASSERT_TRUE(GravaArquivoTeste(t.Arquivo(QStringLiteral("B")), "hq"));
    ASSERT_TRUE(QDir(t.Pasta()).mkdir(QStringLiteral("pasta.hq")));
    const QByteArray ini = "[HQ1]\r\nNomeHQ=Sem caminho\r\n"
                           "[hq2]\r\nnomehq=Pasta\r\ncaminhohq="
        + t.Arquivo(QStringLiteral("pasta")).toUtf8()
        + "\r\n"
          "[HQ3]\r\nNomeHQ=B\r\nAnoHQ=xyz\r\nCaminhoHQ="
        + t.Arquivo(QStringLiteral("B")).toUtf8() + "\r\n";
    ASSERT_TRUE(GravaArquivoTeste(t.Ini().FileName(), ini));
    EXPECT_EQ(t.Lista().ListaNomes(), QStringList {QStringLiteral("B")});
    EXPECT_EQ(t.Lista().ListaEntradas()[0].Ano, QStringLiteral("xyz"));
    EXPECT_EQ(t.Lista().GetCaminhoHQ(QStringLiteral("Sem caminho")), QString());

    t.Executa(QStringLiteral("N")); // takes empty slot 1
    t.Executa(QStringLiteral("-N"));
    t.Executa(QStringLiteral("M")); // takes dead slot 1 again
    EXPECT_EQ(t.Posicoes()[0], QStringLiteral("M"));
    t.Executa(QStringLiteral("M")); // slot 1 is M: removed, the rest move up, M goes to the dead folder slot
    // Before the last save the slots were M, the folder, B. Removing M leaves the folder in 1 and
    // B in 2; M then overwrites the dead folder slot, and B's year was rewritten on its way from 3
    // to 2.
    EXPECT_EQ(t.Posicoes()[0], QStringLiteral("M"));
    EXPECT_EQ(t.Posicoes()[1], QStringLiteral("B"));
    EXPECT_EQ(t.Ini().ReadString(QStringLiteral("HQ2"), QStringLiteral("AnoHQ"), QString()), QStringLiteral("0"));
}

TEST(LivrosRecentes, FalhaAoGravarEngolidaSemLaco)
{
    // A settings file that can be read but not written: recording a book of a listed name removes that
    // entry, which fails, and must not find the same entry again for ever.
    TLivrosRecentesTeste t;
    t.Executa(QStringLiteral("A"));
    t.Executa(QStringLiteral("B"));
    const QByteArray antes = LeArquivoTeste(t.Ini().FileName());
    THQ hq;
    hq.SetPasta(t.Pasta());
    // This file exists from the first step, so slot 1 stays live and the save of "A" has to go
    // through the removal instead of reusing a dead slot.
    hq.SetNomeArquivo(QStringLiteral("A.hq"));
    {
        // The block ends the limit's lifetime before the file is read back for the comparison.
        const TLimiteGravacao limite(16);
        // "A" fails while removing a listed entry; "Novo" matches none and fails while writing a
        // free slot.
        for (const char* nome : {"A", "Novo"}) {
            hq.SetNome(QString::fromUtf8(nome));
            EXPECT_NO_THROW(t.Lista().AdicionaHQ(hq));
        }
    }
    EXPECT_EQ(LeArquivoTeste(t.Ini().FileName()), antes);
}
