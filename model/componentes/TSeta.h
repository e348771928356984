#pragma once
#include "model/componentes/TComponentePagina.h"
#include <array>

// Arrow kind, the list index of "Tipo de Seta".
enum TTipoSeta : int {
    tsLinhaSimples = 0,
    tsTradicionalBaseHorizontal = 1,
    tsTradicional = 2,
    tsPensamento = 3,
    tsDirecional = 4,
};

// A straight arrow from a start point to an end point: a plain line, two kinds of filled triangle, a row
// of circles (the tail of a thought balloon) or a line with a head. A page component of its own and the
// tail of every speech balloon. It draws itself straight on the target canvas; its bounding box follows
// its points when it is drawn, and moving or resizing the box moves the points.
class TSeta : public TComponentePagina {
public:
    // More circles than a thought tail could ever show apart; a longer row is spread over this many.
    static constexpr int MaximoCirculos = 1000;

    TSeta();

    QString NomeClasse() const override { return QStringLiteral("TSeta"); }
    int ModoDesenho() const override { return 2; }
    // The arrow alone on a bitmap of its points' bounding box (what reaches beyond it is cut off).
    std::unique_ptr<TBitmap> CriaBitmap() override;
    bool Transparente() const override { return true; }
    void DesenhaDireto(TCanvas& canvas) override;
    void SalvaArquivo(TGravadorArquivo& arquivo) override;
    void CarregaArquivo22(TLeitorArquivo& arquivo) override;
    void CarregaArquivo21(TLeitorArquivo& arquivo) override;
    void CarregaArquivo20(TLeitorArquivo& arquivo) override;
    void CopiaDe(const TComponentePagina* origem, bool copiaFilhos) override;
    std::unique_ptr<TComponentePagina> Clona() const override;
    void Escala(long double fatorX, long double fatorY) override;
    // The bounding box grown by how far the line and the heads reach beyond the points.
    TRect GetRetangulo() const override;

    // Points, spacing and width beyond PosicaoMaximaRegistro either way are held at it: nothing typed or
    // derived (a balloon's tail) may be written where the reader refuses it.
    int GetXInicio() const;
    void SetXInicio(int v);
    int GetYInicio() const;
    void SetYInicio(int v);
    int GetXFim() const;
    void SetXFim(int v);
    int GetYFim() const;
    void SetYFim(int v);
    TTipoSeta GetTipo() const;
    void SetTipo(int tipo); // values outside 0..4 are ignored
    int GetEspacamento() const;
    void SetEspacamento(int v); // negative values are ignored
    int GetEspessura() const;
    void SetEspessura(int v);
    TColor GetCorBorda() const;
    void SetCorBorda(TColor cor);
    TPenStyle GetTipoBorda() const;
    void SetTipoBorda(TPenStyle estilo);
    void SetTipoBordaIndice(int indice);

    // The bounding box from the points, written straight into the pixel geometry (no flags).
    void AtualizaGeometria();
    // The points from the bounding box, keeping the arrow's direction (no flags).
    void AjustaPontos();
    // How far the drawing can reach beyond the two points on any side.
    int Margem() const;
    // The same for an arrow of these settings (a balloon asks it of the tail it would synchronise).
    static int Margem(TTipoSeta tipo, TPenStyle estilo, int espessura, int espacamento);

    TPropertyList* GetPropTipoSeta() const { return PropTipoSeta; }

private:
    // The base's geometry setters know nothing of the points. A box moved or resized through them
    // differs from the box the points last gave; every use of the points first brings them after it.
    void SeguePontos() const;
    // The reach of the pen beyond a point: 0 unless solid, else the width less one.
    int AlcanceCaneta() const;
    // The reach of the heads beyond the points (kinds 1 to 4).
    int AlcancePonta() const;
    void DesenhaDeslocada(TCanvas& canvas, int dx, int dy);
    void LeDados(TLeitorArquivo& arquivo);

    TPropertyInteger* PropXInicio;
    TPropertyInteger* PropYInicio;
    TPropertyInteger* PropXFim;
    TPropertyInteger* PropYFim;
    TPropertyList* PropTipoSeta;
    TPropertyInteger* PropEspacamento;
    TPropertyInteger* PropEspessura;
    TPropertyColor* PropCorBorda;
    TPropertyList* PropTipoBorda;
    // Esquerda, Topo, Largura, Altura as the points last gave them or were last fitted to.
    mutable std::array<int, 4> m_caixaPontos {};
};
