#pragma once
#include "model/componentes/TComponentePagina.h"
#include <QString>
#include <memory>

class TImagem;
class TPoligono;

// A comic panel: a picture shown inside a frame outline with a border. A rectangular frame surrounds
// the picture; any other shape cuts the picture to the shape pixel by pixel, the border staying on top.
// Components attached to the panel are placed and clipped inside the frame's border. Every page's
// background is a panel too.
class TQuadrinho : public TComponentePagina {
public:
    // Class data of a version 1.1 record, after the 20-byte block.
    static constexpr int TamanhoRegistro11 = 268;

    TQuadrinho();
    ~TQuadrinho() override;

    QString NomeClasse() const override { return QStringLiteral("TQuadrinho"); }
    int ModoDesenho() const override { return 0; }
    // The frame alone without a picture; else the frame and the picture combined.
    std::unique_ptr<TBitmap> CriaBitmap() override;
    bool Transparente() const override { return true; }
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
    void Escala(long double fatorX, long double fatorY) override;
    TColor GetCorFundo() const override;
    // The panel inside the frame's border.
    TRect GetAreaCliente() const override;

    // Forwarded to the picture. Each setter marks the panel for redrawing; all but the two folder setters
    // also mark it modified.
    void SetImagem(const QString& arquivo);
    QString GetImagem() const;
    void SetPastaPadrao(const QString& pasta);
    QString GetPastaPadrao() const;
    void SetPastaImagem(const QString& pasta);
    QString GetPastaImagem() const;
    void SetTipoTransparencia(int tipo);
    int GetTipoTransparencia() const;
    void SetCorTransparente(TColor cor);
    TColor GetCorTransparente() const;

    // Forwarded to the frame; each marks the panel modified and for redrawing.
    void SetCorBorda(TColor cor);
    TColor GetCorBorda() const;
    void SetEspessuraBorda(int espessura);
    int GetEspessuraBorda() const;
    void SetTipoBorda(TPenStyle estilo);
    TPenStyle GetTipoBorda() const;
    void SetFormato(int formato);
    int GetFormato() const;
    void SetArredondamento(int arredondamento);
    int GetArredondamento() const;

    // Mode 0: the proportion of an A4 sheet; mode 1: the picture's own size.
    void AjustaTamanho(int modo);
    void AjustaLargura(int modo);
    void AjustaAltura(int modo);

    TImagem* GetImagemInterna() const { return m_imagem.get(); }
    TPoligono* GetPoligonoBorda() const { return m_poligono.get(); }

private:
    // The picture cut to a frame of any shape other than the rectangle.
    std::unique_ptr<TBitmap> RecortaNaMoldura(const TBitmap& moldura, const TBitmap& figura);
    void CarregaPartes(TLeitorArquivo& arquivo, int versao);
    void ImportaItens();

    std::unique_ptr<TImagem> m_imagem;
    std::unique_ptr<TPoligono> m_poligono;
};
