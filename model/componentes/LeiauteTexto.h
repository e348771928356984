#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Word wrap of the text box: source lines broken at spaces into output lines no wider than `largura`,
// measured by `mede`. The space that ends a line stays at its end (a right-aligned line keeps its
// trailing space), a line broken before a word starts with that word, and a word wider than the box is
// broken between characters into the longest pieces that fit. An empty source line gives an empty output
// line. A character wider than the whole box still gets a line of its own, so nothing is ever lost.
QStringList QuebraLinhas(const QStringList& linhas, int largura, const std::function<int(const QString&)>& mede);

// Where the output lines of a text box go, relative to the box's top-left corner.
struct TLinhaPosicionada {
    int X = 0;
    int Y = 0;
    QString Texto;
    bool operator==(const TLinhaPosicionada&) const = default;
};

// The box and its settings, in pixels. Alignment indexes: horizontal 0 left, 1 right, 2 centred;
// vertical 0 top, 1 bottom, 2 centred.
struct TCaixaTexto {
    int Largura = 0;
    int Altura = 0;
    int AlinhamentoHorizontal = 0;
    int AlinhamentoVertical = 0;
    int EspacamentoHorizontal = 0;
    int EspacamentoVertical = 0;
    int EspacamentoLinha = 0;
    bool operator==(const TCaixaTexto&) const = default;
};

// Places the output lines in the box, each `alturaLinha` high plus the line spacing between them. The
// horizontal and vertical spacings are insets from the aligned side (a shift after centring). Lines that
// would start below the box are left out, with all after them; with `quantidade` 0 or more, exactly the
// first `quantidade` lines are placed instead (those a layout at another size kept). Sums are taken in 64
// bits and saturated.
std::vector<TLinhaPosicionada> PosicionaLinhas(const QStringList& linhas, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede, int quantidade = -1);

// A text laid out in its box at the page's own size: the lines it is broken into, those drawn, where, and
// how wide they are. Every other size draws these same lines (EscalaLeiaute).
struct TLeiauteTexto {
    TCaixaTexto Caixa;
    int AlturaLinha = 0;
    QStringList Linhas; // every output line of the wrap
    std::vector<TLinhaPosicionada> Desenhadas; // the first of them, those that start inside the box
    std::vector<int> Larguras; // the width of each line drawn
};

TLeiauteTexto FazLeiaute(const QStringList& origem, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede);

// The lines of a layout placed in the same box at another scale, and the font size (pixels) they are drawn
// in: the largest up to `tamanho` at which no line reaches further out of the box, on any side, than it did
// at the page's size times the scale (`fatorX`, `fatorY`), rounded up. Glyphs are hinted to whole pixels,
// so a line does not simply grow with its font: at the proportional size it may be wider than the scaled
// box. When no size keeps the lines in (a measurer that does not follow the size), `tamanho` is used.
// `mede` and `alturaLinha` measure in a font of the size given.
struct TLeiauteEscalado {
    int TamanhoFonte = 0;
    std::vector<TLinhaPosicionada> Linhas;
};
TLeiauteEscalado EscalaLeiaute(const TLeiauteTexto& leiaute, const TCaixaTexto& caixa, long double fatorX,
    long double fatorY, int tamanho, const std::function<int(int, const QString&)>& mede,
    const std::function<int(int)>& alturaLinha);
