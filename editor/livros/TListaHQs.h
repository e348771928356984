#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class THQ;
class TIniFile;

// One remembered book as the settings file holds it, with the slot it sits in. The year is the text
// of its key, so a damaged value is shown as it is.
struct TEntradaHQ {
    int Posicao = 0;
    QString Nome;
    QString Autor;
    QString Genero;
    QString Ano;
    QString Caminho;
};

// The ten books saved last. The list lives only in the settings file, in the sections "HQ1" to "HQ10"
// (keys "NomeHQ", "AutorHQ", "GeneroHQ", "AnoHQ", "CaminhoHQ"); every call reads or writes it there,
// so two lists on the same file always agree. A slot is empty when its path is empty and live when its
// path names an existing file; dead entries stay in the file but are never listed. Books are told
// apart by name: recording a book replaces the entry of the same name.
class TListaHQs {
public:
    static constexpr int QuantidadePosicoes = 10;

    // The settings object is the caller's and must outlive the list.
    explicit TListaHQs(TIniFile& ini);

    // Records the book as the most recent one. Errors writing the settings file are swallowed: a book
    // that was saved must not be reported as failed because the list could not be written.
    void AdicionaHQ(const THQ& hq);

    // The live entries from slot 10 down to slot 1, so the book saved last normally comes first.
    std::vector<TEntradaHQ> ListaEntradas() const;
    // The names of ListaEntradas, in the same order.
    QStringList ListaNomes() const;

    // The values of the first non-empty slot (from slot 1 up) with that name, exactly as written, the
    // file not checked; empty when there is none. Two live books may share a name (an older entry of
    // the same name survives beyond a dead slot), so the list window uses the entries' own slots.
    QString GetCaminhoHQ(const QString& nome) const;
    QString GetAutorHQ(const QString& nome) const;
    QString GetGeneroHQ(const QString& nome) const;
    QString GetAnoHQ(const QString& nome) const;

    static QString NomeSecao(int posicao);
    // Where the book's file is: its folder and the name part of its file name.
    static QString CaminhoHQ(const THQ& hq);

private:
    // The slot for a book of that name (entries of the same name before it are removed); none when
    // all ten are live with other books, or when the file cannot be written.
    std::optional<int> ProcuraPosicao(const QString& nome);
    bool GravaEntrada(int posicao, const QString& nome, const QString& autor, const QString& genero, int ano,
        const QString& caminho);
    bool RemoveEntrada(int posicao);
    QString LeValor(const QString& nome, const QString& chave) const;
    QString Le(int posicao, const QString& chave) const;
    bool Vazia(int posicao) const;
    bool Viva(int posicao) const;

    TIniFile& m_ini;
};
