#pragma once
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/Ocorrencias.h"
#include "model/livro/THQ.h"
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The book every load, save, start-up, viewer, print and export figure is measured on: 200 pages of 30
// components (panels, pictures, texts, arrows and balloons), named "grande.hq" in `pasta`, with the two
// pictures its panels and picture components show written as 1200 x 900 JPEG files into the book's
// picture folder ("Imagens" beside the book), where the book looks them up once saved and opened again.
// Not saved here.
constexpr int PaginasLivroGrande = 200;
constexpr int ComponentesPorPaginaLivroGrande = 30;

inline QString PastaImagensLivroGrande(const QString& pasta)
{
    return QDir(pasta).filePath(QStringLiteral("Imagens"));
}

// For the figures that never render the book (loading and saving it): its two pictures are on the disk,
// or the figure fails, since the book it measures is not the one described above.
inline bool ConfereFigurasLivroGrande(benchmark::State& estado, const QString& pasta)
{
    for (const char* nome : {"cena.jpg", "foto.jpg"}) {
        const QString arquivo = QDir(PastaImagensLivroGrande(pasta)).filePath(QLatin1String(nome));
        if (!QFileInfo(arquivo).isFile()) {
            FalhaFigura(estado, "the book misses its picture " + arquivo.toStdString());
            return false;
        }
    }
    return true;
}

inline void PreencheLivroGrande(THQ& hq, const QString& pasta)
{
    // A figure measured on empty panels says nothing: the pictures are on the disk before any page.
    const QString imagens = PastaImagensLivroGrande(pasta);
    QDir().mkpath(imagens);
    SalvaImagem(QDir(imagens).filePath(QStringLiteral("cena.jpg")), *FiguraBench(1200, 900, 1), exJPEG);
    SalvaImagem(QDir(imagens).filePath(QStringLiteral("foto.jpg")), *FiguraBench(1200, 900, 2), exJPEG);
    hq.SetNome(QStringLiteral("Medição"));
    hq.SetPasta(pasta);
    hq.SetNomeArquivo(QStringLiteral("grande.hq"));
    // Each page copies the template's picture folder and hands it to the pictures added to it, as an
    // opened book does with its own folder.
    hq.GetModelo()->SetPastaPadrao(imagens + QLatin1Char('/'));
    const QStringList linhas = {QStringLiteral("Uma fala de balão"), QStringLiteral("em duas linhas")};
    for (int p = 0; p < PaginasLivroGrande; ++p) {
        TPagina* pagina = hq.NovaPagina();
        pagina->SetLargura(800);
        pagina->SetAltura(1100);
        for (int c = 0; c < ComponentesPorPaginaLivroGrande; ++c) {
            TComponentePagina* componente = nullptr;
            switch (c % 5) {
            case 0: {
                TQuadrinho* q = pagina->AdicionaQuadrinho();
                q->SetImagem(QStringLiteral("cena.jpg"));
                componente = q;
                break;
            }
            case 1: {
                TImagem* i = pagina->AdicionaImagem();
                i->SetArquivo(QStringLiteral("foto.jpg"));
                componente = i;
                break;
            }
            case 2: {
                TTexto* t = pagina->AdicionaTexto();
                t->SetTexto(linhas);
                componente = t;
                break;
            }
            case 3:
                componente = pagina->AdicionaSeta();
                break;
            default: {
                TBalao* b = pagina->AdicionaBalao();
                b->SetTexto(linhas);
                componente = b;
                break;
            }
            }
            componente->SetEsquerda((c % 6) * 120);
            componente->SetTopo((c / 6) * 200);
            componente->SetLargura(110);
            componente->SetAltura(180);
        }
    }
}

// The book saved once per run in a temporary folder, for the figures that load or open it.
struct TLivroGrandeSalvo {
    QTemporaryDir Pasta;
    QString Arquivo() const { return Pasta.filePath(QStringLiteral("grande.hq")); }
    TLivroGrandeSalvo()
    {
        THQ hq;
        PreencheLivroGrande(hq, Pasta.path());
        hq.Salva();
    }
};

inline TLivroGrandeSalvo& LivroGrandeSalvo()
{
    static TLivroGrandeSalvo livro;
    return livro;
}
