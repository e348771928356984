#pragma once
#include "Canvas.h"

// Text measurement behind TCanvas::TextWidth/TextHeight and every text layout. The default measures
// with the installed fonts; tests install a fixed-width fake so layouts are exact on any machine.
class TMedidorTexto {
public:
    virtual ~TMedidorTexto() = default;
    virtual int Largura(const TFont& fonte, const QString& texto) const = 0;
    virtual int Altura(const TFont& fonte, const QString& texto) const = 0;
};

TMedidorTexto& MedidorTexto();
// Installs another measurer (nullptr restores the default); returns the one it replaces. Not owned.
TMedidorTexto* DefineMedidorTexto(TMedidorTexto* medidor);

// Fixed-width measurer: every character is `largura` pixels wide, every line `altura` high.
class TMedidorFixo : public TMedidorTexto {
public:
    TMedidorFixo(int largura, int altura) : m_largura(largura), m_altura(altura) {}
    int Largura(const TFont&, const QString& texto) const override { return int(texto.size()) * m_largura; }
    int Altura(const TFont&, const QString&) const override { return m_altura; }

private:
    int m_largura;
    int m_altura;
};
