#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/exportacao/NomesExportacao.h"
#include "support/LimiteGravacao.h"
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

QStringList TudoNaPasta(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

struct ArquivosExportados : ::testing::Test {
    QTemporaryDir raiz;
    QString pasta = raiz.filePath(QStringLiteral("saida"));
    QString vitima = raiz.filePath(QStringLiteral("vitima.txt"));
    TOpcoesImagem opcoes;
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Livro"), {"Capa", "Fim"});

    ArquivosExportados()
    {
        QDir().mkpath(pasta);
        QFile f(vitima);
        if (f.open(QIODevice::WriteOnly))
            f.write("intocado");
    }
    TResultadoExportacao Exporta() { return ExportaImagens(PaginasExportadas(*hq, epTodas, 0, 0, {}), hq->GetNome(), opcoes, pasta, nullptr); }
    QString Caminho(const QString& nome) const { return QDir(pasta).filePath(nome); }
};

// A disk that fills up: each picture that could not be written whole is listed with the reason, and no
// piece of it is left.
TEST_F(ArquivosExportados, DiscoCheioListaCadaFiguraComOMotivo)
{
    for (int formato : {exBitmap, exJPEG}) {
        opcoes.Formato = formato;
        const QString ext = ExtensaoFormato(formato);
        TResultadoExportacao r;
        {
            TLimiteGravacao limite(64);
            r = Exporta();
        }
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Falhas, QStringList({Caminho("Capa" + ext), Caminho("Fim" + ext)}));
        EXPECT_EQ(r.Motivos, QStringList({"o arquivo excede o tamanho máximo permitido", "o arquivo excede o tamanho máximo permitido"}));
        EXPECT_EQ(LinhasFalhas(r).first(), Caminho("Capa" + ext) + " (o arquivo excede o tamanho máximo permitido)");
        EXPECT_EQ(TudoNaPasta(pasta), QStringList());
    }
}

enum class Obstaculo { Link, LinkQuebrado, Fila, Pasta };

struct CasoObstaculo {
    Obstaculo tipo;
    bool escrita;
};

class ObstaculoNaFigura : public ArquivosExportados, public ::testing::WithParamInterface<CasoObstaculo> {};

// Something already in the folder under a picture's name: a link is replaced by the picture, never
// written through (the file it points to stays as it was); a FIFO is replaced without hanging; a folder
// makes the page a failure with the reason.
TEST_P(ObstaculoNaFigura, NadaForaDaPastaMuda)
{
    const QString capa = Caminho(QStringLiteral("Capa.jpg"));
    switch (GetParam().tipo) {
    case Obstaculo::Link: ASSERT_TRUE(QFile::link(QStringLiteral("../vitima.txt"), capa)); break;
    case Obstaculo::LinkQuebrado: ASSERT_TRUE(QFile::link(raiz.filePath(QStringLiteral("nova.txt")), capa)); break;
    case Obstaculo::Fila: ASSERT_EQ(mkfifo(QFile::encodeName(capa).constData(), 0600), 0); break;
    case Obstaculo::Pasta: ASSERT_TRUE(QDir().mkpath(capa)); break;
    }
    const TResultadoExportacao r = Exporta();
    EXPECT_EQ(r.Sucesso, GetParam().escrita);
    if (GetParam().escrita) {
        EXPECT_FALSE(QFileInfo(capa).isSymLink());
        EXPECT_EQ(QImage(capa).size(), QSize(40, 30));
    } else {
        EXPECT_EQ(LinhasFalhas(r), QStringList({capa + " (há uma pasta com esse nome)"}));
    }
    EXPECT_EQ(LeArquivo(vitima), QByteArray("intocado"));
    EXPECT_EQ(TudoNaPasta(raiz.path()), QStringList({"saida", "vitima.txt"}));
    EXPECT_EQ(TudoNaPasta(pasta), QStringList({"Capa.jpg", "Fim.jpg"}));
}

INSTANTIATE_TEST_SUITE_P(Tabela, ObstaculoNaFigura,
    ::testing::Values(CasoObstaculo {Obstaculo::Link, true}, CasoObstaculo {Obstaculo::LinkQuebrado, true},
        CasoObstaculo {Obstaculo::Fila, true}, CasoObstaculo {Obstaculo::Pasta, false}));

struct CasoNome {
    const char* descricao;
    QString pagina;
    QString arquivo; // the picture written; empty: the page is a failure
    const char* motivo;
};

class NomeHostil : public ArquivosExportados, public ::testing::WithParamInterface<CasoNome> {};

// Page names from a book are cut to their name part and made whole file names, never cut short by the
// system, never leaving the folder; a name no file can have is a failure that says why.
TEST_P(NomeHostil, ArquivoCertoNaPastaCerta)
{
    const CasoNome& c = GetParam();
    hq->GetPagina(1)->SetNome(c.pagina);
    const TResultadoExportacao r = ExportaImagens({hq->GetPagina(1)}, hq->GetNome(), opcoes, pasta, nullptr);
    if (c.arquivo.isEmpty()) {
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Motivos, QStringList({QString::fromUtf8(c.motivo)}));
        EXPECT_EQ(TudoNaPasta(pasta), QStringList());
    } else {
        EXPECT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
        EXPECT_EQ(TudoNaPasta(pasta), QStringList({c.arquivo}));
        EXPECT_EQ(QImage(Caminho(c.arquivo)).size(), QSize(40, 30));
    }
    EXPECT_EQ(TudoNaPasta(raiz.path()), QStringList({"saida", "vitima.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Tabela, NomeHostil,
    ::testing::Values(CasoNome {"dois_pontos", "a:b", "b.jpg", ""}, CasoNome {"barra_invertida", "a\\b", "b.jpg", ""},
        CasoNome {"barras", "../../fuga", "fuga.jpg", ""}, CasoNome {"nul", QString::fromUtf16(u"a\u0000b", 3), "a_b.jpg", ""},
        CasoNome {"quebra_de_linha", "a\nb\r", "a_b_.jpg", ""}, CasoNome {"hifen", "-rf", "-rf.jpg", ""},
        CasoNome {"cerquilha", "Nº #1", "Nº #1.jpg", ""}, CasoNome {"porcento", "Cap %41", "Cap %41.jpg", ""},
        CasoNome {"e_comercial", "A & B", "A & B.jpg", ""}, CasoNome {"acentos", "Ação – Épico", "Ação – Épico.jpg", ""},
        CasoNome {"ponto_ponto", "..", "", "o nome não serve para um arquivo"},
        CasoNome {"longo_demais", QString(255, u'a'), "", "o nome é longo demais"},
        CasoNome {"longo_em_bytes", QString(126, u'ç'), "", "o nome é longo demais"},
        CasoNome {"no_limite", QString(251, u'a'), QString(251, u'a') + ".jpg", ""}),
    [](const ::testing::TestParamInfo<CasoNome>& info) { return std::string(info.param.descricao); });

} // namespace
