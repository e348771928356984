#include "model/comum/Bitmaps.h"
#include "platform/Arredondamento.h"
#include "platform/ExcecoesPlataforma.h"
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>
#include <unistd.h>

std::unique_ptr<TBitmap> CriaBitmap()
{
    return std::make_unique<TBitmap>();
}

std::unique_ptr<TBitmap> CopiaBitmap(const TBitmap* origem)
{
    if (!origem)
        return nullptr;
    auto copia = CriaBitmap();
    copia->Assign(*origem);
    return copia;
}

void RecortaBitmap(TBitmap* bitmap, int esquerda, int direita, int topo, int base)
{
    if (!bitmap)
        return;
    esquerda = std::max(esquerda, 0);
    direita = std::max(direita, 0);
    topo = std::max(topo, 0);
    base = std::max(base, 0);
    const int largura = bitmap->Width(), altura = bitmap->Height();
    const int novaLargura = int(std::max<int64_t>(0, int64_t(largura) - esquerda - direita));
    const int novaAltura = int(std::max<int64_t>(0, int64_t(altura) - topo - base));
    if (novaLargura == 0 || novaAltura == 0) {
        bitmap->SetSize(0, 0);
        return;
    }
    if (novaLargura == largura && novaAltura == altura)
        return;
    // Only the part that stays is copied, once, into pixels of its own. The bitmap usually shares its
    // pixels with a component's cache, which may be many times larger than what shows (a picture bleeding
    // off its panel, a balloon typed far larger than its page): cropping in place would first copy all of
    // it.
    TBitmap parte;
    parte.RecriaSemPreencher(novaLargura, novaAltura);
    const TBitmap& origem = *bitmap;
    for (int y = 0; y < novaAltura; ++y)
        std::memcpy(parte.ScanLine(y), origem.ScanLine(topo + y) + esquerda, size_t(novaLargura) * sizeof(QRgb));
    parte.Transparent = bitmap->Transparent;
    parte.TransparentColor = bitmap->TransparentColor;
    bitmap->Assign(parte);
}

void SuavizaBitmap(TBitmap& bitmap, int nivel)
{
    // Level -50 would divide by zero and lower levels push neighbours away from the centre: no smoothing.
    if (int64_t(nivel) + 50 <= 0)
        return;
    const int largura = bitmap.Width(), altura = bitmap.Height();
    const long double divisor = int64_t(nivel) + 50; // in 64 bits: the highest levels would overflow int
    // Multiplied before dividing, in extended precision: a pre-computed factor would miss exact halves.
    auto aproxima = [divisor](int centro, int vizinho) {
        return std::clamp(Arredonda(centro + (vizinho - centro) * 50.0L / divisor), 0, 255);
    };
    for (int y = 0; y < altura; ++y) {
        QRgb* linha = bitmap.ScanLine(y);
        QRgb* acima = bitmap.ScanLine(y == 0 ? altura - 1 : y - 1);
        QRgb* abaixo = bitmap.ScanLine(y == altura - 1 ? 0 : y + 1);
        // Column 0 is never a centre; the right neighbour of the last column is column 0 (the edges wrap).
        for (int x = 1; x < largura; ++x) {
            const QRgb c = linha[x];
            QRgb* vizinhos[4] = {&linha[x - 1], &linha[x == largura - 1 ? 0 : x + 1], &acima[x], &abaixo[x]};
            for (QRgb* n : vizinhos) {
                if ((*n & 0xFFFFFF) == (c & 0xFFFFFF))
                    continue;
                *n = qRgb(aproxima(qRed(c), qRed(*n)), aproxima(qGreen(c), qGreen(*n)), aproxima(qBlue(c), qBlue(*n)));
            }
        }
    }
}

std::unique_ptr<TBitmap> CopiaSuavizada(const TBitmap* origem)
{
    auto copia = CopiaBitmap(origem);
    if (copia)
        SuavizaBitmap(*copia, 10);
    return copia;
}

std::unique_ptr<TBitmap> GiraBitmap(const TBitmap& origem, int angulo)
{
    if (angulo != 90 && angulo != 180 && angulo != 270)
        throw Exception(QStringLiteral("Ângulo de rotação inválido: %1").arg(angulo));
    const int largura = origem.Width(), altura = origem.Height();
    auto girado = CriaBitmap();
    if (angulo == 180)
        girado->SetSize(largura, altura);
    else
        girado->SetSize(altura, largura);
    if (girado->Empty())
        return girado;
    girado->Imagem().fill(qRgb(255, 255, 255));
    for (int y = 0; y < altura; ++y) {
        const QRgb* linha = origem.ScanLine(y);
        switch (angulo) {
        case 90: // a quarter turn clockwise: source row y becomes destination column H - 1 - y
            for (int x = 0; x < largura; ++x)
                girado->ScanLine(x)[altura - 1 - y] = linha[x];
            break;
        case 180: {
            QRgb* destino = girado->ScanLine(altura - 1 - y);
            for (int x = 0; x < largura; ++x)
                destino[largura - 1 - x] = linha[x];
            break;
        }
        case 270: // a quarter turn anticlockwise: source row y becomes destination column y
            for (int x = 0; x < largura; ++x)
                girado->ScanLine(largura - 1 - x)[y] = linha[x];
            break;
        }
    }
    return girado;
}

QCursor CursorEspera()
{
    QCursor anterior(Qt::ArrowCursor);
    if (!qGuiApp)
        return anterior;
    if (const QCursor* atual = QGuiApplication::overrideCursor()) {
        anterior = *atual;
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    return anterior;
}

void RestauraCursor(const QCursor& cursor)
{
    if (!qGuiApp)
        return;
    // The cursor is one setting for the whole screen, as CursorEspera left it: the arrow means the
    // windows' own cursors again, anything else replaces the one in force.
    if (cursor.shape() == Qt::ArrowCursor) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
    }
}

uint64_t MemoriaLivre()
{
    QFile arquivo(QStringLiteral("/proc/meminfo"));
    if (arquivo.open(QIODevice::ReadOnly)) {
        while (!arquivo.atEnd()) {
            const QByteArray linha = arquivo.readLine();
            if (linha.startsWith("MemAvailable:")) {
                const QList<QByteArray> partes = linha.simplified().split(' ');
                bool ok = false;
                const qulonglong kb = partes.size() > 1 ? partes[1].toULongLong(&ok) : 0;
                if (ok)
                    return uint64_t(kb) * 1024;
            }
        }
    }
    const long paginas = sysconf(_SC_AVPHYS_PAGES), tamanho = sysconf(_SC_PAGESIZE);
    return paginas > 0 && tamanho > 0 ? uint64_t(paginas) * uint64_t(tamanho) : 0;
}
