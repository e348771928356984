#pragma once
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TComponentePagina.h"
#include "platform/Cores.h"
#include "platform/Registro.h"
#include "support/ArquivosTeste.h"
#include "support/LivroTeste.h"
#include "support/MontadorBytes.h"
#include <QBuffer>
#include <vector>

// Helpers for the tests of the components: tiny picture files made from their layout, and component
// records written to and read from memory. The records themselves are built by LivroTeste.h.

// A 24-bit .bmp file made from its layout: 14-byte file header, 40-byte info header, rows bottom-up, each
// padded to 4 bytes. `pixels` holds the colours row by row from the top (0x00BBGGRR).
inline QByteArray ArquivoBmp(int largura, int altura, const std::vector<TColor>& pixels)
{
    const int linha = (largura * 3 + 3) / 4 * 4;
    const int tamanho = 54 + linha * altura;
    TMontadorBytes b(tamanho);
    b.Byte(0, 'B').Byte(1, 'M').Int32(2, tamanho).Int32(10, 54);
    b.Int32(14, 40).Int32(18, largura).Int32(22, altura);
    b.Byte(26, 1).Byte(28, 24).Int32(34, linha * altura);
    for (int y = 0; y < altura; ++y) {
        const int base = 54 + (altura - 1 - y) * linha;
        for (int x = 0; x < largura; ++x) {
            const TColor c = pixels[size_t(y * largura + x)];
            b.Byte(base + 3 * x, uint8_t(GetBValue(c)));
            b.Byte(base + 3 * x + 1, uint8_t(GetGValue(c)));
            b.Byte(base + 3 * x + 2, uint8_t(GetRValue(c)));
        }
    }
    return b.Dados();
}

inline QByteArray SalvaComponente(TComponentePagina& c)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buffer);
    c.SalvaArquivo(g);
    return bytes;
}

enum class VersaoRegistro { v22, v21, v20, v11, v10 };

// Reads the record with the reader of the version; gives the position where reading stopped.
inline qint64 CarregaComponente(TComponentePagina& c, const QByteArray& bytes, VersaoRegistro versao)
{
    QByteArray copia = bytes;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    TLeitorArquivo l(buffer);
    // Read as the book reader reads, with its one error boundary.
    FronteiraLeituraLivro([&] {
        switch (versao) {
        case VersaoRegistro::v22:
            c.CarregaArquivo22(l);
            break;
        case VersaoRegistro::v21:
            c.CarregaArquivo21(l);
            break;
        case VersaoRegistro::v20:
            c.CarregaArquivo20(l);
            break;
        case VersaoRegistro::v11:
            c.CarregaArquivo11(l);
            break;
        case VersaoRegistro::v10:
            c.CarregaArquivo10(l);
            break;
        }
    });
    return l.Posicao();
}

// Base blocks of a component record, by position, for records built piece by piece.
inline TMontadorBytes BlocoBase22(
    TColor cor, int esq, int topo, int larg, int alt, int filhos, int unidade, const QString& nome)
{
    return TMontadorBytes(LivroTeste::Base22({int32_t(cor), esq, topo, larg, alt, filhos, unidade, nome}));
}

inline TMontadorBytes BlocoBase20(TColor cor, int esq, int topo, int larg, int alt, int filhos, const QString& nome)
{
    return TMontadorBytes(LivroTeste::Base20({int32_t(cor), esq, topo, larg, alt, filhos, 0, nome}));
}

inline TMontadorBytes BlocoBase1x(TColor cor, int esq, int topo, int dir, int base)
{
    return TMontadorBytes(LivroTeste::Base1x(int32_t(cor), esq, topo, dir, base));
}

// An empty custom drawing with an empty name, as every outline record ends.
using LivroTeste::DesenhoVazio;
