#pragma once
#include "platform/ExcecoesPlataforma.h"
#include <QByteArray>
#include <QString>
#include <cstdint>

class QIODevice;

// Bytes read from a file that cannot be what the format says (a string length over its field, a
// non-finite real, an impossible count). Readers turn it into the file error the format names.
class EFormatoInvalido : public Exception {
public:
    using Exception::Exception;
};

// A fixed-layout little-endian record, filled and read at explicit byte offsets. New records are all
// zero, so reserved bytes and the tails of string fields are written as zero.
class TRegistro {
public:
    explicit TRegistro(int tamanho);
    int Tamanho() const { return int(m_bytes.size()); }
    uint8_t* Dados() { return reinterpret_cast<uint8_t*>(m_bytes.data()); }
    const uint8_t* Dados() const { return reinterpret_cast<const uint8_t*>(m_bytes.constData()); }
    const QByteArray& Bytes() const { return m_bytes; }

    uint8_t Byte(int off) const;
    void SetByte(int off, uint8_t v);
    bool Bool(int off) const { return Byte(off) != 0; }
    void SetBool(int off, bool v) { SetByte(off, v ? 1 : 0); }
    int16_t Int16(int off) const;
    void SetInt16(int off, int16_t v);
    uint16_t Word(int off) const;
    void SetWord(int off, uint16_t v);
    int32_t Int32(int off) const;
    void SetInt32(int off, int32_t v);
    double Double(int off) const;
    void SetDouble(int off, double v);
    // 80-bit real; Extended raises EFormatoInvalido for infinity, NaN and invalid encodings.
    long double Extended(int off) const;
    void SetExtended(int off, long double v);
    // string[n]: a length byte and n bytes of Windows-1252. A length over n raises EFormatoInvalido;
    // a longer text is cut to n when written.
    QString String(int off, int n) const;
    void SetString(int off, int n, const QString& texto);

private:
    void Confere(int off, int n) const;
    QByteArray m_bytes;
};

// Reads records from a device; every read past the end raises EInOutError::LeituraAposFim.
class TLeitorArquivo {
public:
    explicit TLeitorArquivo(QIODevice& dispositivo);
    void Le(TRegistro& registro);
    void LeBytes(void* destino, qint64 tamanho);
    uint8_t LeByte();
    int32_t LeInt32();
    long double LeExtended(); // EFormatoInvalido for non-finite values
    QString LeString(int n);  // string[n]
    bool Fim() const;
    qint64 Posicao() const;
    qint64 Tamanho() const;
    qint64 Restante() const { return Tamanho() - Posicao(); }
    QIODevice& Dispositivo() { return m_dispositivo; }

private:
    QIODevice& m_dispositivo;
};

// Writes records to a device; a failed write raises EInOutError.
class TGravadorArquivo {
public:
    explicit TGravadorArquivo(QIODevice& dispositivo);
    void Grava(const TRegistro& registro);
    void GravaBytes(const void* origem, qint64 tamanho);
    void GravaByte(uint8_t v);
    void GravaInt32(int32_t v);
    void GravaExtended(long double v);
    void GravaString(int n, const QString& texto); // string[n]
    QIODevice& Dispositivo() { return m_dispositivo; }

private:
    QIODevice& m_dispositivo;
};
