#include "editor/livros/TConteudoAbrirHQ.h"
#include "editor/livros/TListaHQs.h"
#include "editor/livros/TfrmAbrirHQ.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/livro/THQ.h"
#include "platform/IniFile.h"
#include "support/NomesHostis.h"
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// A book file of each hostile name, reached as a user reaches it: picked in the book-file browser,
// opened, saved again and then offered by the recent-books list. The book read and written is the one
// chosen; a decoy a wrong reading of the name would reach stays as it was.

namespace {

QByteArray LivroIntitulado(const QString& titulo, const QString& pasta)
{
    THQ hq;
    hq.SetNome(titulo);
    hq.SetPasta(pasta);
    hq.SetNomeArquivo(QStringLiteral("modelo.hq"));
    EXPECT_TRUE(hq.Salva());
    return LeBytes(BytesDeNome(pasta + QStringLiteral("/modelo.hq"))).value_or(QByteArray());
}

class NomesHostisLivros : public ::testing::TestWithParam<TNomeHostil> {};

TEST_P(NomesHostisLivros, AbreSalvaELembraOLivroEscolhido)
{
    const TNomeHostil& n = GetParam();
    QTemporaryDir temp;
    const QString raiz = QDir(temp.path()).canonicalPath();
    ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("/modelos")));
    ASSERT_TRUE(QDir().mkpath(raiz + QStringLiteral("/livros")));
    const QByteArray escolhido = LivroIntitulado(QStringLiteral("Escolhido"), raiz + QStringLiteral("/modelos"));
    const QByteArray isca = LivroIntitulado(QStringLiteral("Isca"), raiz + QStringLiteral("/modelos"));
    ASSERT_FALSE(escolhido.isEmpty());
    const QByteArray pasta = BytesDeNome(raiz) + "/livros";
    const QByteArray nome = NomeCompleto(n, ".hq");
    CriaEntrada(n, UneBytes(pasta, nome), escolhido, BytesDeNome(raiz) + "/fora.hq");
    const QByteArray caminhoIsca = n.Isca.isEmpty() ? QByteArray() : UneBytes(pasta, n.Isca + ".hq");
    if (!caminhoIsca.isEmpty())
        ASSERT_TRUE(GravaBytes(caminhoIsca, isca));

    // The browser: the row of that name, clicked, then OK.
    TfrmAbrirHQ janela(NomeDeBytes(pasta));
    janela.DefineExecutor([&](QDialog& d) {
        d.show();
        QListWidget* lista = janela.Conteudo()->FileListBox1;
        const QList<QListWidgetItem*> achados = lista->findItems(NomeDeBytes(nome), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!achados.isEmpty()) {
            lista->scrollToItem(achados.first());
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(achados.first()).center());
            QTest::mouseClick(janela.btOk, Qt::LeftButton);
        }
        if (d.isVisible())
            d.reject();
        return d.result();
    });
    const bool escolheu = janela.Executa();
    // A folder is not a book file; a FIFO is listed as the file it is, and refused when opened.
    ASSERT_EQ(escolheu, n.Tipo != TTipoHostil::Pasta);
    if (!escolheu)
        return;
    const QString caminho = janela.ArquivoHQ();
    EXPECT_EQ(BytesDeNome(caminho), UneBytes(pasta, nome));

    THQ hq;
    bool falhou = false;
    SemEsperarFila(UneBytes(pasta, nome), [&] {
        try {
            hq.Carrega(caminho);
        } catch (const EVinhetariumFalhaAoCarregar&) {
            falhou = true;
        }
    });
    if (n.Tipo == TTipoHostil::Fila) {
        EXPECT_TRUE(falhou);
        EXPECT_EQ(TipoEm(UneBytes(pasta, nome)), mode_t(S_IFIFO));
        return;
    }
    ASSERT_FALSE(falhou);
    EXPECT_EQ(hq.GetNome(), QStringLiteral("Escolhido"));
    // The book's folders are beside its file.
    EXPECT_EQ(hq.GetPasta(), NomeDeBytes(pasta) + u'/');
    EXPECT_TRUE(hq.GetPastaImagens().startsWith(NomeDeBytes(pasta) + QStringLiteral("/Imagens"))) << hq.GetPastaImagens().toStdString();

    hq.SetNome(QStringLiteral("Mudado"));
    ASSERT_TRUE(hq.Salva());
    THQ relido;
    relido.Carrega(caminho);
    EXPECT_EQ(relido.GetNome(), QStringLiteral("Mudado"));
    if (!caminhoIsca.isEmpty())
        EXPECT_EQ(LeBytes(caminhoIsca), isca);

    // The recent-books list offers that file or none: never another one.
    TIniFile ini(raiz + QStringLiteral("/vinhetarium.ini"));
    TListaHQs lista(ini);
    lista.AdicionaHQ(hq);
    const std::vector<TEntradaHQ> entradas = lista.ListaEntradas();
    for (const TEntradaHQ& e : entradas)
        EXPECT_EQ(BytesDeNome(e.Caminho), UneBytes(pasta, nome));
    const bool guardavel = !nome.contains('\n') && NomeDeBytes(nome).toUtf8() == nome;
    EXPECT_EQ(entradas.size(), guardavel ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, NomesHostisLivros, ::testing::ValuesIn(NomesHostis()),
    [](const ::testing::TestParamInfo<TNomeHostil>& info) { return "n" + std::to_string(info.index); });

} // namespace
