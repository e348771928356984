/*
 * Checks how two fixed-size records, the HTML options (2448 bytes) and the print options (32
 * bytes), are written to and read from a byte stream. Images of the records come either from the
 * save functions, run into a memory buffer, or from bytes placed by hand at known offsets, so a
 * writer and a reader that share the same mistake still get caught. The tests then compare fields,
 * raw bytes and the reader's final position. Truncated or malformed images must raise, with
 * EInOutError for missing bytes and EFormatoInvalido for bytes that are present but impossible.
 */
#include "model/livro/TRecOpcoesImpressao.h"
#include "model/livro/TRegHqHTML.h"
#include "platform/Registro.h"
#include "support/MontadorBytes.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Runs the real save function over a QBuffer that writes straight into the returned array, so the
// tests can index the record by its offsets in the file.
QByteArray GravaHTML(const TRegHqHTML& r)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buffer);
    SalvaRegHqHTML(g, r);
    return bytes;
}

QByteArray GravaImpressao(const TRecOpcoesImpressao& r)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buffer);
    SalvaRecOpcoesImpressao(g, r);
    return bytes;
}

// Reads one record from a private copy of the image, since QBuffer needs an array it may modify.
// The record starts default-constructed, not filled by the Inicializa functions. If the reader
// throws, nothing is returned and the caller's variable keeps its old value. The final position,
// when asked for, tells how many bytes the reader consumed.
template <typename R, typename F> R Le(const QByteArray& bytes, F leitura, qint64* posicaoFinal = nullptr)
{
    QByteArray copia = bytes;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    TLeitorArquivo l(buffer);
    R r;
    leitura(l, r);
    if (posicaoFinal)
        *posicaoFinal = l.Posicao();
    return r;
}

TRegHqHTML PadraoHTML()
{
    TRegHqHTML r;
    InicializaRegHqHTML(r);
    return r;
}

TRecOpcoesImpressao PadraoImpressao()
{
    TRecOpcoesImpressao r;
    InicializaRecOpcoesImpressao(r);
    return r;
}

// A string[n] field of the image: its length byte and characters.
QString TextoEm(const QByteArray& b, int off)
{
    // The cast matters where char is signed: a length byte of 255 would become -1, and mid() with
    // -1 returns everything up to the end of the array.
    return DeWin1252(b.mid(off + 1, uint8_t(b[off])));
}
int32_t Int32Em(const QByteArray& b, int off)
{
    uint32_t v = 0;
    // The integers are little-endian, so the loop starts at the highest byte. The bytes FF FF 00
    // 00 give 0x0000FFFF.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(b[off + i]);
    return int32_t(v);
}

// Every non-default value, stored by hand at the record's byte offsets.
TMontadorBytes HTMLCompleto()
{
    // A Str field takes one byte more than its size, for the length: the font name at 274 with
    // size 80 ends at 354, byte 355 is reserved and the next integer starts at 356. The last tag
    // ends at 2445, which leaves two reserved bytes. Each tag has its own text, so two swapped
    // offsets show up. The captions go previous then next, but the images go next then previous.
    TMontadorBytes m(TamanhoRegHqHTML);
    m.Str(0, 255, QStringLiteral("Capítulo %P"))
        .Int32(256, 1)
        .Int32(260, 0x123456)
        .Int32(264, 0x00FF00)
        .Int32(268, -2147483643)
        .Byte(272, 0)
        .Byte(273, 0)
        .Str(274, 80, QStringLiteral("Arial"))
        .Int32(356, 5)
        .Byte(360, 0)
        .Byte(361, 1)
        .Byte(362, 1)
        .Byte(363, 0)
        .Str(364, 100, QStringLiteral("Anterior"))
        .Str(465, 100, QStringLiteral("Seguinte"))
        .Byte(566, 1)
        .Str(567, 255, QStringLiteral("C:\\img\\prox.jpg"))
        .Str(823, 255, QStringLiteral("C:\\img\\ant.jpg"))
        .Str(1079, 255, QStringLiteral("C:\\leiaute.html"))
        .Str(1335, 100, QStringLiteral("[t]"))
        .Str(1436, 100, QStringLiteral("[a]"))
        .Str(1537, 100, QStringLiteral("[ano]"))
        .Str(1638, 100, QStringLiteral("[img]"))
        .Str(1739, 100, QStringLiteral("[pag]"))
        .Str(1840, 100, QStringLiteral("[num]"))
        .Str(1941, 100, QStringLiteral("[tot]"))
        .Str(2042, 100, QStringLiteral("[ai]"))
        .Str(2143, 100, QStringLiteral("[pi]"))
        .Str(2244, 100, QStringLiteral("[af]"))
        .Str(2345, 100, QStringLiteral("[pf]"));
    return m;
}

} // namespace

