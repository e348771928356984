#include "editor/livros/TListaHQs.h"
#include "model/comum/Caminhos.h"
#include "model/livro/THQ.h"
#include "platform/Arquivos.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/IniFile.h"

namespace {

const QString ChaveNome = QStringLiteral("NomeHQ");
const QString ChaveAutor = QStringLiteral("AutorHQ");
const QString ChaveGenero = QStringLiteral("GeneroHQ");
const QString ChaveAno = QStringLiteral("AnoHQ");
const QString ChaveCaminho = QStringLiteral("CaminhoHQ");

// A name as it reads back from the settings file, which keeps one line per value and trims it; a book
// whose title starts or ends with a blank must still find its own entry.
QString ComoGravado(QString texto)
{
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto.trimmed();
}

} // namespace

TListaHQs::TListaHQs(TIniFile& ini)
    : m_ini(ini)
{
}

QString TListaHQs::NomeSecao(int posicao)
{
    return QStringLiteral("HQ") + QString::number(posicao);
}

QString TListaHQs::CaminhoHQ(const THQ& hq)
{
    return CaminhoNaPasta(hq.GetPasta(), NomeNoSistema(hq.GetNomeArquivo()));
}

QString TListaHQs::Le(int posicao, const QString& chave) const
{
    return m_ini.ReadString(NomeSecao(posicao), chave, QString());
}

bool TListaHQs::Vazia(int posicao) const
{
    return Le(posicao, ChaveCaminho).isEmpty();
}

bool TListaHQs::Viva(int posicao) const
{
    const QString caminho = Le(posicao, ChaveCaminho);
    return !caminho.isEmpty() && FileExists(caminho);
}

void TListaHQs::AdicionaHQ(const THQ& hq)
{
    // A path the settings file would give back changed (a line break, blanks at an end, bytes that are
    // not text) could lead the list to another file: such a book is simply not listed.
    const QString caminho = CaminhoHQ(hq);
    if (ComoGravado(caminho) != caminho || TIniFile::DecodificaValor(TIniFile::CodificaValor(caminho)) != caminho)
        return;
    std::optional<int> posicao = ProcuraPosicao(hq.GetNome());
    if (!posicao) {
        // All ten are other live books: the oldest goes.
        if (!RemoveEntrada(1))
            return;
        posicao = QuantidadePosicoes;
    }
    GravaEntrada(*posicao, hq.GetNome(), hq.GetAutor(), hq.GetGenero(), hq.GetAno(), caminho);
}

std::optional<int> TListaHQs::ProcuraPosicao(const QString& nome)
{
    const QString procurado = ComoGravado(nome);
    // Each removal takes one entry out of the slots still to be examined, so at most ten can happen;
    // the bound also stops a settings file that cannot be written from looping for ever.
    int remocoes = 0;
    int n = 1;
    while (n <= QuantidadePosicoes) {
        if (Vazia(n) || !Viva(n))
            return n;
        if (Le(n, ChaveNome) == procurado) {
            if (++remocoes > QuantidadePosicoes || !RemoveEntrada(n))
                return std::nullopt;
            continue; // slot n now holds what was after it
        }
        ++n;
    }
    return std::nullopt;
}

bool TListaHQs::GravaEntrada(int posicao, const QString& nome, const QString& autor, const QString& genero, int ano,
    const QString& caminho)
{
    const QString secao = NomeSecao(posicao);
    // Every write of the settings file reaches the disk at once, and moving the list up rewrites up to
    // fifty keys; a key that already holds its value is left alone, which changes nothing in the file.
    const auto grava = [&](const QString& chave, const QString& valor) {
        if (!m_ini.ValueExists(secao, chave) || m_ini.ReadString(secao, chave, QString()) != valor)
            m_ini.WriteString(secao, chave, valor);
    };
    try {
        grava(ChaveNome, nome);
        grava(ChaveAutor, autor);
        grava(ChaveGenero, genero);
        grava(ChaveAno, QString::number(ano));
        grava(ChaveCaminho, caminho);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool TListaHQs::RemoveEntrada(int posicao)
{
    for (int k = posicao + 1; k <= QuantidadePosicoes; ++k) {
        const QString secao = NomeSecao(k);
        if (!GravaEntrada(k - 1, Le(k, ChaveNome), Le(k, ChaveAutor), Le(k, ChaveGenero),
                m_ini.ReadInteger(secao, ChaveAno, 0), Le(k, ChaveCaminho)))
            return false;
    }
    return GravaEntrada(QuantidadePosicoes, QString(), QString(), QString(), 0, QString());
}

std::vector<TEntradaHQ> TListaHQs::ListaEntradas() const
{
    std::vector<TEntradaHQ> entradas;
    for (int n = QuantidadePosicoes; n >= 1; --n) {
        TEntradaHQ e;
        e.Caminho = Le(n, ChaveCaminho);
        if (e.Caminho.isEmpty() || !FileExists(e.Caminho))
            continue;
        e.Posicao = n;
        e.Nome = Le(n, ChaveNome);
        e.Autor = Le(n, ChaveAutor);
        e.Genero = Le(n, ChaveGenero);
        e.Ano = Le(n, ChaveAno);
        entradas.push_back(std::move(e));
    }
    return entradas;
}

QStringList TListaHQs::ListaNomes() const
{
    QStringList nomes;
    for (const TEntradaHQ& e : ListaEntradas())
        nomes << e.Nome;
    return nomes;
}

QString TListaHQs::LeValor(const QString& nome, const QString& chave) const
{
    for (int n = 1; n <= QuantidadePosicoes; ++n)
        if (!Vazia(n) && Le(n, ChaveNome) == nome)
            return Le(n, chave);
    return QString();
}

QString TListaHQs::GetCaminhoHQ(const QString& nome) const { return LeValor(nome, ChaveCaminho); }
QString TListaHQs::GetAutorHQ(const QString& nome) const { return LeValor(nome, ChaveAutor); }
QString TListaHQs::GetGeneroHQ(const QString& nome) const { return LeValor(nome, ChaveGenero); }
QString TListaHQs::GetAnoHQ(const QString& nome) const { return LeValor(nome, ChaveAno); }
