#pragma once
#include "model/componentes/LeiauteTexto.h"
#include "model/componentes/TComponentePagina.h"
#include <QStringList>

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
    // The lines as DesenhaTexto places them at the current size (relative to the box), measured with the
    // text's font.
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
    TCaixaTexto Caixa() const;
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
};
