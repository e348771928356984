#pragma once
#include "platform/Arquivos.h"
#include <QByteArray>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Names a user may meet in a folder that a careless program would turn into another file, or that
// would make it wait: separators of other systems, a line break, a leading '-', the longest name,
// bytes that are not UTF-8, a link to a file outside the folder, a FIFO and a folder with a file's
// name. Each test builds them with its own extension and checks that the file acted on is the one the
// user chose, and that nothing else in or out of the folder changed.

enum class TTipoHostil { Arquivo, Ligacao, Fila, Pasta };

struct TNomeHostil {
    const char* Descricao;
    QByteArray Base; // the name without its extension
    TTipoHostil Tipo = TTipoHostil::Arquivo;
    QByteArray Isca; // a file a wrong reading of the name would reach instead (without extension)
    bool CabeNoLivro = true; // the book file (Windows-1252, string[255]) holds the name as it is
};

inline std::vector<TNomeHostil> NomesHostis()
{
    return {
        {"dois pontos", "capa:01", TTipoHostil::Arquivo, "01"},
        {"barra invertida", "a\\b", TTipoHostil::Arquivo, "b"},
        {"quebra de linha", "linha\nnova", TTipoHostil::Arquivo, "linha"},
        {"hífen no início", "-n", TTipoHostil::Arquivo, ""},
        {"255 bytes", QByteArray(251, 'x'), TTipoHostil::Arquivo, ""},
        {"bytes fora do UTF-8", "\xE9t\xE9", TTipoHostil::Arquivo, "\xEF\xBF\xBDt\xEF\xBF\xBD", false},
        {"ligação simbólica", "ligacao", TTipoHostil::Ligacao, ""},
        {"FIFO", "fila", TTipoHostil::Fila, ""},
        {"pasta", "pasta", TTipoHostil::Pasta, ""},
    };
}

// The 255-byte name keeps its length with any three-letter extension.
inline QByteArray NomeCompleto(const TNomeHostil& n, const QByteArray& extensao)
{
    return n.Base + extensao;
}

inline QByteArray UneBytes(const QByteArray& pasta, const QByteArray& nome)
{
    return pasta.endsWith('/') ? pasta + nome : pasta + '/' + nome;
}

inline bool GravaBytes(const QByteArray& caminho, const QByteArray& dados)
{
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, dados.constData(), size_t(dados.size())) == dados.size();
    return ::close(fd) == 0 && ok;
}

// The content of a regular file (a link is followed); nothing when there is none. Never opens a FIFO.
inline std::optional<QByteArray> LeBytes(const QByteArray& caminho)
{
    struct stat st {};
    if (::stat(caminho.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray dados;
    char bloco[4096];
    ssize_t n;
    while ((n = ::read(fd, bloco, sizeof bloco)) > 0)
        dados.append(bloco, n);
    ::close(fd);
    return dados;
}

// What is at the path itself (a link is not followed): 0 when nothing.
inline mode_t TipoEm(const QByteArray& caminho)
{
    struct stat st {};
    return ::lstat(caminho.constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// Makes the entry: a file with the content, a link to `fora` (a file outside the folder holding the
// content), a FIFO or a folder.
inline void CriaEntrada(const TNomeHostil& n, const QByteArray& caminho, const QByteArray& conteudo, const QByteArray& fora)
{
    switch (n.Tipo) {
    case TTipoHostil::Arquivo:
        ASSERT_TRUE(GravaBytes(caminho, conteudo));
        break;
    case TTipoHostil::Ligacao:
        ASSERT_TRUE(GravaBytes(fora, conteudo));
        ASSERT_EQ(::symlink(fora.constData(), caminho.constData()), 0);
        break;
    case TTipoHostil::Fila:
        ASSERT_EQ(::mkfifo(caminho.constData(), 0644), 0);
        break;
    case TTipoHostil::Pasta:
        ASSERT_EQ(::mkdir(caminho.constData(), 0755), 0);
        break;
    }
}

inline bool Regular(const TNomeHostil& n)
{
    return n.Tipo == TTipoHostil::Arquivo || n.Tipo == TTipoHostil::Ligacao;
}

// Runs a step that touches a FIFO. A program that opened the FIFO to read would wait for a writer for
// ever: after a generous wait the FIFO gets one, so the test ends as a failure instead of hanging.
inline void SemEsperarFila(const QByteArray& fila, const std::function<void()>& passo)
{
    auto feito = std::async(std::launch::async, passo);
    if (feito.wait_for(std::chrono::seconds(20)) == std::future_status::ready) {
        feito.get();
        return;
    }
    ADD_FAILURE() << "esperou pela FIFO " << fila.constData();
    const int fd = ::open(fila.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    feito.wait();
}
