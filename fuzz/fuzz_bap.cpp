// Loads arbitrary bytes as a custom balloon file. A load either succeeds or raises one of the program's
// errors; every drawing that loaded is painted in final and editor mode (selected, and as drag feedback)
// and hit-tested, which must change nothing of what it holds; and it must write back to bytes that load
// to the same bytes.
#include "model/desenhos/TListaElementos.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/ExcecoesPlataforma.h"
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

// Every way the program paints a drawing or tests a point against it, in a 64 x 48 box.
void Desenha(TListaElementos& desenho)
{
    constexpr int L = 64, A = 48;
    TBitmap bitmap(L, A);
    TCanvas& c = bitmap.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(TRect(0, 0, L, A));
    c.Brush.Color = clYellow;
    desenho.DesenhaFinal(c, L, A);
    desenho.Desenha(c, L, false, A);
    desenho.DesenhaGrade(c, L, false, A);
    (void)desenho.ObtemRetanguloTexto(L, A);
    (void)desenho.SelecionaNoPonto(TPoint(L / 2, A / 2), L, A);
    (void)desenho.SelecionaNoRetangulo(TRect(0, 0, L, A), L, A);
    for (int i = 0; i < desenho.QuantidadeElementos(); ++i)
        desenho.Elemento(i)->Selecionado = true;
    desenho.Desenha(c, L, false, A);
    auto arrasta = [&](TElementoDesenho* item) {
        item->SetArrastando(true);
        item->Desenha(c, L, false, A);
        item->Desenha(c, L, false, A);
        item->SetArrastando(false);
    };
    for (int i = 0; i < desenho.QuantidadeElementos(); ++i)
        arrasta(desenho.Elemento(i));
    for (int i = 0; i < desenho.QuantidadeVertices(); ++i)
        arrasta(desenho.Vertice(i));
    desenho.LimpaSelecao();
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

    const QByteArray primeira = Grava(desenho);

    Desenha(desenho);
    if (Grava(desenho) != primeira)
        std::abort(); // painting must not change the drawing

    TListaElementos relida;
    if (!Carrega(primeira, relida) || Grava(relida) != primeira)
        std::abort(); // what was written must read back the same
    return 0;
}