// These values are what InicializaRegHqHTML must give. Other tests lean on them: the default
// total-pages tag is also what a 2.0 record must end up with.
TEST(RegHqHTML, ValoresPadraoDeUmLivroNovo)
{
    const TRegHqHTML r = PadraoHTML();
    EXPECT_EQ(r.Titulo, QStringLiteral("%H - %P"));
    EXPECT_EQ(r.TipoLayout, 0);
    EXPECT_EQ(r.CorFundo, 0);
    EXPECT_EQ(r.CorFonte, 0xFFFFFF);
    EXPECT_EQ(r.CorFonte2, 0x00FFFF); // red and green 255: yellow
    EXPECT_TRUE(r.UsarNavegacao);
    EXPECT_TRUE(r.UsarTexto);
    EXPECT_EQ(r.NomeFonte, QStringLiteral("Times New Roman"));
    EXPECT_EQ(r.TamanhoFonte, 3);
    EXPECT_TRUE(r.Negrito);
    EXPECT_FALSE(r.Italico);
    EXPECT_FALSE(r.Sublinhado);
    EXPECT_TRUE(r.UsarIndice);
    EXPECT_EQ(r.LegendaPaginaAnterior, QStringLiteral("Voltar"));
    EXPECT_EQ(r.LegendaProximaPagina, QStringLiteral("Próxima"));
    EXPECT_FALSE(r.UsarImagem);
    EXPECT_TRUE(r.ImagemProximaPagina.isEmpty());
    EXPECT_TRUE(r.ImagemPaginaAnterior.isEmpty());
    EXPECT_TRUE(r.LocalizacaoLayout.isEmpty());
    EXPECT_EQ(r.TagTitulo, QStringLiteral("<TITULO>"));
    EXPECT_EQ(r.TagAutor, QStringLiteral("<AUTOR>"));
    EXPECT_EQ(r.TagAno, QStringLiteral("<ANO>"));
    EXPECT_EQ(r.TagImagem, QStringLiteral("<IMAGEM>"));
    EXPECT_EQ(r.TagPagina, QStringLiteral("<PAGINA>"));
    EXPECT_EQ(r.TagNumeroPagina, QStringLiteral("<NUMERO_PAGINA>"));
    EXPECT_EQ(r.TagTotalPagina, QStringLiteral("<TOTAL_PAGINA>"));
    EXPECT_EQ(r.TagPaginaAnteriorInicio, QStringLiteral("<PAGINA_ANTERIOR>"));
    EXPECT_EQ(r.TagProximaPaginaInicio, QStringLiteral("<PROXIMA_PAGINA>"));
    EXPECT_EQ(r.TagPaginaAnteriorFim, QStringLiteral("</PAGINA_ANTERIOR>"));
    EXPECT_EQ(r.TagProximaPaginaFim, QStringLiteral("</PROXIMA_PAGINA>"));
}

// Looks at the raw bytes without using the reader, so an offset that is wrong in both the writer
// and the reader cannot hide behind a round trip.
TEST(RegHqHTML, DefaultsAreWrittenAtTheirOffsets)
{
    const QByteArray b = GravaHTML(PadraoHTML());
    // Fatal on purpose: the checks below index up to byte 2447.
    ASSERT_EQ(b.size(), 2448);
    EXPECT_EQ(TextoEm(b, 0), QStringLiteral("%H - %P"));
    EXPECT_EQ(Int32Em(b, 264), 0xFFFFFF);
    EXPECT_EQ(Int32Em(b, 268), 0x00FFFF);
    EXPECT_EQ(uint8_t(b[272]), 1);
    EXPECT_EQ(TextoEm(b, 274), QStringLiteral("Times New Roman"));
    EXPECT_EQ(Int32Em(b, 356), 3);
    EXPECT_EQ(TextoEm(b, 465), QStringLiteral("Próxima"));
    // The text starts at 466, after the length byte at 465, so index 2 is the third letter. One
    // byte per character is expected; UTF-8 would give two bytes here.
    EXPECT_EQ(uint8_t(b[466 + 2]), 0xF3); // "ó" in Windows-1252
    EXPECT_EQ(TextoEm(b, 1941), QStringLiteral("<TOTAL_PAGINA>"));
    EXPECT_EQ(TextoEm(b, 2345), QStringLiteral("</PROXIMA_PAGINA>"));
    // Reserved bytes and string tails are written as zero.
    EXPECT_EQ(uint8_t(b[355]), 0);
    // Bytes 2446 and 2447 follow the last tag and bring the record to 2448.
    EXPECT_EQ(uint8_t(b[2446]), 0);
    EXPECT_EQ(uint8_t(b[2447]), 0);
    // The default title has 7 characters in bytes 1 to 7, so byte 8 is the first of its unused
    // tail.
    EXPECT_EQ(uint8_t(b[1 + 7]), 0);
}

