#include "Jpeg.h"
#include "Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Arquivos.h"
#include "platform/ArquivosSeguros.h"
#include <QFile>
#include <QFileInfo>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

// libjpeg reports errors through a callback that must not return. It jumps back with longjmp to the
// function that started the work; those functions hold no C++ object with a destructor between setjmp
// and the library calls, and turn the code into EJPEG once they are back in ordinary C++.

namespace {

struct GerenteErro {
    jpeg_error_mgr pub;
    jmp_buf salto;
};

[[noreturn]] void SaidaErro(j_common_ptr info)
{
    longjmp(reinterpret_cast<GerenteErro*>(info->err)->salto, 1);
}

// Warnings that mean picture data is missing or garbled: the picture would be half made, so they end the
// work like errors. Harmless ones (extra bytes between markers, unknown markers) are let through.
bool AvisoGrave(int codigo)
{
    return codigo == JWRN_JPEG_EOF || codigo == JWRN_HIT_MARKER || codigo == JWRN_HUFF_BAD_CODE
        || codigo == JWRN_MUST_RESYNC;
}

void EmiteMensagem(j_common_ptr info, int nivel)
{
    if (nivel < 0) {
        if (AvisoGrave(info->err->msg_code))
            SaidaErro(info);
        ++info->err->num_warnings;
    }
}

void SemSaida(j_common_ptr)
{
}

void PreparaErros(GerenteErro& erro)
{
    jpeg_std_error(&erro.pub);
    erro.pub.error_exit = SaidaErro;
    erro.pub.emit_message = EmiteMensagem;
    erro.pub.output_message = SemSaida;
}

// A progressive file can hold any number of scans, each a pass over the whole picture: past this many the
// file is refused instead of decoded for minutes.
constexpr int ScansMaximos = 500;

void MonitoraProgresso(j_common_ptr info)
{
    if (info->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(info);
        if (d->input_scan_number > ScansMaximos) {
            info->err->msg_code = JERR_BAD_SCAN_SCRIPT;
            info->err->msg_parm.i[0] = d->input_scan_number;
            SaidaErro(info);
        }
    }
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE EspacoRGB32Leitura = JCS_EXT_BGRA; // memory order of 0xFFRRGGBB words, alpha 0xFF
constexpr J_COLOR_SPACE EspacoRGB32Escrita = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE EspacoRGB32Leitura = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE EspacoRGB32Escrita = JCS_EXT_XRGB;
#endif

struct Decodificacao {
    jpeg_decompress_struct info {};
    GerenteErro erro {};
    jpeg_progress_mgr progresso {};
    QImage imagem;
};

// Converts one CMYK row (Adobe files store it inverted) to 0xFFRRGGBB words.
void LinhaCMYK(const JSAMPLE* cmyk, QRgb* saida, int largura, bool invertido)
{
    for (int x = 0; x < largura; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!invertido) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        saida[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Returns 0 when decoded, else libjpeg's message code.
int DecodificaC(Decodificacao& d, const unsigned char* dados, unsigned long tamanho)
{
    jpeg_decompress_struct& info = d.info;
    PreparaErros(d.erro);
    info.err = &d.erro.pub;
    if (setjmp(d.erro.salto)) {
        const int codigo = d.erro.pub.msg_code;
        jpeg_destroy_decompress(&info);
        return codigo > 0 ? codigo : JERR_BAD_STATE;
    }
    jpeg_create_decompress(&info);
    d.progresso.progress_monitor = MonitoraProgresso;
    info.progress = &d.progresso;
    jpeg_mem_src(&info, dados, tamanho);
    jpeg_read_header(&info, TRUE);

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : EspacoRGB32Leitura;
    info.scale_num = 1;
    info.scale_denom = 1;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.do_block_smoothing = TRUE;
    info.quantize_colors = FALSE;
    jpeg_calc_output_dimensions(&info);
    if (!TamanhoBitmapValido(info.output_width, info.output_height) || info.output_width == 0
        || info.output_height == 0) {
        info.err->msg_code = JERR_IMAGE_TOO_BIG;
        info.err->msg_parm.i[0] = LadoMaximoBitmap;
        SaidaErro(reinterpret_cast<j_common_ptr>(&info));
    }
    d.imagem = NovaImagemRGB32(int(info.output_width), int(info.output_height));
    if (d.imagem.isNull()) {
        info.err->msg_code = JERR_OUT_OF_MEMORY;
        SaidaErro(reinterpret_cast<j_common_ptr>(&info));
    }
    jpeg_start_decompress(&info);
    JSAMPARRAY temporaria = nullptr;
    if (cmyk)
        temporaria
            = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        QRgb* linha = reinterpret_cast<QRgb*>(d.imagem.scanLine(y));
        if (cmyk) {
            jpeg_read_scanlines(&info, temporaria, 1);
            LinhaCMYK(temporaria[0], linha, int(info.output_width), info.saw_Adobe_marker);
        } else {
            JSAMPROW linhas[1] = {reinterpret_cast<JSAMPROW>(linha)};
            jpeg_read_scanlines(&info, linhas, 1);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return 0;
}

struct Codificacao {
    jpeg_compress_struct info {};
    GerenteErro erro {};
    unsigned char* saida = nullptr;
    unsigned long tamanho = 0;
};

int CodificaC(Codificacao& c, const QImage& imagem)
{
    jpeg_compress_struct& info = c.info;
    PreparaErros(c.erro);
    info.err = &c.erro.pub;
    if (setjmp(c.erro.salto)) {
        const int codigo = c.erro.pub.msg_code;
        jpeg_destroy_compress(&info);
        return codigo > 0 ? codigo : JERR_BAD_STATE;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &c.saida, &c.tamanho);
    info.image_width = JDIMENSION(imagem.width());
    info.image_height = JDIMENSION(imagem.height());
    info.input_components = 4;
    info.in_color_space = EspacoRGB32Escrita;
    jpeg_set_defaults(&info); // baseline, colour (YCbCr), optimised tables off
    jpeg_set_quality(&info, 90, TRUE);
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW linhas[1] = {const_cast<JSAMPROW>(imagem.constScanLine(int(info.next_scanline)))};
        jpeg_write_scanlines(&info, linhas, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return 0;
}

EInOutError ArquivoNaoAbre(const QString& arquivo)
{
    return EInOutError(QFileInfo::exists(arquivo) || FileExists(arquivo) ? EInOutError::ErroGeral : EInOutError::ArquivoNaoEncontrado,
        TextosPlataforma::NaoAbreArquivo.arg(arquivo));
}

} // namespace

QImage DecodificaJpeg(const QByteArray& dados)
{
    auto d = std::make_unique<Decodificacao>();
    const int codigo = DecodificaC(
        *d, reinterpret_cast<const unsigned char*>(dados.constData()), static_cast<unsigned long>(dados.size()));
    if (codigo != 0)
        throw EJPEG(codigo);
    return d->imagem;
}

QImage LeJpeg(const QString& arquivo)
{
    QFile f;
    const TAbertura abertura = AbreLeituraRegular(f, arquivo);
    if (abertura == TAbertura::NaoRegular)
        throw EInOutError(EInOutError::ErroGeral, TextosPlataforma::NaoArquivoComum.arg(arquivo));
    if (abertura != TAbertura::Aberto)
        throw ArquivoNaoAbre(arquivo);
    const QByteArray dados = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw EInOutError(EInOutError::ErroGeral, TextosPlataforma::NaoLeArquivo.arg(arquivo));
    return DecodificaJpeg(dados);
}

QByteArray CodificaJpeg(const QImage& imagem)
{
    const QImage rgb = imagem.format() == QImage::Format_RGB32 || imagem.format() == QImage::Format_ARGB32
        ? imagem
        : imagem.convertToFormat(QImage::Format_RGB32);
    Codificacao c;
    const int codigo = CodificaC(c, rgb);
    QByteArray bytes;
    if (codigo == 0)
        bytes = QByteArray(reinterpret_cast<const char*>(c.saida), qsizetype(c.tamanho));
    std::free(c.saida);
    if (codigo != 0)
        throw EJPEG(codigo);
    return bytes;
}

void GravaJpeg(const QString& arquivo, const QImage& imagem)
{
    const QByteArray bytes = CodificaJpeg(imagem);
    // Whole or not at all, and a failure tells why (a full disk, the file-size limit).
    const TResultadoArquivo gravado = GravaArquivo(arquivo, bytes);
    if (!gravado)
        throw EInOutError(
            EInOutError::ErroDeEscrita, TextosPlataforma::NaoCriaArquivo.arg(arquivo) + QStringLiteral(": ") + gravado.Motivo);
}
