#pragma once
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/TComponentePagina.h"

// The smallest concrete page component, for testing what the base class does. Its rendering is the base
// bitmap (key colour) with the rectangle `Conteudo` filled with its colour; `Margem` insets its client
// area on every side like a page's margins or a panel's frame.
class TComponenteTeste : public TComponentePagina {
public:
    QString NomeClasse() const override { return QStringLiteral("TTeste"); }
    int ModoDesenho() const override { return Modo; }
    bool Transparente() const override { return EhTransparente; }
    void DesenhaDireto(TCanvas& canvas) override { ++DesenhosDiretos; }
    std::unique_ptr<TComponentePagina> Clona() const override
    {
        auto c = std::make_unique<TComponenteTeste>();
        c->Modo = Modo;
        c->EhTransparente = EhTransparente;
        c->Margem = Margem;
        c->Conteudo = Conteudo;
        c->ConteudoDefinido = ConteudoDefinido;
        c->CopiaDe(this, true);
        return c;
    }
    TRect GetAreaCliente() const override { return TRect(Margem, Margem, Largura - Margem, Altura - Margem); }
    std::unique_ptr<TBitmap> CriaBitmap() override
    {
        ++BitmapsCriados;
        std::unique_ptr<TBitmap> b = TComponentePagina::CriaBitmap();
        TRect r = Conteudo.IsEmpty() && !ConteudoDefinido ? TRect(0, 0, Largura, Altura) : Conteudo;
        if (!b->Empty() && !r.IsEmpty()) {
            b->Canvas().Brush.Color = GetCor();
            b->Canvas().FillRect(r);
        }
        return b;
    }
    // Clears both flags, as after loading and drawing.
    void LimpaFlags()
    {
        Modificado = false;
        Redesenhar = false;
    }
    void DefineConteudo(const TRect& r)
    {
        Conteudo = r;
        ConteudoDefinido = true;
    }

    int Modo = 0;
    bool EhTransparente = true;
    int Margem = 0;
    TRect Conteudo;
    bool ConteudoDefinido = false;
    int DesenhosDiretos = 0;
    int BitmapsCriados = 0;
};

// Lets the record readers create the test class by its name.
inline void RegistraComponenteTeste()
{
    RegistraClasseComponente(QStringLiteral("TTeste"), [] { return std::make_unique<TComponenteTeste>(); });
}