// The image differs from the defaults in its values, so a field the reader skipped would not pass
// by keeping its initial value. The final position of 2448 shows that the two reserved bytes at
// the end are consumed too, which a following record depends on.
TEST(RegHqHTML, ReadsEveryFieldFromItsOffset)
{
    qint64 fim = 0;
    const auto r = Le<TRegHqHTML>(HTMLCompleto(), CarregaRegHqHTML, &fim);
    EXPECT_EQ(fim, 2448);
    EXPECT_EQ(r.Titulo, QStringLiteral("Capítulo %P"));
    EXPECT_EQ(r.TipoLayout, 1);
    EXPECT_EQ(r.CorFundo, 0x123456);
    EXPECT_EQ(r.CorFonte, 0x00FF00);
    // The value is 0x80000005: the top bit is set, so it must stay a signed 32-bit number and not
    // be masked to 24 bits of colour.
    EXPECT_EQ(r.CorFonte2, -2147483643); // a system colour survives as is
    EXPECT_FALSE(r.UsarNavegacao);
    EXPECT_FALSE(r.UsarTexto);
    EXPECT_EQ(r.NomeFonte, QStringLiteral("Arial"));
    EXPECT_EQ(r.TamanhoFonte, 5);
    EXPECT_FALSE(r.Negrito);
    EXPECT_TRUE(r.Italico);
    EXPECT_TRUE(r.Sublinhado);
    EXPECT_FALSE(r.UsarIndice);
    EXPECT_EQ(r.LegendaPaginaAnterior, QStringLiteral("Anterior"));
    EXPECT_EQ(r.LegendaProximaPagina, QStringLiteral("Seguinte"));
    EXPECT_TRUE(r.UsarImagem);
    EXPECT_EQ(r.ImagemProximaPagina, QStringLiteral("C:\\img\\prox.jpg"));
    EXPECT_EQ(r.ImagemPaginaAnterior, QStringLiteral("C:\\img\\ant.jpg"));
    EXPECT_EQ(r.LocalizacaoLayout, QStringLiteral("C:\\leiaute.html"));
    EXPECT_EQ(r.TagTitulo, QStringLiteral("[t]"));
    EXPECT_EQ(r.TagAutor, QStringLiteral("[a]"));
    EXPECT_EQ(r.TagAno, QStringLiteral("[ano]"));
    EXPECT_EQ(r.TagImagem, QStringLiteral("[img]"));
    EXPECT_EQ(r.TagPagina, QStringLiteral("[pag]"));
    EXPECT_EQ(r.TagNumeroPagina, QStringLiteral("[num]"));
    EXPECT_EQ(r.TagTotalPagina, QStringLiteral("[tot]"));
    EXPECT_EQ(r.TagPaginaAnteriorInicio, QStringLiteral("[ai]"));
    EXPECT_EQ(r.TagProximaPaginaInicio, QStringLiteral("[pi]"));
    EXPECT_EQ(r.TagPaginaAnteriorFim, QStringLiteral("[af]"));
    EXPECT_EQ(r.TagProximaPaginaFim, QStringLiteral("[pf]"));
}

// Compares whole images, so reserved bytes and string tails count as well as the fields. It runs
// once with hand-placed values and once with the defaults.
TEST(RegHqHTML, WrittenAgainGivesTheSameBytes)
{
    const QByteArray original = HTMLCompleto();
    EXPECT_EQ(GravaHTML(Le<TRegHqHTML>(original, CarregaRegHqHTML)), original);
    const QByteArray padrao = GravaHTML(PadraoHTML());
    EXPECT_EQ(GravaHTML(Le<TRegHqHTML>(padrao, CarregaRegHqHTML)), padrao);
}

