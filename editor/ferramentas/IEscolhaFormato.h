#pragma once

// The palette's road to the shape picker, so the palette runs without a modal window in tests.
class IEscolhaFormato {
public:
    virtual ~IEscolhaFormato() = default;
    // Runs the picker for panel frames (quadrinho) or balloon outlines, starting on `valor`; true with
    // the chosen shape in `valor` when confirmed, false with `valor` untouched when cancelled.
    virtual bool EscolheFormato(bool quadrinho, int& valor) = 0;
};
