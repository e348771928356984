#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class TPincelGlifo;

// One glyph picture: its name, its size, how many button states it holds side by side (1, 2 or 3:
// normal, disabled, pressed) and the drawing of the normal state inside a `largura / estados` x `altura`
// box. The other states are made from the first.
struct TDefinicaoGlifo {
    const char* nome;
    int largura;
    int altura;
    int estados;
    std::function<void(TPincelGlifo&, int w, int h)> desenha;
};

// Every glyph picture of the program, in a fixed order.
const std::vector<TDefinicaoGlifo>& DefinicoesGlifos();

// The finished picture: key-colour background, the first state drawn, the others derived from it.
QImage DesenhaGlifo(const TDefinicaoGlifo& definicao);
