// A small command-line helper for scripts that run the real program (the smoke run): it makes a book
// file with a number of pages, or tells how many pages a book file has.
//   vh_livro cria <arquivo.hq> <páginas> <título>
//   vh_livro conta <arquivo.hq>
#include "platform/ExcecoesPlataforma.h"
#include "model/livro/THQ.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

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
    std::fprintf(stderr, "uso: vh_livro cria <arquivo.hq> <paginas> <titulo> | vh_livro conta <arquivo.hq>\n");
    return 2;
}
