/*
 * Covers TRegistro, a fixed-size byte record with typed access by offset, and the TGravadorArquivo
 * and TLeitorArquivo pair that writes and reads such fields on a device. The record tests fix the
 * byte layout, the bounds checks and the handling of length-prefixed strings. The stream tests
 * share two helpers: Sequencia writes one field of each kind and LeTudo reads them back in the
 * same order, so the two must change together. Running past the end raises EInOutError, while
 * bytes that are present but invalid raise EFormatoInvalido.
 */
#include "platform/Registro.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

TEST(Registro, NewRecordsAreZeroAndLittleEndian)
{
    TRegistro r(16);
    EXPECT_EQ(r.Bytes(), QByteArray(16, '\0'));
    r.SetInt32(0, -2);
    r.SetWord(4, 0x1234);
    r.SetInt16(6, -3);
    r.SetDouble(8, 1.0);
    // Lowest byte first: -2 is feffffff, 0x1234 is 3412, -3 is fdff, and the double 1.0 ends in
    // f03f.
    EXPECT_EQ(r.Bytes().toHex(), QByteArray("feffffff3412fdff000000000000f03f"));
    EXPECT_EQ(r.Int32(0), -2);
    EXPECT_EQ(r.Word(4), 0x1234);
    EXPECT_EQ(r.Int16(6), -3);
    EXPECT_EQ(r.Double(8), 1.0);
    r.SetBool(0, true);
    EXPECT_EQ(r.Byte(0), 1);
    EXPECT_TRUE(r.Bool(0));
}

TEST(Registro, OffsetsOutsideTheRecordAreProgrammingErrors)
{
    TRegistro r(8);
    EXPECT_THROW(r.Byte(8), Exception);
    EXPECT_THROW(r.Byte(-1), Exception);
    // An access must fit as a whole, not just start inside: an int32 at offset 5 would need bytes
    // 5 to 8, and the last one here is 7.
    EXPECT_THROW(r.Int32(5), Exception);
    EXPECT_THROW(r.SetInt32(6, 1), Exception);
    EXPECT_THROW(r.Double(1), Exception);
    EXPECT_THROW(r.Extended(0), Exception);
    // A string field takes a length byte plus its capacity. At offset 4, capacity 4 needs 5 bytes
    // and runs over, while capacity 3 ends exactly at byte 7.
    EXPECT_THROW(r.String(4, 4), Exception);
    EXPECT_THROW(r.SetString(4, 4, QStringLiteral("x")), Exception);
    EXPECT_NO_THROW(r.Int32(4));
    EXPECT_NO_THROW(r.String(4, 3));
}

TEST(Registro, StringFieldsAreWindows1252AndCutToTheirLength)
{
    struct Caso {
        QString texto;
        QByteArray campo; // length byte and the field's 5 bytes
        QString lido;
    };
    // The length byte is a separate literal because a, b and c are hex digits and would otherwise
    // be absorbed into the \x escape. The explicit size of 6 keeps the embedded zero bytes.
    const std::vector<Caso> casos = {
        {QStringLiteral("abc"),
            QByteArray("\x03"
                       "abc\0\0",
                6),
            QStringLiteral("abc")},
        {QStringLiteral("Ação"),
            QByteArray("\x04"
                       "A\xE7\xE3o\0",
                6),
            QStringLiteral("Ação")},
        {QStringLiteral("abcdefgh"),
            QByteArray("\x05"
                       "abcde",
                6),
            QStringLiteral("abcde")},
        {QStringLiteral("€\u2122"), QByteArray("\x02\x80\x99\0\0\0", 6), QStringLiteral("€\u2122")},
        {QString(), QByteArray(6, '\0'), QString()},
    };
    for (const Caso& c : casos) {
        TRegistro r(8);
        r.SetString(1, 5, QStringLiteral("zzzzz")); // a longer old value must not leave its tail behind
        r.SetString(1, 5, c.texto);
        // The comparison covers the whole field, so the unused bytes after the text must be zero.
        EXPECT_EQ(r.Bytes().mid(1, 6), c.campo) << c.texto.toStdString();
        EXPECT_EQ(r.String(1, 5), c.lido);
    }
}

