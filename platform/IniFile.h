#pragma once
#include <QString>
#include <QStringList>

// The settings file with the old private-profile behaviour: section and key names compared without
// letter case, spaces allowed in them, every write goes to disk at once, booleans as 1 and 0,
// Windows-1252 text, lines "key=value" under "[section]". Reads of a missing file give the defaults.
class TIniFile {
public:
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

private:
    QString m_arquivo;
};