TEST(RegHqHTML, Version20HasNoTotalPagesTag)
{
    // The 2.0 layout: identical through the page-number tag, then the four navigation tags at once.
    TMontadorBytes m(TamanhoRegHqHTML20);
    // Offset 1941 is where the current layout puts the total-pages tag. Without it the four
    // navigation tags move down by 101 bytes: 2042 becomes 1941, and so on to 2345, which becomes
    // 2244.
    m.Bytes(0, HTMLCompleto().Dados().left(1941))
        .Str(1941, 100, QStringLiteral("[ai]"))
        .Str(2042, 100, QStringLiteral("[pi]"))
        .Str(2143, 100, QStringLiteral("[af]"))
        .Str(2244, 100, QStringLiteral("[pf]"))
        .Byte(2345, 0x55) // reserved
        .AnexaInt32(0x7777); // the next record: must stay unread
    qint64 fim = 0;
    const auto r = Le<TRegHqHTML>(m, CarregaRegHqHTML20, &fim);
    // The last tag ends at 2344 and three reserved bytes follow, so the record is 2348 bytes long.
    // It is only 100 bytes shorter than the current one, although the missing field takes 101.
    // Stopping at 2352 would mean the next record's integer had been swallowed.
    EXPECT_EQ(fim, 2348);
    EXPECT_EQ(r.TagNumeroPagina, QStringLiteral("[num]"));
    // The image has no such tag, so the default must appear, and not "[ai]", which sits at this
    // tag's offset in the current layout.
    EXPECT_EQ(r.TagTotalPagina, QStringLiteral("<TOTAL_PAGINA>"));
    EXPECT_EQ(r.TagPaginaAnteriorInicio, QStringLiteral("[ai]"));
    EXPECT_EQ(r.TagProximaPaginaInicio, QStringLiteral("[pi]"));
    EXPECT_EQ(r.TagPaginaAnteriorFim, QStringLiteral("[af]"));
    EXPECT_EQ(r.TagProximaPaginaFim, QStringLiteral("[pf]"));
    EXPECT_EQ(r.Titulo, QStringLiteral("Capítulo %P"));
    EXPECT_EQ(r.TamanhoFonte, 5);
    EXPECT_EQ(r.LocalizacaoLayout, QStringLiteral("C:\\leiaute.html"));
}

// Texts over the field's size are shortened by the writer without an error: 300 characters become
// 255, 90 become 80 and 120 become 100.
TEST(RegHqHTML, LongTextsAreCutToTheirFields)
{
    TRegHqHTML r = PadraoHTML();
    r.Titulo = QString(300, u'x');
    r.NomeFonte = QString(90, u'f');
    r.TagProximaPaginaFim = QString(120, u't');
    const auto lido = Le<TRegHqHTML>(GravaHTML(r), CarregaRegHqHTML);
    EXPECT_EQ(lido.Titulo, QString(255, u'x'));
    EXPECT_EQ(lido.NomeFonte, QString(80, u'f'));
    EXPECT_EQ(lido.TagProximaPaginaFim, QString(100, u't'));
    EXPECT_EQ(lido.TagPaginaAnteriorFim, QStringLiteral("</PAGINA_ANTERIOR>")); // the neighbour is intact
}

TEST(RegHqHTML, ShortOrDamagedRecordRaisesAndLeavesTheRecordAlone)
{
    const QByteArray completo = HTMLCompleto();
    // Steps of 7 try the lengths 0, 7, 14 up to 2443, which cut the record at many different
    // fields, the last time inside the final tag.
    for (int tamanho = 0; tamanho < TamanhoRegHqHTML; tamanho += 7) {
        TRegHqHTML r = PadraoHTML();
        QByteArray parte = completo.left(tamanho);
        QBuffer buffer(&parte);
        buffer.open(QIODevice::ReadOnly);
        TLeitorArquivo l(buffer);
        // Calls the reader directly and not through Le, because r must still be at hand after the
        // throw. Even when nearly the whole record was readable, no field of r may have changed.
        EXPECT_THROW(CarregaRegHqHTML(l, r), EInOutError) << tamanho;
        EXPECT_EQ(r, PadraoHTML()) << tamanho;
    }
    // A length byte over the field's size.
    TMontadorBytes m = HTMLCompleto();
    // The font name holds at most 80 characters, so 81 is the smallest length that is out of
    // range. The bytes are complete here, hence the other exception type.
    m.Byte(274, 81);
    TRegHqHTML r = PadraoHTML();
    EXPECT_THROW(r = Le<TRegHqHTML>(m, CarregaRegHqHTML), EFormatoInvalido);
    EXPECT_EQ(r, PadraoHTML());
}

