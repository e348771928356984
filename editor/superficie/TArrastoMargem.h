#pragma once
#include "editor/superficie/TiposSuperficie.h"
#include "platform/Geometria.h"
#include <optional>

class TEdicaoLivro;
class TVistaPagina;

// Dragging a margin on a ruler: the grab zones around the four margin edges, the feedback line drawn
// over the edit area while dragging, and the margin set on release. Coordinates are ruler pixels along
// the ruler; rolagem is the matching scroll position.
class TArrastoMargem {
public:
    enum TModo : int { Nenhum = 0, Esquerda = 1, Direita = 2, Superior = 3, Inferior = 4 };

    explicit TArrastoMargem(TVistaPagina& vista)
        : m_vista(vista)
    {
    }

    // The open book's edit road the margin is set through (null: no margin is set).
    void DefineEdicao(TEdicaoLivro* edicao) { m_edicao = edicao; }
    TModo GetModo() const { return m_modo; }
    // The margin whose grab zone holds the coordinate (the left or top edge tested first), else Nenhum.
    TModo ZonaEm(bool horizontal, int coordenada, int rolagem) const;
    // The cursor over a ruler when no drag is running.
    TCursorSuperficie CursorSobre(bool horizontal, int coordenada, int rolagem) const;
    void Pressiona(bool horizontal, int coordenada, int rolagem);
    void Move(bool horizontal, int coordenada, int rolagem);
    // Sets the dragged margin from the release point and ends the drag. True when a margin was set
    // (the page must be laid out again).
    bool Solta(int coordenada, int rolagem);
    // Ends any drag without applying it.
    void Cancela();
    // The feedback line in edit-area pixels, while one is shown.
    const std::optional<TRect>& GetLinha() const { return m_linha; }

private:
    TVistaPagina& m_vista;
    TEdicaoLivro* m_edicao = nullptr;
    TModo m_modo = Nenhum;
    std::optional<TRect> m_linha;
};