TEST(Registro, LengthByteOverTheFieldIsAFormatError)
{
    TRegistro r(7);
    // A length of 6 cannot fit a field of 5, whereas exactly 5 is a full field and valid.
    r.SetByte(0, 6);
    EXPECT_THROW(r.String(0, 5), EFormatoInvalido);
    r.SetByte(0, 5);
    EXPECT_NO_THROW(r.String(0, 5));
}

namespace {

// The bytes every reader below takes: a byte, an int32, an extended, a string[3] and a 2-byte record.
QByteArray Sequencia()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    TGravadorArquivo g(b);
    g.GravaByte(7);
    g.GravaInt32(-5);
    g.GravaExtended(0.5L);
    g.GravaString(3, QStringLiteral("ab"));
    TRegistro r(2);
    r.SetWord(0, 0xBEEF);
    g.Grava(r);
    // b stores into its own internal array, so the result is returned by value before b goes away.
    return b.data();
}

void LeTudo(TLeitorArquivo& l)
{
    EXPECT_EQ(l.LeByte(), 7);
    EXPECT_EQ(l.LeInt32(), -5);
    EXPECT_EQ(l.LeExtended(), 0.5L);
    EXPECT_EQ(l.LeString(3), QStringLiteral("ab"));
    TRegistro r(2);
    l.Le(r);
    EXPECT_EQ(r.Word(0), 0xBEEF);
}

} // namespace

TEST(LeitorArquivo, ReadsWhatTheWriterWrote)
{
    QByteArray dados = Sequencia();
    // The string takes 4 bytes, one for the length and three for its capacity, although the text
    // has only two characters.
    EXPECT_EQ(dados.size(), 1 + 4 + 10 + 4 + 2);
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    TLeitorArquivo l(b);
    EXPECT_EQ(l.Tamanho(), dados.size());
    LeTudo(l);
    EXPECT_TRUE(l.Fim());
    EXPECT_EQ(l.Restante(), 0);
}

TEST(LeitorArquivo, EveryShortReadRaisesReadBeyondEnd)
{
    const QByteArray completo = Sequencia();
    // Tries each possible cut. With 5 bytes the byte and the int32 succeed and the extended fails;
    // with 18 only the padding byte of the string is missing, and that must fail too.
    for (int n = 0; n < completo.size(); ++n) {
        QByteArray cortado = completo.left(n);
        QBuffer b(&cortado);
        b.open(QIODevice::ReadOnly);
        TLeitorArquivo l(b);
        try {
            LeTudo(l);
            ADD_FAILURE() << "no error with " << n << " bytes";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode(), EInOutError::LeituraAlemDoFim) << n;
        }
    }
}

TEST(LeitorArquivo, FormatErrorsInFieldsItReads)
{
    // All 4 bytes of the field are present, so the error comes from the length 4 in a string[3]
    // and not from a short read.
    QByteArray dados("\x04"
                     "abc",
        4);
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    TLeitorArquivo l(b);
    EXPECT_THROW(l.LeString(3), EFormatoInvalido);

    // All exponent bits are set and the mantissa is not that of infinity, so this is a NaN.
    QByteArray nan("\0\0\0\0\0\0\0\xC0\xFF\x7F", 10);
    QBuffer bn(&nan);
    bn.open(QIODevice::ReadOnly);
    TLeitorArquivo ln(bn);
    EXPECT_THROW(ln.LeExtended(), EFormatoInvalido);

    QBuffer vazio;
    vazio.open(QIODevice::ReadOnly);
    TLeitorArquivo lv(vazio);
    char c;
    // A negative count raises an error, while a count of zero succeeds even at the end of the
    // data.
    EXPECT_THROW(lv.LeBytes(&c, -1), EInOutError);
    EXPECT_NO_THROW(lv.LeBytes(&c, 0));
}

TEST(GravadorArquivo, AFailedWriteRaisesIoError101)
{
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("x.bin")));
    // Opening for writing creates the file, which the read-only open below needs to find.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)); // writing to a read-only device fails
    TGravadorArquivo g(f);
    try {
        g.GravaInt32(1);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), EInOutError::ErroDeEscrita);
    }
}
