#pragma once
#include "editor/livros/TListaHQs.h"
#include "model/livro/THQ.h"
#include "platform/Arquivos.h"
#include "platform/IniFile.h"
#include "support/ArquivosTeste.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Texts in failure messages as text, not bytes.
inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

// A settings file and a folder of book files, both the test's own. Books are saved by name: "A" is the
// book titled A in the file A.hq, "A:a2" the book titled A in a2.hq; "-A" deletes the file A.hq.
class TLivrosRecentesTeste {
public:
    TLivrosRecentesTeste()
        : m_ini(m_pasta.filePath(QStringLiteral("vinhetarium.ini")))
        , m_lista(m_ini)
    {
    }

    QString Pasta() const { return m_pasta.path(); }
    QString Arquivo(const QString& base) const { return m_pasta.filePath(base + QStringLiteral(".hq")); }
    TIniFile& Ini() { return m_ini; }
    TListaHQs& Lista() { return m_lista; }

    // A book file of that base name (its content does not matter here) and the book recorded.
    void Salva(const QString& nome, const QString& base, const QString& autor = QString(),
        const QString& genero = QString(), int ano = 0)
    {
        ASSERT_TRUE(GravaArquivoTeste(Arquivo(base), QByteArray("hq")));
        THQ hq;
        hq.SetNome(nome);
        hq.SetAutor(autor);
        hq.SetGenero(genero);
        hq.SetAno(ano);
        hq.SetPasta(Pasta());
        hq.SetNomeArquivo(base + QStringLiteral(".hq"));
        m_lista.AdicionaHQ(hq);
    }

    void Executa(const QString& passo)
    {
        if (passo.startsWith(u'-')) {
            ASSERT_TRUE(QFile::remove(Arquivo(passo.mid(1))));
            return;
        }
        const qsizetype doisPontos = passo.indexOf(u':');
        if (doisPontos < 0)
            Salva(passo, passo);
        else
            Salva(passo.left(doisPontos), passo.mid(doisPontos + 1));
    }

    // Slots 1 to 10 as the file holds them: the name, "@file" when the file is not the name's own, a
    // leading "~" when the file is gone, "" for an empty slot.
    std::vector<QString> Posicoes()
    {
        std::vector<QString> posicoes;
        for (int n = 1; n <= TListaHQs::QuantidadePosicoes; ++n) {
            const QString secao = TListaHQs::NomeSecao(n);
            const QString caminho = m_ini.ReadString(secao, QStringLiteral("CaminhoHQ"), QString());
            if (caminho.isEmpty()) {
                posicoes.push_back(QString());
                continue;
            }
            const QString nome = m_ini.ReadString(secao, QStringLiteral("NomeHQ"), QString());
            QString texto = FileExists(caminho) ? nome : u'~' + nome;
            const QString base = ExtraiNomeArquivo(caminho).chopped(3);
            if (base != nome)
                texto += u'@' + base;
            posicoes.push_back(texto);
        }
        return posicoes;
    }

    // The listed books in list order, in the notation of Posicoes; each must match ListaNomes.
    std::vector<QString> Listados()
    {
        std::vector<QString> listados;
        const QStringList nomes = m_lista.ListaNomes();
        const std::vector<TEntradaHQ> entradas = m_lista.ListaEntradas();
        EXPECT_EQ(size_t(nomes.size()), entradas.size());
        for (size_t i = 0; i < entradas.size(); ++i) {
            EXPECT_EQ(nomes.value(qsizetype(i)), entradas[i].Nome);
            QString texto = entradas[i].Nome;
            const QString base = ExtraiNomeArquivo(entradas[i].Caminho).chopped(3);
            if (base != texto)
                texto += u'@' + base;
            listados.push_back(texto);
        }
        return listados;
    }

private:
    QTemporaryDir m_pasta;
    TIniFile m_ini;
    TListaHQs m_lista;
};
