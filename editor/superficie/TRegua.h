#pragma once
#include "platform/Geometria.h"
#include <QString>
#include <QVector>

class TVistaPagina;

// What one ruler shows, worked out without painting: the white body over the usable range, the ticks
// and the labels, in the ruler's own pixels (which do not scroll: a page pixel lies at its zoomed
// position less the scroll position). The widget paints it as it is.
struct TDesenhoRegua {
    struct TMarca {
        int Posicao = 0;     // along the ruler
        int Comprimento = 0; // across it, from 2
        bool operator==(const TMarca&) const = default;
    };
    struct TRotulo {
        TPoint Posicao; // top-left of the text
        QString Texto;
    };
    bool Horizontal = true;
    TRect Corpo;
    int TamanhoFonte = 7;
    QVector<TMarca> Marcas;
    QVector<TRotulo> Rotulos;
};

class TRegua {
public:
    // The top ruler (horizontal) or the left one, scrolled by rolagem, showing extensao pixels. Nothing
    // (an empty body) without a page.
    static TDesenhoRegua Desenha(const TVistaPagina& vista, bool horizontal, int rolagem, int extensao);
};
