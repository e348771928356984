// Loads arbitrary bytes as a book file. A load either succeeds or raises one of the book file errors;
// a book that loaded must save, and what it saved must load and save again to the same bytes.
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/livro/THQ.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* Pasta = nullptr;

QString Caminho(const QString& nome)
{
    return Pasta->filePath(nome);
}

bool Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves the book as `nome` in the work folder and gives the bytes written.
QByteArray Salva(THQ& hq, const QString& nome)
{
    hq.SetPasta(Pasta->path());
    hq.SetNomeArquivo(nome);
    if (!hq.Salva())
        std::abort();
    return Le(Caminho(nome));
}

} // namespace

// Looking up an unknown font face fills fontconfig's caches, which live until the process ends and are
// then reported as leaks; they are the library's, not the reader's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    static QTemporaryDir pasta;
    Pasta = &pasta;
    // A page file for the page entries of version 1.0 books that name it.
    QDir(pasta.path()).mkdir(QStringLiteral("Paginas"));
    QByteArray pagina(256 + 288, '\0');
    const QByteArray cabecalho("Vinhetarium ver 1.0 - Arquivo de Pagina");
    pagina[0] = char(cabecalho.size());
    pagina.replace(1, cabecalho.size(), cabecalho);
    Grava(pasta.filePath(QStringLiteral("Paginas/p1.pag")), pagina);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString entrada = Caminho(QStringLiteral("entrada.hq"));
    if (!Grava(entrada, QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho))))
        return 0;
    THQ hq;
    try {
        hq.Carrega(entrada);
    } catch (const EVinhetariumArquivo&) {
        return 0; // the only errors a load may raise
    }
    const QByteArray primeira = Salva(hq, QStringLiteral("primeira.hq"));
    THQ relida;
    relida.Carrega(Caminho(QStringLiteral("primeira.hq")));
    if (Salva(relida, QStringLiteral("segunda.hq")) != primeira)
        std::abort(); // what was written must read back the same
    return 0;
}
