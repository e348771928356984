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
};

// Places the output lines in the box, each `alturaLinha` high plus the line spacing between them. The
// horizontal and vertical spacings are insets from the aligned side (a shift after centring). Lines that
// would start below the box are left out, with all after them. Sums are taken in 64 bits and saturated.
std::vector<TLinhaPosicionada> PosicionaLinhas(const QStringList& linhas, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede);