// Pins the 32-byte layout to bytes written by hand. Offsets that are not set are expected to be
// zero, among them 12 to 15, which lie between the image size and the percentage aligned at 16.
TEST(RecOpcoesImpressao, DefaultsAndLayout)
{
    const TRecOpcoesImpressao r = PadraoImpressao();
    EXPECT_EQ(r.AlinhamentoVertical, 2);
    EXPECT_EQ(r.AlinhamentoHorizontal, 2);
    EXPECT_EQ(r.TamanhoImagem, 0);
    EXPECT_EQ(r.Porcentagem, 100.0L);
    EXPECT_TRUE(r.ManterProporcao);
    EXPECT_FALSE(r.RedimensionamentoOtimo);
    EXPECT_EQ(r.FormatoPagina, 0);

    // 100 = 1.5625 x 2^6: biased exponent 16389 (0x4005), significand 0xC8 followed by zeros.
    const QByteArray esperado = TMontadorBytes(32)
                                    .Int32(0, 2)
                                    .Int32(4, 2)
                                    .Bytes(16, QByteArray::fromHex("00000000000000C80540"))
                                    .Byte(26, 1)
                                    .Dados();
    // Compared as spaced hex text, so a failure shows readable bytes.
    EXPECT_EQ(GravaImpressao(r).toHex(' '), esperado.toHex(' '));
}

TEST(RecOpcoesImpressao, ReadsAndRewritesTheSameBytes)
{
    // Unlike the defaults, this image sets the fields at 8, 27 and 28 to nonzero values. 62.5 has
    // an exact binary form, so the percentage can be compared for equality and comes back as the
    // same ten bytes.
    const QByteArray b = TMontadorBytes(32)
                             .Int32(0, 1)
                             .Int32(4, 0)
                             .Int32(8, 1)
                             .Extended(16, 62.5L)
                             .Byte(26, 0)
                             .Byte(27, 1)
                             .Int32(28, 1)
                             .Dados();
    qint64 fim = 0;
    const auto r = Le<TRecOpcoesImpressao>(b, CarregaRecOpcoesImpressao, &fim);
    EXPECT_EQ(fim, 32);
    EXPECT_EQ(r.AlinhamentoVertical, 1);
    EXPECT_EQ(r.AlinhamentoHorizontal, 0);
    EXPECT_EQ(r.TamanhoImagem, 1);
    EXPECT_EQ(r.Porcentagem, 62.5L);
    EXPECT_FALSE(r.ManterProporcao);
    EXPECT_TRUE(r.RedimensionamentoOtimo);
    EXPECT_EQ(r.FormatoPagina, 1);
    EXPECT_EQ(GravaImpressao(r), b);
}

TEST(RecOpcoesImpressao, ShortOrNonFiniteRecordRaisesAndLeavesTheRecordAlone)
{
    const QByteArray completo = GravaImpressao(PadraoImpressao());
    // The record is small enough to try each length from 0 to 31.
    for (int tamanho = 0; tamanho < TamanhoRecOpcoesImpressao; ++tamanho) {
        TRecOpcoesImpressao r;
        // The complete image holds 0 in this field, so a 9 that survives shows that the failed
        // read did not store into it.
        r.FormatoPagina = 9;
        QByteArray parte = completo.left(tamanho);
        QBuffer buffer(&parte);
        buffer.open(QIODevice::ReadOnly);
        TLeitorArquivo l(buffer);
        EXPECT_THROW(CarregaRecOpcoesImpressao(l, r), EInOutError) << tamanho;
        EXPECT_EQ(r.FormatoPagina, 9);
    }
    // Infinity: exponent all ones, integer bit set, fraction zero.
    const QByteArray infinito = TMontadorBytes(completo.size())
                                    .Bytes(0, completo)
                                    .Bytes(16, QByteArray::fromHex("0000000000000080FF7F"))
                                    .Dados();
    TRecOpcoesImpressao r = PadraoImpressao();
    EXPECT_THROW(r = Le<TRecOpcoesImpressao>(infinito, CarregaRecOpcoesImpressao), EFormatoInvalido);
    EXPECT_EQ(r, PadraoImpressao());
}
