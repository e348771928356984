#pragma once
#include "model/componentes/TComponentePagina.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Unidades.h"
#include <QDateTime>
#include <QString>
#include <memory>

// A picture file (bitmap or JPEG) on a page, stretched over the component's rectangle, optionally with
// one colour left unpainted. The file is looked for in the picture's own folder when it has one, else
// in the book's picture folder. A missing file is listed among the occurrences and draws nothing. It is
// also the inner picture of every comic panel and of the page background.
class TImagem : public TComponentePagina {
public:
    // Class data of the records, after the base block and the children.
    static constexpr int TamanhoRegistro22 = 520;
    static constexpr int TamanhoRegistro21 = 264; // also 2.0 and 1.1

    TImagem();
    ~TImagem() override;

    QString NomeClasse() const override { return QStringLiteral("TImagem"); }
    int ModoDesenho() const override { return 0; }
    // None without a file name or without the book's folder, and none (with an occurrence) when the file
    // is missing; else the picture stretched over a bitmap filled with the key colour.
    std::unique_ptr<TBitmap> CriaBitmap() override;
    bool Transparente() const override { return GetTipoTransparencia() != ttNenhuma; }
    void SalvaArquivo(TGravadorArquivo& arquivo) override;
    void CarregaArquivo22(TLeitorArquivo& arquivo) override;
    void CarregaArquivo21(TLeitorArquivo& arquivo) override;
    void CarregaArquivo20(TLeitorArquivo& arquivo) override;
    void CarregaArquivo11(TLeitorArquivo& arquivo) override;
    // Components inside the page files of version 1.0 use the 1.1 layout.
    void CarregaArquivo10(TLeitorArquivo& arquivo) override;
    void CopiaDe(const TComponentePagina* origem, bool copiaFilhos) override;
    void Invalida() override;
    std::unique_ptr<TComponentePagina> Clona() const override;
    TColor GetCorFundo() const override;

    // Stores the name part only; marks the picture modified and for redrawing even when unchanged.
    void SetArquivo(const QString& arquivo);
    QString GetArquivo() const;
    // The book's picture folder (not stored in the record).
    void SetPastaPadrao(const QString& pasta);
    const QString& GetPastaPadrao() const { return m_pastaPadrao; }
    // A folder chosen for this picture; empty when it lies in the book's folder.
    void SetPastaImagem(const QString& pasta);
    const QString& GetPastaImagem() const { return m_pastaImagem; }
    // The file in the chosen folder when there is one, else in the book's folder.
    QString GetCaminhoArquivo() const;

    void SetTipoTransparencia(int tipo); // outside 0..2 is ignored
    TTipoTransparencia GetTipoTransparencia() const;
    void SetCorTransparente(TColor cor);
    TColor GetCorTransparente() const;

    // Mode 0: the proportion of an A4 sheet; mode 1: the picture's own size. Other modes do nothing.
    void AjustaLargura(int modo);
    void AjustaAltura(int modo);
    void AjustaTamanho(int modo);

    // The picture loaded by the last rendering, or null.
    const TBitmap* GetFigura() const { return m_figura.get(); }
    // For a panel that stretches the picture onto its frame itself: with transparency none and the file
    // there, the picture loaded as a rendering loads it (whose rendering is that picture stretched over
    // the whole component); otherwise null, with nothing recorded, and the panel asks for the rendering.
    const TBitmap* FiguraOpaca();

    TPropertyButton* GetPropImagem() const { return PropImagem; }
    TPropertyList* GetPropTipoTransparencia() const { return PropTipoTransparencia; }
    TPropertyColor* GetPropCorTransparente() const { return PropCorTransparente; }

private:
    // The picture chooser behind the "Imagem" button.
    void EscolheImagem();
    // Renders (and drops the rendering) when needed so that the picture is loaded; true when it is.
    bool GaranteFigura();
    bool FiguraCarregada() const;
    void LiberaFigura();
    // The picture's file as found on disk (letter case looked up again), or empty when it is not there.
    QString LocalizaArquivo() const;
    // Decodes the file into m_figura unless the picture decoded last came from it unchanged.
    void CarregaFigura(const QString& achado);
    void CarregaDados(TLeitorArquivo& arquivo, int versao);

    QString m_pastaPadrao;
    QString m_pastaImagem;
    TPropertyButton* PropImagem;
    TPropertyList* PropTipoTransparencia;
    TPropertyColor* PropCorTransparente;
    std::unique_ptr<TBitmap> m_figura;
    // The file m_figura was decoded from, as it was then: the same file unchanged is not decoded again.
    QString m_arquivoFigura;
    qint64 m_tamanhoFigura = -1;
    QDateTime m_dataFigura;
};
