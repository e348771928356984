// A small command-line helper for scripts that run the real program (the smoke run, the window census):
// it makes a book file with a number of pages, makes the census's book, or tells how many pages a book
// file has. The census's book has a first page holding a panel, a picture (a small JPEG in the book's
// picture folder), a balloon with a custom outline (a rectangle and a curve, for the outline editor's
// element dialogs) and a text, each large enough to be double-clicked; its second page holds a picture
// whose file is missing, so showing it reports a load error.
//   vh_livro cria <arquivo.hq> <páginas> <título>
//   vh_livro amostra <arquivo.hq> <título>
//   vh_livro conta <arquivo.hq>
#include "platform/ExcecoesPlataforma.h"
#include "platform/Jpeg.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/desenhos/TListaElementos.h"
#include "model/livro/THQ.h"
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

template <class C> C* Posiciona(C* componente, const char* nome, int esquerda, int topo, int largura, int altura)
{
    componente->SetNome(QString::fromLatin1(nome));
    componente->SetEsquerda(esquerda);
    componente->SetTopo(topo);
    componente->SetLargura(largura);
    componente->SetAltura(altura);
    return componente;
}

// The places are page pixels inside the margins; the census double-clicks their centres.
bool CriaAmostra(const QFileInfo& arquivo, const QString& titulo)
{
    const QDir pasta = arquivo.absoluteDir();
    if (!pasta.mkpath(QStringLiteral("Imagens")))
        return false;
    QImage foto(24, 16, QImage::Format_RGB32);
    foto.fill(QColor(40, 90, 200));
    QPainter pintor(&foto);
    pintor.fillRect(6, 4, 12, 8, QColor(250, 220, 40));
    pintor.end();
    GravaJpeg(pasta.filePath(QStringLiteral("Imagens/foto.jpg")), foto);

    THQ hq;
    hq.SetPasta(arquivo.absolutePath());
    hq.SetNomeArquivo(arquivo.fileName());
    hq.SetNome(titulo);
    hq.SetAutor(QStringLiteral("Ana"));
    TPagina* p = hq.NovaPagina();
    p->SetPastaPadrao(pasta.filePath(QStringLiteral("Imagens")));
    Posiciona(p->AdicionaQuadrinho(), "quadro", 10, 10, 170, 160);
    Posiciona(p->AdicionaImagem(), "foto", 210, 10, 160, 160)->SetArquivo(QStringLiteral("foto.jpg"));
    TBalao* balao = Posiciona(p->AdicionaBalao(), "balao", 10, 210, 170, 110);
    balao->SetTexto({QStringLiteral("Olá!")});
    balao->SetFormato(fpPersonalizado);
    // In percent of the drawing box.
    TListaElementos& desenho = balao->GetPoligonoPersonalizado();
    desenho.AdicionaRetangulo(10, 10, 45, 45);
    desenho.AdicionaCurva(55, 10, 90, 20, 60, 45, 90, 40);
    desenho.AdicionaRegiaoTexto(30, 60, 70, 90);
    Posiciona(p->AdicionaTexto(), "texto", 210, 220, 160, 80)->SetTexto({QStringLiteral("Era uma vez")});
    TPagina* segunda = hq.NovaPagina();
    segunda->SetPastaPadrao(pasta.filePath(QStringLiteral("Imagens")));
    Posiciona(segunda->AdicionaImagem(), "ausente", 10, 10, 100, 100)->SetArquivo(QStringLiteral("ausente.jpg"));
    return hq.Salva();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args[1] == QLatin1String("cria")) {
            bool ok = false;
            const int paginas = args[3].toInt(&ok);
            if (!ok || paginas < 0 || paginas > 1000)
                return 2;
            const QFileInfo arquivo(args[2]);
            THQ hq;
            hq.SetPasta(arquivo.absolutePath());
            hq.SetNomeArquivo(arquivo.fileName());
            hq.SetNome(args[4]);
            for (int i = 0; i < paginas; ++i)
                hq.NovaPagina();
            return hq.Salva() ? 0 : 1;
        }
        if (args.size() == 4 && args[1] == QLatin1String("amostra"))
            return CriaAmostra(QFileInfo(args[2]), args[3]) ? 0 : 1;
        if (args.size() == 3 && args[1] == QLatin1String("conta")) {
            THQ hq;
            hq.Carrega(args[2]);
            std::printf("%d\n", hq.QuantidadePaginas());
            return 0;
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
    std::fprintf(stderr, "uso: vh_livro cria <arquivo.hq> <paginas> <titulo> | vh_livro amostra <arquivo.hq> <titulo> | "
                         "vh_livro conta <arquivo.hq>\n");
    return 2;
}
