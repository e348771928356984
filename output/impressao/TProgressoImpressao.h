#pragma once

// The progress of a print run as the engine sees it: the program shows the progress window, tests
// record the steps and press Cancel when they like.
class TProgressoImpressao {
public:
    virtual ~TProgressoImpressao() = default;
    virtual void Avanca() = 0;
    // Read after each sheet: the run stops there.
    virtual bool Cancelado() const = 0;
};
