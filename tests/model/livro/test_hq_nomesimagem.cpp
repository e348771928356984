/*
 * Saves books whose pictures, panels, backgrounds or folders carry awkward names, and checks both
 * outcomes. The first test pairs each place with each refused name: it saves a plain book, puts
 * the name in, and expects the next save to fail, leave the file's bytes alone and give a reason
 * that says where the name is. It then puts in a name that fits and expects the same book to save.
 * The second test writes names that fit and reads them back through a new THQ.
 */
#include "model/comum/NomesImagem.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/livro/THQ.h"
#include "platform/Arquivos.h"
#include "platform/Win1252.h"
#include "support/ArquivosTeste.h"
#include <functional>
#include <gtest/gtest.h>

// A book is saved with each picture's name as it is, or not at all: a name the file would change is
// never written, and the book on disk stays as it was.

namespace {

class HQNomesImagem : public TPastaTeste {
protected:
    bool SalvaComo(THQ& hq, const QString& nome)
    {
        // The folder and file name stay set on the book, so a test can later call Salva alone and
        // reach the same file.
        hq.SetPasta(Pasta());
        hq.SetNomeArquivo(nome);
        return hq.Salva();
    }
};

struct CasoLugar {
    const char* Caso;
    std::function<void(THQ&, const QString&)> Poe; // puts the name where the case says
    QString Onde;
};

// The page's first child of that class, made when there is none yet.
template <typename T> T* PrimeiroFilho(TPagina& p, T* (TPagina::*adiciona)())
{
    for (int i = 0; i < p.QuantidadeFilhos(); ++i)
        if (auto* f = dynamic_cast<T*>(p.GetFilho(i)))
            return f;
    // Reusing a child matters when a case sets a second name: a new child each time would leave
    // the refused name in the first one, and the save would go on failing.
    return (p.*adiciona)();
}

std::vector<CasoLugar> Lugares()
{
    return {
        {"imagem",
            [](THQ& hq, const QString& n) { PrimeiroFilho(*hq.GetPagina(2), &TPagina::AdicionaImagem)->SetArquivo(n); },
            QStringLiteral("página 2, imagem \"Imagem 1\"")},
        {"quadrinho",
            [](THQ& hq, const QString& n) {
                PrimeiroFilho(*hq.GetPagina(1), &TPagina::AdicionaQuadrinho)->SetImagem(n);
            },
            QStringLiteral("página 1, quadrinho \"Quadrinho 1\"")},
        {"fundo", [](THQ& hq, const QString& n) { hq.GetPagina(2)->SetImagemFundo(n); },
            QStringLiteral("página 2, imagem de fundo")},
        {"modelo", [](THQ& hq, const QString& n) { hq.GetModelo()->SetImagemFundo(n); },
            QStringLiteral("modelo de página, imagem de fundo")},
        {"pasta_da_imagem",
            [](THQ& hq, const QString& n) {
                TImagem* i = PrimeiroFilho(*hq.GetPagina(1), &TPagina::AdicionaImagem);
                // The file name fits here, so only the folder can make the save fail. With the
                // 256-character name the folder is 7 + 256 + 1 = 264 characters long.
                i->SetArquivo(QStringLiteral("capa.jpg"));
                i->SetPastaImagem(QStringLiteral("/fotos/") + n + u'/');
            },
            QStringLiteral("página 1, imagem \"Imagem 1\"")},
    };
}

std::vector<std::pair<const char*, QString>> NomesRecusados()
{
    // The last name is 252 + 4 = 256 characters, one more than a one-byte length can count; the
    // other test saves one of 251 + 4 = 255.
    return {
        {"bytes_fora_do_utf8", NomeDeBytes("foto\xE9\xFF.jpg")},
        {"fora_do_windows_1252", QStringLiteral("foto日本.jpg")},
        {"256_caracteres", QString(252, u'x') + QStringLiteral(".jpg")},
    };
}

} // namespace

TEST_F(HQNomesImagem, NomeQueOArquivoTrocariaFalhaOSalvarEGuardaOLivroAntigo)
{
    for (const CasoLugar& lugar : Lugares()) {
        for (const auto& [caso, nome] : NomesRecusados()) {
            SCOPED_TRACE(std::string(lugar.Caso) + " " + caso);
            THQ hq;
            hq.NovaPagina();
            hq.NovaPagina();
            ASSERT_TRUE(SalvaComo(hq, QStringLiteral("livro.hq")));
            const QByteArray antes = LeArquivoTeste(Caminho(QStringLiteral("livro.hq")));

            lugar.Poe(hq, nome);
            ASSERT_TRUE(hq.GetModificado());
            EXPECT_FALSE(hq.Salva());
            EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("livro.hq"))), antes);
            EXPECT_TRUE(hq.GetModificado());
            const QString motivo = hq.GetMotivoFalhaSalvar();
            EXPECT_TRUE(motivo.contains(lugar.Onde)) << qPrintable(motivo);
            EXPECT_TRUE(motivo.contains(NomeImagemParaMensagem(nome))) << qPrintable(motivo);
            EXPECT_FALSE(motivo.contains(u'?')) << qPrintable(motivo);

            // Once the name is one the file holds, the book is saved and the reason is gone.
            lugar.Poe(hq, QStringLiteral("capa:01"));
            EXPECT_TRUE(hq.Salva());
            EXPECT_TRUE(hq.GetMotivoFalhaSalvar().isEmpty());
        }
    }
}

TEST_F(HQNomesImagem, NomeQueOArquivoGuardaVoltaIgual)
{
    const QString nomes[] = {
        QStringLiteral("capa:01.jpg"),
        QStringLiteral("a\\b.jpg"),
        QStringLiteral("C:\\Fotos\\capa.jpg"),
        QStringLiteral("ação € ÿ.jpg"),
        QString(251, u'x') + QStringLiteral(".jpg"),
    };
    for (const QString& nome : nomes) {
        SCOPED_TRACE(qPrintable(nome));
        THQ hq;
        TPagina* p = hq.NovaPagina();
        p->AdicionaImagem()->SetArquivo(nome);
        p->AdicionaQuadrinho()->SetImagem(nome);
        p->SetImagemFundo(nome);
        ASSERT_TRUE(SalvaComo(hq, QStringLiteral("livro.hq")));
        // A name is stored as a length byte and then one Windows-1252 byte for each character:
        // "ação € ÿ.jpg" gives a 12 and 12 bytes. Finding this once does not tell which of the
        // three places wrote it, so each is read back below.
        const QByteArray campo = char(nome.size()) + ParaWin1252(nome);
        EXPECT_TRUE(LeArquivoTeste(Caminho(QStringLiteral("livro.hq"))).contains(campo));
        THQ relido;
        relido.Carrega(Caminho(QStringLiteral("livro.hq")));
        TPagina* r = relido.GetPagina(1);
        // The casts rely on the children coming back in the order they were added, picture first.
        EXPECT_EQ(static_cast<TImagem*>(r->GetFilho(0))->GetArquivo(), nome);
        EXPECT_EQ(static_cast<TQuadrinho*>(r->GetFilho(1))->GetImagem(), nome);
        EXPECT_EQ(r->GetImagemFundo(), nome);
    }
}
