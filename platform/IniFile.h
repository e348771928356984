#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

struct stat;

// The settings file with the old private-profile behaviour: section and key names compared without
// letter case, spaces allowed in them, every write goes to disk at once, booleans as 1 and 0,
// Windows-1252 text, lines "key=value" under "[section]". Reads of a missing file give the defaults.
//
// A value Windows-1252 cannot hold (a path in a folder named "漫画") is written as "UTF-8:" and its
// UTF-8 bytes, each byte outside letters, digits and "/\:._- " as %XX; a value that itself starts with
// "UTF-8:" is written the same way, so every value reads back exactly what was written.
//
// The file is only read when it is a regular file of at most TamanhoMaximo bytes (a real one is a few
// KB): anything else (a FIFO, a device, a huge file) gives the defaults, is never written over, and
// Recusa() says why, so the program can tell the user once.
class TIniFile {
public:
    static constexpr qint64 TamanhoMaximo = 1024 * 1024;

    explicit TIniFile(const QString& arquivo);
    const QString& FileName() const { return m_arquivo; }

    QString ReadString(const QString& secao, const QString& chave, const QString& padrao) const;
    void WriteString(const QString& secao, const QString& chave, const QString& valor);
    int ReadInteger(const QString& secao, const QString& chave, int padrao) const; // bad number: default
    void WriteInteger(const QString& secao, const QString& chave, int valor);
    bool ReadBool(const QString& secao, const QString& chave, bool padrao) const; // "0" false, other numbers true
    void WriteBool(const QString& secao, const QString& chave, bool valor);

    bool SectionExists(const QString& secao) const;
    bool ValueExists(const QString& secao, const QString& chave) const;
    QStringList ReadSection(const QString& secao) const; // key names in file order
    QStringList ReadSections() const;
    void EraseSection(const QString& secao);
    void DeleteKey(const QString& secao, const QString& chave);

    // Empty while the file is usable (or missing); otherwise why it is left alone.
    QString Recusa() const;

    // How many times any settings file was read whole from disk in this process (for tests).
    static quint64 LeiturasDoDisco();

    // The written form of a value and back (see above).
    static QString CodificaValor(const QString& valor);
    static QString DecodificaValor(const QString& escrito);

private:
    // What identifies one state of the file on disk: a changed stamp means someone else wrote it.
    struct Carimbo {
        bool Existe = false;
        quint64 Dispositivo = 0, Inode = 0;
        qint64 Tamanho = 0, Segundos = 0, Nanos = 0;
        bool operator==(const Carimbo&) const = default;
    };

    static Carimbo CarimboDe(const struct stat& st);
    static Carimbo CarimboDe(const QString& arquivo);
    void Atualiza() const;
    void Indexa() const;
    bool Faixa(const QString& secao, int& inicio, int& fim) const;
    int LinhaChave(const QString& secao, const QString& chave, QString* valor = nullptr) const;
    void Grava();

    QString m_arquivo;
    // What was read, kept while the file on disk keeps its stamp.
    mutable bool m_lido = false;
    mutable Carimbo m_carimbo;
    mutable QStringList m_linhas;
    mutable QString m_recusa;
    // Section name (lower case) -> header line of its first occurrence; header lines in order.
    mutable QHash<QString, int> m_secoes;
    mutable QVector<int> m_cabecalhos;
};
