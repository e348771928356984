#pragma once
#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

// What a test needs from a PDF file: its page objects and the size of the first page, read from the
// page tree's dictionaries (the writer keeps them uncompressed).
struct TPdfLido {
    int Paginas = 0;
    double Largura = 0; // points
    double Altura = 0;
};

inline TPdfLido LePdf(const QString& arquivo)
{
    TPdfLido r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray dados = f.readAll();
    if (!dados.startsWith("%PDF-"))
        return r;
    const QString texto = QString::fromLatin1(dados);
    // "/Type /Page" but not "/Type /Pages"
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    auto it = pagina.globalMatch(texto);
    while (it.hasNext()) {
        it.next();
        ++r.Paginas;
    }
    static const QRegularExpression caixa(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const auto m = caixa.match(texto);
    if (m.hasMatch()) {
        r.Largura = m.captured(3).toDouble() - m.captured(1).toDouble();
        r.Altura = m.captured(4).toDouble() - m.captured(2).toDouble();
    }
    return r;
}
