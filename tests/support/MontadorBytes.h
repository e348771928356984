#pragma once
#include "platform/Real80.h"
#include "platform/Win1252.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

// Builds file fixtures byte by byte from the records' byte layouts, independently of the writers under
// test: a block of a fixed size, filled at explicit offsets, appended to a growing file image.
class TMontadorBytes {
public:
    explicit TMontadorBytes(int tamanho = 0)
        : m_bytes(tamanho, '\0')
    {
    }
    // Goes on from bytes made elsewhere (a record built by the fixtures of LivroTeste.h).
    explicit TMontadorBytes(const QByteArray& bytes)
        : m_bytes(bytes)
    {
    }

    TMontadorBytes& Int32(int off, int32_t v)
    {
        Garante(off + 4);
        for (int i = 0; i < 4; ++i)
            m_bytes[off + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    TMontadorBytes& Byte(int off, uint8_t v)
    {
        Garante(off + 1);
        m_bytes[off] = char(v);
        return *this;
    }
    // string[n]: a length byte and the Windows-1252 characters; the tail stays as it was.
    TMontadorBytes& Str(int off, int n, const QString& texto)
    {
        QByteArray b = ParaWin1252(texto);
        if (b.size() > n)
            b.truncate(n);
        Garante(off + 1 + n);
        m_bytes[off] = char(b.size());
        std::memcpy(m_bytes.data() + off + 1, b.constData(), b.size());
        return *this;
    }
    TMontadorBytes& Extended(int off, long double v)
    {
        uint8_t b[10];
        Real80Codifica(v, b);
        Garante(off + 10);
        std::memcpy(m_bytes.data() + off, b, 10);
        return *this;
    }
    TMontadorBytes& Bytes(int off, const QByteArray& b)
    {
        Garante(off + int(b.size()));
        std::memcpy(m_bytes.data() + off, b.constData(), b.size());
        return *this;
    }
    // Appends another block at the end.
    TMontadorBytes& Anexa(const QByteArray& b)
    {
        m_bytes.append(b);
        return *this;
    }
    TMontadorBytes& Anexa(const TMontadorBytes& b) { return Anexa(b.m_bytes); }
    // A string[n] field of its own appended at the end.
    TMontadorBytes& AnexaStr(int n, const QString& texto)
    {
        TMontadorBytes campo(n + 1);
        campo.Str(0, n, texto);
        return Anexa(campo);
    }
    TMontadorBytes& AnexaInt32(int32_t v)
    {
        TMontadorBytes campo(4);
        campo.Int32(0, v);
        return Anexa(campo);
    }

    int Tamanho() const { return int(m_bytes.size()); }
    const QByteArray& Dados() const { return m_bytes; }
    operator const QByteArray&() const { return m_bytes; }

private:
    void Garante(int tamanho)
    {
        if (m_bytes.size() < tamanho)
            m_bytes.resize(tamanho, '\0');
    }
    QByteArray m_bytes;
};
