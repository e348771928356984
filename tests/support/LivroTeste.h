#pragma once
#include "support/MontadorBytes.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Book file fixtures built byte by byte from the records' byte layouts, never by the writers under test.
// Each function gives one record or block; the tests concatenate them into whole files.
namespace LivroTeste {

inline QByteArray Str(int n, const QString& texto)
{
    return TMontadorBytes(n + 1).Str(0, n, texto).Dados();
}
inline QByteArray I32(int32_t v)
{
    return TMontadorBytes(4).Int32(0, v).Dados();
}
inline QByteArray Zeros(int n)
{
    return QByteArray(n, '\0');
}

// The 256-byte header of a book or page file.
inline QByteArray Cabecalho(const QString& texto)
{
    return Str(255, texto);
}
inline QByteArray CabecalhoHQ(const char* versao)
{
    return Cabecalho(QStringLiteral("Vinhetarium ver %1 - Arquivo de HQ").arg(QLatin1String(versao)));
}

// The book block of versions 2.x (404 bytes).
inline QByteArray BlocoHQ(const QString& nome, const QString& autor, const QString& genero, int32_t ano)
{
    return TMontadorBytes(404).Str(0, 255, nome).Str(256, 70, autor).Str(327, 70, genero).Int32(400, ano).Dados();
}

// The base block of a component record.
struct Base {
    int32_t Cor = 0xFFFFFF;
    int32_t Esquerda = 0;
    int32_t Topo = 0;
    int32_t Largura = 0;
    int32_t Altura = 0;
    int32_t Filhos = 0;
    int32_t Unidade = 0;
    QString Nome;
};
// Versions 2.2 and 2.1 (284 bytes) or 2.0 (280 bytes: no unit, the name 4 bytes earlier).
inline QByteArray Base2x(const Base& b, bool versao20)
{
    TMontadorBytes r(versao20 ? 280 : 284);
    r.Int32(0, b.Cor).Int32(4, b.Esquerda).Int32(8, b.Topo).Int32(12, b.Largura).Int32(16, b.Altura);
    r.Int32(20, b.Filhos);
    if (!versao20)
        r.Int32(24, b.Unidade);
    return r.Str(versao20 ? 24 : 28, 255, b.Nome).Dados();
}
inline QByteArray Base22(const Base& b)
{
    return Base2x(b, false);
}
inline QByteArray Base20(const Base& b)
{
    return Base2x(b, true);
}
// Versions 1.x: colour and bounds.
inline QByteArray Base1x(int32_t cor, int32_t esquerda, int32_t topo, int32_t direita, int32_t base)
{
    return TMontadorBytes(20)
        .Int32(0, cor)
        .Int32(4, esquerda)
        .Int32(8, topo)
        .Int32(12, direita)
        .Int32(16, base)
        .Dados();
}

// A child entry: the class name, then the child's complete record.
inline QByteArray Filho(const QString& classe, const QByteArray& registro)
{
    return Str(255, classe) + registro;
}

// A custom drawing block: name, vertex count, vertices, elements, terminator.
inline QByteArray DesenhoVazio(const QString& nome = QString())
{
    return Str(255, nome) + I32(0) + Str(255, QStringLiteral("FIM_DESENHOS"));
}
// One line between two vertices (ids 1 and 2), dyadic coordinates.
inline QByteArray DesenhoLinha(const QString& nome)
{
    QByteArray b = Str(255, nome) + I32(2);
    b += TMontadorBytes(36).Int32(0, 1).Extended(4, 12.5L).Extended(20, 25.0L).Byte(30, 0).Dados();
    b += TMontadorBytes(36).Int32(0, 2).Extended(4, 87.5L).Extended(20, 75.0L).Byte(30, 0).Dados();
    b += Str(255, QStringLiteral("TLinha")) + I32(1) + I32(1) + I32(2);
    return b + Str(255, QStringLiteral("FIM_DESENHOS"));
}

// Class data, after the base block and the children.
inline QByteArray Imagem22(const QString& arquivo, const QString& pasta, uint8_t modo, int32_t cor)
{
    return TMontadorBytes(520).Str(0, 255, arquivo).Str(256, 255, pasta).Byte(512, modo).Int32(516, cor).Dados();
}
inline QByteArray Imagem21(const QString& arquivo, uint8_t modo, int32_t cor)
{
    return TMontadorBytes(264).Str(0, 255, arquivo).Byte(256, modo).Int32(260, cor).Dados();
}
// Versions 2.2 and 2.1 (20 bytes) or 2.0 (16 bytes, no rounding), then the custom drawing.
inline QByteArray Poligono2x(int32_t espessura, int32_t formato, int32_t corBorda, int32_t estilo,
    int32_t arredondamento, const QByteArray& desenho, bool versao20)
{
    TMontadorBytes r(versao20 ? 16 : 20);
    r.Int32(0, espessura).Int32(4, formato).Int32(8, corBorda).Int32(12, estilo);
    if (!versao20)
        r.Int32(16, arredondamento);
    return r.Dados() + desenho;
}
inline QByteArray Poligono22(int32_t espessura, int32_t formato, int32_t corBorda, int32_t estilo,
    int32_t arredondamento, const QByteArray& desenho)
{
    return Poligono2x(espessura, formato, corBorda, estilo, arredondamento, desenho, false);
}
inline QByteArray Poligono20(
    int32_t espessura, int32_t formato, int32_t corBorda, int32_t estilo, const QByteArray& desenho)
{
    return Poligono2x(espessura, formato, corBorda, estilo, 0, desenho, true);
}

struct Texto {
    bool Automatico = false;
    QString Fonte = QStringLiteral("Arial");
    int32_t Tamanho = 12;
    int32_t Cor = 0;
    uint8_t Estilo = 0;
    int32_t AlinhamentoH = 0;
    int32_t AlinhamentoV = 0;
    int32_t EspacamentoH = 0;
    int32_t EspacamentoV = 0;
    int32_t EspacamentoLinhas = 0;
    QStringList Linhas;
};
// The lines of a text, each a string[255].
inline QByteArray Linhas(const QStringList& linhas)
{
    QByteArray b;
    for (const QString& l : linhas)
        b += Str(255, l);
    return b;
}
// Versions 2.2 and 2.1 (120 bytes) or 2.0 (116 bytes: no automatic-size byte in front of the face name,
// no line spacing), then the lines.
inline QByteArray Texto2x(const Texto& t, bool versao20)
{
    const int d = versao20 ? 1 : 0;
    TMontadorBytes r(versao20 ? 116 : 120);
    if (!versao20)
        r.Byte(0, t.Automatico ? 1 : 0);
    r.Str(1 - d, 80, t.Fonte).Int32(84, t.Tamanho).Int32(88, t.Cor).Byte(92, t.Estilo);
    r.Int32(96, t.AlinhamentoH).Int32(100, t.AlinhamentoV).Int32(104, t.EspacamentoH).Int32(108, t.EspacamentoV);
    if (!versao20)
        r.Int32(112, t.EspacamentoLinhas);
    r.Int32(versao20 ? 112 : 116, int32_t(t.Linhas.size()));
    return r.Dados() + Linhas(t.Linhas);
}
inline QByteArray Texto22(const Texto& t)
{
    return Texto2x(t, false);
}
inline QByteArray Texto20(const Texto& t)
{
    return Texto2x(t, true);
}
// Versions 1.x: face name, size, colour, style, line count, then the lines.
inline QByteArray Texto1x(const QString& fonte, int32_t tamanho, int32_t cor, uint8_t estilo, const QStringList& linhas)
{
    return TMontadorBytes(272)
               .Str(0, 255, fonte)
               .Int32(256, tamanho)
               .Int32(260, cor)
               .Byte(264, estilo)
               .Int32(268, int32_t(linhas.size()))
               .Dados()
        + Linhas(linhas);
}
inline QByteArray Seta(int32_t xi, int32_t yi, int32_t xf, int32_t yf, int32_t tipo, int32_t espessura, int32_t cor,
    int32_t estilo, int32_t espacamento)
{
    return TMontadorBytes(36)
        .Int32(0, xi)
        .Int32(4, yi)
        .Int32(8, xf)
        .Int32(12, yf)
        .Int32(16, tipo)
        .Int32(20, espessura)
        .Int32(24, cor)
        .Int32(28, estilo)
        .Int32(32, espacamento)
        .Dados();
}
inline QByteArray Balao(int32_t xi, int32_t yi, int32_t xf, int32_t yf, int32_t espacamento, bool usaSeta)
{
    return TMontadorBytes(24)
        .Int32(0, xi)
        .Int32(4, yi)
        .Int32(8, xf)
        .Int32(12, yf)
        .Int32(16, espacamento)
        .Byte(20, usaSeta ? 1 : 0)
        .Dados();
}

// Versions 1.x: the balloon's one block, 316 bytes in 1.1 and 312 in 1.0 (which has no last, reserved
// field), then its lines; a custom drawing follows only in 1.1 with the custom kind (6).
struct Balao1x {
    int32_t TipoBorda = 0;
    int32_t Espessura = 1;
    int32_t CorBorda = 0;
    int32_t Tipo = 1; // 1 rectangle, 2 ellipse, 3 and 4 the same with a tail; 1.1 also 5 and 6
    QString Fonte = QStringLiteral("Arial");
    int32_t TamanhoFonte = 12;
    int32_t CorFonte = 0;
    int32_t EstiloFonte = 0;
    QStringList Linhas;
    std::optional<int32_t> QuantidadeLinhas; // the number of Linhas when not given
    uint8_t AlinhamentoH = 0;
    uint8_t AlinhamentoV = 0;
    int32_t XPonta = 0; // the tail's tip in the page's pixels
    int32_t YPonta = 0;
    int32_t EspacamentoV = 0;
    int32_t EspacamentoH = 0;
    int32_t EspacamentoSeta = 10;
};
inline QByteArray Balao1xDados(const Balao1x& b, bool versao11)
{
    return TMontadorBytes(versao11 ? 316 : 312)
               .Int32(0, b.TipoBorda)
               .Int32(4, b.Espessura)
               .Int32(8, b.CorBorda)
               .Int32(12, b.Tipo)
               .Str(16, 255, b.Fonte)
               .Int32(272, b.TamanhoFonte)
               .Int32(276, b.CorFonte)
               .Int32(280, b.EstiloFonte)
               .Int32(284, b.QuantidadeLinhas.value_or(int32_t(b.Linhas.size())))
               .Byte(288, b.AlinhamentoH)
               .Byte(289, b.AlinhamentoV)
               .Int32(292, b.XPonta)
               .Int32(296, b.YPonta)
               .Int32(300, b.EspacamentoV)
               .Int32(304, b.EspacamentoH)
               .Int32(308, b.EspacamentoSeta)
               .Dados()
        + Linhas(b.Linhas);
}

// The page's own data (versions 2.2 and 2.1: 368 bytes; lengths in the page's unit).
struct Pagina {
    QString Nome = QStringLiteral("Página %N");
    int32_t Numero = 1;
    long double Largura = 400;
    long double Altura = 400;
    long double MargemDireita = 0;
    long double MargemEsquerda = 0;
    long double MargemSuperior = 0;
    long double MargemInferior = 0;
    int32_t Orientacao = 0;
    int32_t Unidade = 0;
    int32_t DPI = 48;
};
inline QByteArray Pagina22(const Pagina& p)
{
    return TMontadorBytes(368)
        .Str(0, 255, p.Nome)
        .Int32(256, p.Numero)
        .Extended(264, p.Largura)
        .Extended(280, p.Altura)
        .Extended(296, p.MargemDireita)
        .Extended(312, p.MargemEsquerda)
        .Extended(328, p.MargemSuperior)
        .Extended(344, p.MargemInferior)
        .Int32(356, p.Orientacao)
        .Int32(360, p.Unidade)
        .Int32(364, p.DPI)
        .Dados();
}
// A panel's complete record as a page's background: the panel's base block `base`, its picture's (file
// `imagem`), the picture data, its frame's base block and rectangular outline (rounding 10). The picture
// data is 520 bytes in 2.2 and 264 before; 2.0 has its shorter blocks and no rounding.
inline QByteArray Fundo2x(
    const Base& base, int versao, const QString& imagem, int32_t espessura, int32_t corBorda, int32_t estilo)
{
    const bool v20 = versao == 20;
    const QByteArray dadosImagem
        = versao == 22 ? Imagem22(imagem, QString(), 0, 0xFFFFFF) : Imagem21(imagem, 0, 0xFFFFFF);
    return Base2x(base, v20) + Base2x(base, v20) + dadosImagem + Base2x(base, v20)
        + Poligono2x(espessura, 0, corBorda, estilo, 10, DesenhoVazio(), v20);
}
// The background after a page's data, as large as the page, in its unit and colour, without a border.
inline QByteArray FundoPagina(const Base& pagina, int versao, const QString& imagem = QString())
{
    Base fundo;
    fundo.Cor = pagina.Cor;
    fundo.Largura = pagina.Largura;
    fundo.Altura = pagina.Altura;
    fundo.Unidade = pagina.Unidade;
    return Fundo2x(fundo, versao, imagem, 0, 0, 5);
}
// Version 2.0: 284 bytes, pixels.
inline QByteArray Pagina20(const QString& nome, int32_t numero, int32_t largura, int32_t altura, int32_t direita,
    int32_t esquerda, int32_t superior, int32_t inferior)
{
    return TMontadorBytes(284)
        .Str(0, 255, nome)
        .Int32(256, numero)
        .Int32(260, largura)
        .Int32(264, altura)
        .Int32(268, direita)
        .Int32(272, esquerda)
        .Int32(276, superior)
        .Int32(280, inferior)
        .Dados();
}

// Versions 1.x: the book block (616 bytes) and the page block (288 bytes).
struct Bloco1x {
    QString Nome;
    QString Autor;
    int32_t Cor = 0xFFFFFF;
    QString ImagemFundo;
    int32_t Largura = 400;
    int32_t Altura = 400;
    int32_t MargemDireita = 0;
    int32_t MargemEsquerda = 0;
    int32_t MargemSuperior = 0;
    int32_t MargemInferior = 0;
};
inline QByteArray BlocoHQ1x(const Bloco1x& b)
{
    return TMontadorBytes(616)
        .Str(0, 255, b.Nome)
        .Str(256, 70, b.Autor)
        .Int32(328, b.Cor)
        .Str(332, 255, b.ImagemFundo)
        .Int32(592, b.Largura)
        .Int32(596, b.Altura)
        .Int32(600, b.MargemDireita)
        .Int32(604, b.MargemEsquerda)
        .Int32(608, b.MargemSuperior)
        .Int32(612, b.MargemInferior)
        .Dados();
}
inline QByteArray BlocoPagina1x(const Bloco1x& b)
{
    return TMontadorBytes(288)
        .Int32(0, b.Cor)
        .Str(4, 255, b.ImagemFundo)
        .Int32(264, b.Largura)
        .Int32(268, b.Altura)
        .Int32(272, b.MargemDireita)
        .Int32(276, b.MargemEsquerda)
        .Int32(280, b.MargemSuperior)
        .Int32(284, b.MargemInferior)
        .Dados();
}
inline QByteArray Etiqueta(const QString& tag)
{
    return Str(255, tag);
}
// A page entry: 512 bytes; in version 1.0 its second half names the page file.
inline QByteArray Entrada(const QString& arquivoPagina = QString())
{
    return TMontadorBytes(512).Str(256, 255, arquivoPagina).Dados();
}

} // namespace LivroTeste
