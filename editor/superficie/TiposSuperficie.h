#pragma once
#include <cstdint>

// What the page surface is doing; every operation ends back in meNavegando.
enum TModoEdicao : uint8_t {
    meNavegando = 0,
    meMovendo = 1,
    meIncluindo = 2,
    meRedimensionando = 3,
    meMovendoSetaInicio = 4,
    meMovendoSetaFim = 5,
};

// The palette tool in use; feSeta has no palette button and creates nothing.
enum TFerramentaSelecionada : uint8_t {
    feCursor = 0,
    feBalao = 1,
    feQuadrinho = 2,
    feTexto = 3,
    feImagem = 4,
    feSeta = 5,
};

// The mouse cursor the surface asks for; the widget maps it to a Qt cursor.
enum class TCursorSuperficie : uint8_t {
    Padrao,
    Cruz,
    DimensionaNOSE, // north-west / south-east
    DimensionaNESO, // north-east / south-west
    Mover,          // four-way
    Arrastar,
    DivideHorizontal, // a margin on the top ruler
    DivideVertical,   // a margin on the left ruler
};
