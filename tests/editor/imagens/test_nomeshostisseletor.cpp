#include "editor/imagens/TfrmSelecionaImagem.h"
#include "kit/imagens/TPreviaImagem.h"
#include "support/NomesHostis.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The image picker on each hostile name: the entry chosen is the name given back, and the picture the
// preview shows is that file's, not a file a wrong reading of the name would reach.

namespace {

QByteArray Figura(QRgb cor)
{
    QImage i(4, 3, QImage::Format_RGB32);
    i.fill(cor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    i.save(&b, "BMP");
    return bytes;
}

class NomesHostisSeletor : public ::testing::TestWithParam<TNomeHostil> {};

TEST_P(NomesHostisSeletor, EscolheEMostraOArquivoDaLista)
{
    const TNomeHostil& n = GetParam();
    QTemporaryDir temp;
    const QByteArray raiz = BytesDeNome(QDir(temp.path()).canonicalPath());
    const QByteArray pasta = raiz + "/Imagens";
    ASSERT_TRUE(QDir().mkpath(NomeDeBytes(pasta)));
    const QByteArray nome = NomeCompleto(n, ".bmp");
    CriaEntrada(n, UneBytes(pasta, nome), Figura(qRgb(255, 0, 0)), raiz + "/fora.bmp");
    if (!n.Isca.isEmpty())
        ASSERT_TRUE(GravaBytes(UneBytes(pasta, n.Isca + ".bmp"), Figura(qRgb(0, 0, 255))));

    TfrmSelecionaImagem s(nullptr);
    s.Inicializa();
    s.CarregaPasta(NomeDeBytes(pasta) + u'/');
    const QString texto = NomeDeBytes(nome);
    const bool listado = !s.lsArquivos->findItems(texto, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty();
    // A FIFO would hold the preview waiting for a writer; a folder is no picture.
    ASSERT_EQ(listado, Regular(n));
    if (!listado)
        return;
    s.SelecionaArquivo(texto);
    EXPECT_EQ(s.ArquivoSelecionado(), texto);
    ASSERT_FALSE(s.prImagem->Imagem().isNull());
    EXPECT_EQ(s.prImagem->Imagem().pixel(0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);

    // A picture queued in the add-pictures window (a full path) is listed by the same name.
    TfrmSelecionaImagem fila(nullptr);
    fila.Inicializa();
    fila.AdicionaArquivosFila({NomeDeBytes(UneBytes(pasta, nome))});
    fila.SelecionaArquivo(texto);
    EXPECT_EQ(fila.ArquivoSelecionado(), texto);
    ASSERT_FALSE(fila.prImagem->Imagem().isNull());
    EXPECT_EQ(fila.prImagem->Imagem().pixel(0, 0) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Casos, NomesHostisSeletor, ::testing::ValuesIn(NomesHostis()),
    [](const ::testing::TestParamInfo<TNomeHostil>& info) { return "n" + std::to_string(info.index); });

} // namespace
