#pragma once
#include "model/componentes/TComponentePagina.h"
#include "model/desenhos/TListaElementos.h"
#include <memory>

// Shape value of an outline, the value (not the position) of the "Tipo de Polígono" list.
enum TFormatoPoligono : int {
    fpRetangulo = 0,
    fpElipse = 1,
    fpRetanguloArredondado = 2,
    fpTriangulo = 3,
    fpLosango = 4,
    fpGrito = 5,
    fpGrito2 = 6,
    fpPersonalizado = 7,
    fpMoldura = 8,
    fpAnuncio = 9,
};

// The outline shape: the outline of every speech balloon, the frame of every comic panel, and a page
// component of its own. It renders one of ten shapes into its cached bitmap with a fill colour, a border
// colour, width and style: five canvas shapes, an octagonal frame, three built-in irregular outlines held
// as drawings, and a custom drawing the user edits. It also tells its owner where text may go.
class TPoligono : public TComponentePagina {
public:
    TPoligono();
    ~TPoligono() override;

    QString NomeClasse() const override { return QStringLiteral("TPoligono"); }
    int ModoDesenho() const override { return 0; }
    std::unique_ptr<TBitmap> CriaBitmap() override;
    // The corners outside the shape show what lies below.
    bool Transparente() const override { return true; }
    void SalvaArquivo(TGravadorArquivo& arquivo) override;
    void CarregaArquivo22(TLeitorArquivo& arquivo) override;
    void CarregaArquivo21(TLeitorArquivo& arquivo) override;
    void CarregaArquivo20(TLeitorArquivo& arquivo) override;
    void CopiaDe(const TComponentePagina* origem, bool copiaFilhos) override;
    std::unique_ptr<TComponentePagina> Clona() const override;
    // Scales the border width with the mean of the two factors.
    void Escala(long double fatorX, long double fatorY) override;
    // The owning balloon's colour while the outline is part of one; otherwise a key colour far from the
    // fill and border colours.
    TColor GetCorFundo() const override;

    // Shape value. Setting it marks the outline for redrawing only, and rebuilds the built-in drawing for
    // 5, 6 and 9; a value the list does not offer changes nothing.
    int GetTipo() const;
    void SetTipo(int tipo);
    // By position in the list (which the panel shortens).
    void SetTipoPorIndice(int indice);
    int GetEspessura() const;
    void SetEspessura(int espessura);
    TColor GetCorBorda() const;
    void SetCorBorda(TColor cor);
    TPenStyle GetTipoBorda() const;
    void SetTipoBorda(TPenStyle estilo);
    void SetTipoBordaIndice(int indice);
    int GetArredondamento() const;
    void SetArredondamento(int arredondamento); // marks for redrawing only
    bool GetEmBalao() const { return m_emBalao; }
    void SetEmBalao(bool emBalao);
    TColor GetCorFundoBalao() const { return m_corFundoBalao; }
    void SetCorFundoBalao(TColor cor); // no flag
    TColor ObtemCorFundo() const { return GetCorFundo(); }
    // Gives the shape list another caption ("Formato do Balão", "Formato do Quadrinho").
    void RenomeiaTipo(const QString& titulo);

    // The pen width of the border: 0 without a border, 1 for the dashed and dotted styles, and for a
    // solid border 2E - 1 on the shapes drawn inside their edge (0, 2, 3, 4, 8) or E on the others.
    int LarguraCaneta() const;
    // True for the shapes drawn from a drawing (5, 6, 7, 9).
    bool UsaDesenho() const;
    // Where text goes, in the outline's own pixels: the text region of the drawing in use, or the whole
    // box for the canvas shapes.
    TRect GetRegiaoTexto() const;

    // The custom drawing (shape 7), saved in every record.
    TListaElementos& GetDesenho() { return *m_desenho; }
    const TListaElementos& GetDesenho() const { return *m_desenho; }
    // The built-in drawing of shapes 5, 6 and 9; never saved.
    const TListaElementos& GetDesenhoPredefinido() const { return *m_desenhoPredefinido; }

    // Runs the custom balloon editor on the custom drawing (the button of "Polígono Personalizado"),
    // then marks the outline, and through the item's change handler its owner, modified and to be
    // redrawn: the inspector never reports a change of this button, whose text stays "Editar...".
    void EditaPoligonoPersonalizado();

    TPropertyList* GetPropTipo() const { return PropTipo; }
    TPropertyInteger* GetPropEspessura() const { return PropEspessura; }
    TPropertyColor* GetPropCorBorda() const { return PropCorBorda; }
    TPropertyList* GetPropTipoBorda() const { return PropTipoBorda; }
    TPropertyButton* GetPropPoligonoPersonalizado() const { return PropPoligonoPersonalizado; }
    TPropertyInteger* GetPropArredondamento() const { return PropArredondamento; }

private:
    // The drawing rectangle of the canvas shapes.
    TRect RetanguloDesenho() const;
    void DesenhaComDesenho(TCanvas& canvas, TListaElementos& desenho);
    // Width, shape, border colour and style (and rounding in 2.1 and 2.2), then the drawing.
    void LeDados(TLeitorArquivo& arquivo, bool comArredondamento);
    void Marca();

    bool m_emBalao = false;
    TColor m_corFundoBalao = clWhite;
    TPropertyList* PropTipo;
    TPropertyInteger* PropEspessura;
    TPropertyColor* PropCorBorda;
    TPropertyList* PropTipoBorda;
    TPropertyButton* PropPoligonoPersonalizado;
    std::unique_ptr<TListaElementos> m_desenho;
    std::unique_ptr<TListaElementos> m_desenhoPredefinido;
    TPropertyInteger* PropArredondamento;
};
