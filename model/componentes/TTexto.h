#pragma once
#include "model/componentes/LeiauteTexto.h"
#include "model/componentes/TComponentePagina.h"
#include <QStringList>
#include <optional>

class TMedidorTexto;

// A box of text: a free text on a page and the text of every speech balloon. It holds lines with one
// font, two alignments, three spacings (pixels) and an automatic-size switch, wraps the lines to its
// width at spaces and draws them straight on the target canvas, so it has no cached rendering of its own.
class TTexto : public TComponentePagina {
public:
    // Alignment indexes. Horizontal: 0 left, 1 right, 2 centred; vertical: 0 top, 1 bottom, 2 centred.
    enum { AlinhaEsquerda = 0, AlinhaDireita = 1, AlinhaCentro = 2 };
    enum { AlinhaTopo = 0, AlinhaBaixo = 1, AlinhaMeio = 2 };
    // The font dialog's largest size; a larger one (from a damaged file or a runaway scaling) is refused
    // like a size below 1, so no text is ever laid out in glyphs no bitmap could hold.
    static constexpr int TamanhoMaximoFonte = 1638;

    TTexto();

    QString NomeClasse() const override { return QStringLiteral("TTexto"); }
    int ModoDesenho() const override { return 2; }
    std::unique_ptr<TBitmap> CriaBitmap() override;
    bool Transparente() const override { return true; }
    void DesenhaDireto(TCanvas& canvas) override;
    void SalvaArquivo(TGravadorArquivo& arquivo) override;
    void CarregaArquivo22(TLeitorArquivo& arquivo) override;
    void CarregaArquivo21(TLeitorArquivo& arquivo) override;
    void CarregaArquivo20(TLeitorArquivo& arquivo) override;
    void CarregaArquivo11(TLeitorArquivo& arquivo) override;
    void CarregaArquivo10(TLeitorArquivo& arquivo) override;
    void CopiaDe(const TComponentePagina* origem, bool copiaFilhos) override;
    std::unique_ptr<TComponentePagina> Clona() const override;
    void Escala(long double fatorX, long double fatorY) override;
    // Keeps the lines of the current size (and, with automatic size, the size): scaled afterwards, the text
    // draws those same lines in its scaled box, in a font scaled to keep them where they were. A change
    // of the text's own settings lets them go.
    void FixaLeiauteTexto() override;
    // The key colour: one not close to the fill or the font colour; inside another component always the
    // parent's fill colour.
    TColor GetCorFundo() const override;

    const QStringList& GetTexto() const;
    void SetTexto(const QStringList& linhas);
    const TFont& GetFonte() const;
    void SetFonte(const TFont& fonte);
    QString GetNomeFonte() const;
    void SetNomeFonte(const QString& nome);
    int GetTamanhoFonte() const;
    void SetTamanhoFonte(int tamanho); // sizes outside 1..TamanhoMaximoFonte are ignored
    TFontStyles GetEstiloFonte() const;
    void SetEstiloFonte(TFontStyles estilo);
    TColor GetCorFonte() const;
    void SetCorFonte(TColor cor);
    int GetAlinhamentoHorizontal() const;
    void SetAlinhamentoHorizontal(int indice); // indexes outside 0..2 are ignored
    int GetAlinhamentoVertical() const;
    void SetAlinhamentoVertical(int indice);
    int GetEspacamentoHorizontal() const;
    void SetEspacamentoHorizontal(int valor);
    int GetEspacamentoVertical() const;
    void SetEspacamentoVertical(int valor);
    int GetEspacamentoLinha() const;
    void SetEspacamentoLinha(int valor);
    bool GetTamanhoAutomatico() const;
    void SetTamanhoAutomatico(bool valor);

    // Size from the text: the widest line plus the horizontal spacing, the lines' heights plus the
    // vertical and line spacings. Sizing alone does not mark the text modified.
    void AjustaTamanho();
    // Lays out and draws the text with the box's top-left corner at `origem`.
    void DesenhaTexto(TCanvas& canvas, const TPoint& origem);
    // The lines as DesenhaTexto places them (relative to the box), measured with the text's font. The
    // layout is made once for a given text, font and box, and kept until one of them changes.
    std::vector<TLinhaPosicionada> Leiaute() const;

    TPropertyBoolean* GetPropTamanhoAutomatico() const { return PropTamanhoAutomatico; }
    TPropertyMemo* GetPropTexto() const { return PropTexto; }
    TPropertyFonte* GetPropFonte() const { return PropFonte; }
    TPropertyList* GetPropAlinhamentoHorizontal() const { return PropAlinhamentoHorizontal; }
    TPropertyList* GetPropAlinhamentoVertical() const { return PropAlinhamentoVertical; }
    TPropertyInteger* GetPropEspacamentoHorizontal() const { return PropEspacamentoHorizontal; }
    TPropertyInteger* GetPropEspacamentoVertical() const { return PropEspacamentoVertical; }
    TPropertyInteger* GetPropEspacamentoLinha() const { return PropEspacamentoLinha; }

private:
    // What a layout is made from.
    struct TChaveLeiaute {
        const TMedidorTexto* Medidor = nullptr;
        QStringList Texto;
        TFont Fonte;
        TCaixaTexto Caixa;
        bool operator==(const TChaveLeiaute&) const = default;
    };
    // The layout of the size at which FixaLeiauteTexto ran, its font and how much the text was scaled
    // since.
    struct TLeiauteFixo {
        TLeiauteTexto Leiaute;
        TFont Fonte;
        int PixelsFonte = 0;
        long double FatorX = 1;
        long double FatorY = 1;
    };

    TCaixaTexto Caixa() const;
    // The layout at the current settings, made again only when they changed.
    const TLeiauteTexto& LeiauteProprio() const;
    // The lines to draw and the font to draw them in.
    std::vector<TLinhaPosicionada> LinhasADesenhar(TFont& fonte) const;
    // A setting changed: modified, to be redrawn, and any fixed layout let go.
    void Altera();
    // The class data after the base record, per version.
    void LeDados2x(TLeitorArquivo& arquivo, bool versao21ouMais);
    void LeDados1x(TLeitorArquivo& arquivo);
    QStringList LeLinhas(TLeitorArquivo& arquivo, int32_t quantidade);

    TPropertyBoolean* PropTamanhoAutomatico;
    TPropertyMemo* PropTexto;
    TPropertyFonte* PropFonte;
    TPropertyList* PropAlinhamentoHorizontal;
    TPropertyList* PropAlinhamentoVertical;
    TPropertyInteger* PropEspacamentoHorizontal;
    TPropertyInteger* PropEspacamentoVertical;
    TPropertyInteger* PropEspacamentoLinha;

    mutable std::optional<TChaveLeiaute> m_chaveLeiaute;
    mutable TLeiauteTexto m_leiaute;
    std::optional<TLeiauteFixo> m_fixo;
};
