#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Files of the tests: written and read whole, inside a folder of the test's own that is removed with it.

inline bool GravaArquivoTeste(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Empty when the file cannot be read.
inline QByteArray LeArquivoTeste(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TPastaTeste : public ::testing::Test {
protected:
    QString Caminho(const QString& nome) const { return m_pasta.filePath(nome); }
    QString Pasta() const { return m_pasta.path(); }
    QTemporaryDir m_pasta;
};
