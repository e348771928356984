/*
 * Moves typed values between memory, fixed byte offsets and a device. Record accessors check the
 * range against the buffer and then assemble or split the value byte by byte, so host byte order
 * plays no part. The reader and writer keep a reference to a device they do not own, which must
 * outlive them, and work from its current position. A record crosses the device in one transfer,
 * and a short transfer throws; text fields go through a temporary record so that both paths share
 * the same length and padding rules.
 */
#include "Registro.h"
#include "Real80.h"
#include "Win1252.h"
#include <QIODevice>
#include <algorithm>
#include <bit>

TRegistro::TRegistro(int tamanho)
    : m_bytes(qMax(0, tamanho), '\0')
{
}

// Offsets are constants of the record layouts: one outside the record is a fault in the program, not in
// the file.
void TRegistro::Confere(int off, int n) const
{
    // The sum is taken in 64 bits so a large offset cannot wrap past the test. Ending exactly at
    // the size is allowed: in 10 bytes, 4 bytes at offset 6 pass and at 7 throw.
    if (off < 0 || n < 0 || qint64(off) + n > m_bytes.size())
        throw Exception(TextosPlataforma::AcessoForaRegistro
                            .arg(off)
                            .arg(n)
                            .arg(m_bytes.size()));
}

// Goes from the last byte down, so the first ends lowest: 34 12 gives 0x1234. n may be at most 8.
static uint64_t LeLE(const uint8_t* p, int n)
{
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

static void GravaLE(uint8_t* p, int n, uint64_t v)
{
    for (int i = 0; i < n; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

uint8_t TRegistro::Byte(int off) const
{
    Confere(off, 1);
    return Dados()[off];
}

void TRegistro::SetByte(int off, uint8_t v)
{
    Confere(off, 1);
    Dados()[off] = v;
}

int16_t TRegistro::Int16(int off) const
{
    // Reinterprets the 16 bits as signed: FF FF reads as 65535 and becomes -1.
    return int16_t(Word(off));
}

void TRegistro::SetInt16(int off, int16_t v)
{
    SetWord(off, uint16_t(v));
}

uint16_t TRegistro::Word(int off) const
{
    Confere(off, 2);
    return uint16_t(LeLE(Dados() + off, 2));
}

void TRegistro::SetWord(int off, uint16_t v)
{
    Confere(off, 2);
    GravaLE(Dados() + off, 2, v);
}

int32_t TRegistro::Int32(int off) const
{
    Confere(off, 4);
    return int32_t(uint32_t(LeLE(Dados() + off, 4)));
}

void TRegistro::SetInt32(int off, int32_t v)
{
    Confere(off, 4);
    GravaLE(Dados() + off, 4, uint32_t(v));
}

double TRegistro::Double(int off) const
{
    Confere(off, 8);
    return std::bit_cast<double>(LeLE(Dados() + off, 8));
}

void TRegistro::SetDouble(int off, double v)
{
    Confere(off, 8);
    GravaLE(Dados() + off, 8, std::bit_cast<uint64_t>(v));
}

long double TRegistro::Extended(int off) const
{
    Confere(off, 10);
    if (!Real80Finito(Dados() + off))
        throw EFormatoInvalido(TextosPlataforma::RealInvalidoEm.arg(off));
    return Real80Decodifica(Dados() + off);
}

void TRegistro::SetExtended(int off, long double v)
{
    Confere(off, 10);
    Real80Codifica(v, Dados() + off);
}

QString TRegistro::String(int off, int n) const
{
    // The whole field must fit in the record, even when the text stored in it is shorter.
    Confere(off, 1 + n);
    const int tamanho = Dados()[off];
    if (tamanho > n)
        throw EFormatoInvalido(
            TextosPlataforma::TextoMaiorQueCampo.arg(tamanho).arg(n).arg(off));
    return DeWin1252(reinterpret_cast<const char*>(Dados() + off + 1), tamanho);
}

void TRegistro::SetString(int off, int n, const QString& texto)
{
    Confere(off, 1 + n);
    // Converted before the cut, because the field's limit counts encoded bytes.
    QByteArray bytes = ParaWin1252(texto);
    // A longer text is cut to the field (and to what one length byte can count).
    if (bytes.size() > qMin(n, 255))
        bytes.truncate(qMin(n, 255));
    uint8_t* p = Dados() + off;
    std::fill(p, p + 1 + n, uint8_t(0)); // the tail of the field is written as zero
    p[0] = uint8_t(bytes.size());
    std::copy(bytes.cbegin(), bytes.cend(), p + 1);
}

// ---------------------------------------------------------------------------------------------------

TLeitorArquivo::TLeitorArquivo(QIODevice& dispositivo)
    : m_dispositivo(dispositivo)
{
}

void TLeitorArquivo::LeBytes(void* destino, qint64 tamanho)
{
    if (tamanho < 0)
        throw EInOutError::LeituraAposFim();
    if (tamanho == 0)
        return;
    // On a short read the bytes obtained are already consumed and the destination may be partly
    // filled.
    if (m_dispositivo.read(static_cast<char*>(destino), tamanho) != tamanho)
        throw EInOutError::LeituraAposFim();
}

void TLeitorArquivo::Le(TRegistro& registro)
{
    LeBytes(registro.Dados(), registro.Tamanho());
}

uint8_t TLeitorArquivo::LeByte()
{
    uint8_t b = 0;
    LeBytes(&b, 1);
    return b;
}

int32_t TLeitorArquivo::LeInt32()
{
    uint8_t b[4];
    LeBytes(b, 4);
    return int32_t(uint32_t(LeLE(b, 4)));
}

long double TLeitorArquivo::LeExtended()
{
    uint8_t b[10];
    LeBytes(b, 10);
    // The ten bytes are consumed before the test, so after the exception the position is past the
    // value.
    if (!Real80Finito(b))
        throw EFormatoInvalido(TextosPlataforma::RealInvalido);
    return Real80Decodifica(b);
}

QString TLeitorArquivo::LeString(int n)
{
    // The full field is consumed whatever its length byte says: string[20] takes 21 bytes. A
    // negative n counts as 0 and still takes one.
    TRegistro r(1 + qMax(0, n));
    Le(r);
    return r.String(0, qMax(0, n));
}

bool TLeitorArquivo::Fim() const
{
    return m_dispositivo.atEnd();
}

qint64 TLeitorArquivo::Posicao() const
{
    return m_dispositivo.pos();
}

qint64 TLeitorArquivo::Tamanho() const
{
    return m_dispositivo.size();
}

// ---------------------------------------------------------------------------------------------------

TGravadorArquivo::TGravadorArquivo(QIODevice& dispositivo)
    : m_dispositivo(dispositivo)
{
}

void TGravadorArquivo::GravaBytes(const void* origem, qint64 tamanho)
{
    // Unlike in the reader, a negative size is ignored here.
    if (tamanho <= 0)
        return;
    if (m_dispositivo.write(static_cast<const char*>(origem), tamanho) != tamanho)
        throw EInOutError(EInOutError::ErroDeEscrita, TextosPlataforma::ErroGravacaoDisco);
}

void TGravadorArquivo::Grava(const TRegistro& registro)
{
    GravaBytes(registro.Dados(), registro.Tamanho());
}

void TGravadorArquivo::GravaByte(uint8_t v)
{
    GravaBytes(&v, 1);
}

void TGravadorArquivo::GravaInt32(int32_t v)
{
    uint8_t b[4];
    GravaLE(b, 4, uint32_t(v));
    GravaBytes(b, 4);
}

void TGravadorArquivo::GravaExtended(long double v)
{
    uint8_t b[10];
    Real80Codifica(v, b);
    GravaBytes(b, 10);
}

void TGravadorArquivo::GravaString(int n, const QString& texto)
{
    // In a string[3], "ab" is written as 02 61 62 00.
    TRegistro r(1 + qMax(0, n));
    r.SetString(0, qMax(0, n), texto);
    Grava(r);
}
