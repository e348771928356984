// Loads arbitrary bytes as a custom balloon file. A load either succeeds or raises one of the program's
// errors; a drawing that loaded must write back to bytes that load to the same bytes. With VH_FUZZ_DESENHA
// set in the environment, every drawing that loaded is also rendered in both modes.
#include "model/TListaElementos.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Excecoes.h"
#include "platform/Registro.h"
#include <QBuffer>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Grava(const TListaElementos& desenho)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TGravadorArquivo gravador(buffer);
    desenho.SalvaArquivo(gravador);
    return bytes;
}

bool Carrega(QByteArray bytes, TListaElementos& desenho)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TLeitorArquivo leitor(buffer);
    try {
        desenho.CarregaArquivo(leitor);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    TListaElementos desenho;
    if (!Carrega(QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho)), desenho))
        return 0;

    static const bool desenha = qEnvironmentVariableIsSet("VH_FUZZ_DESENHA");
    if (desenha) {
        TBitmap bitmap(64, 48);
        desenho.DesenhaFinal(bitmap.Canvas(), 64, 48);
        desenho.Desenha(bitmap.Canvas(), 64, false, 48);
    }

    const QByteArray primeira = Grava(desenho);
    TListaElementos relida;
    if (!Carrega(primeira, relida) || Grava(relida) != primeira)
        std::abort(); // what was written must read back the same
    return 0;
}
