#pragma once
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include <memory>

// The speech balloon: an outline filling its box, a text box laid into the outline's text region and a
// tail whose points are offsets from the box's centre. The balloon shows the parts' settings as its own
// items and renders all three into one bitmap; with the tail on, the tail's inside runs into the
// balloon's inside without the outline's border between them, and the rendering grows beyond the box to
// hold the tail.
class TBalao : public TComponentePagina {
public:
    TBalao();
    ~TBalao() override;

    QString NomeClasse() const override { return QStringLiteral("TBalao"); }
    int ModoDesenho() const override { return 0; }
    std::unique_ptr<TBitmap> CriaBitmap() override;
    bool Transparente() const override { return true; }
    void SalvaArquivo(TGravadorArquivo& arquivo) override;
    void CarregaArquivo22(TLeitorArquivo& arquivo) override;
    void CarregaArquivo21(TLeitorArquivo& arquivo) override;
    void CarregaArquivo20(TLeitorArquivo& arquivo) override;
    void CarregaArquivo11(TLeitorArquivo& arquivo) override;
    void CarregaArquivo10(TLeitorArquivo& arquivo) override;
    void CopiaDe(const TComponentePagina* origem, bool copiaFilhos) override;
    void Invalida() override;
    std::unique_ptr<TComponentePagina> Clona() const override;
    void Escala(long double fatorX, long double fatorY) override;
    // The text's lines as they lie in the outline's text region at this size.
    void FixaLeiauteTexto() override;
    // The box, grown to hold the tail when it is drawn.
    TRect GetRetangulo() const override;
    // A key colour far from the fill, the border and the font colours.
    TColor GetCorFundo() const override;

    // --- outline ---
    int GetFormato() const;
    void SetFormato(int formato);
    void SetFormatoPorIndice(int indice);
    TColor GetCorBorda() const;
    void SetCorBorda(TColor cor);
    int GetArredondamento() const;
    void SetArredondamento(int valor);
    TListaElementos& GetPoligonoPersonalizado();
    // --- outline and tail ---
    int GetEspessura() const;
    void SetEspessura(int valor); // negative values are ignored
    TPenStyle GetTipoBorda() const;
    void SetTipoBorda(TPenStyle estilo);
    void SetTipoBordaIndice(int indice);
    // --- text ---
    const QStringList& GetTexto() const;
    void SetTexto(const QStringList& linhas); // nothing when the lines are the same
    void SetFonte(const TFont& fonte);
    QString GetNomeFonte() const;
    void SetNomeFonte(const QString& nome);
    int GetTamanhoFonte() const;
    void SetTamanhoFonte(int tamanho);
    TFontStyles GetEstiloFonte() const;
    void SetEstiloFonte(TFontStyles estilo);
    TColor GetCorFonte() const;
    void SetCorFonte(TColor cor);
    int GetAlinhamentoHorizontal() const;
    void SetAlinhamentoHorizontal(int indice);
    int GetAlinhamentoVertical() const;
    void SetAlinhamentoVertical(int indice);
    int GetEspacamentoHorizontal() const;
    void SetEspacamentoHorizontal(int valor);
    int GetEspacamentoVertical() const;
    void SetEspacamentoVertical(int valor);
    int GetEspacamentoLinha() const;
    void SetEspacamentoLinha(int valor);
    // --- tail ---
    // The offsets and the spacing, like the border width and the rounding above, are held inside
    // PosicaoMaximaRegistro either way, so whatever is set is written where the reader takes it back.
    bool GetUsaSeta() const;
    void SetUsaSeta(bool valor);
    TTipoSeta GetTipoSeta() const;
    void SetTipoSeta(int tipo);
    int GetXInicioSeta() const;
    void SetXInicioSeta(int valor);
    int GetYInicioSeta() const;
    void SetYInicioSeta(int valor);
    int GetXFimSeta() const;
    void SetXFimSeta(int valor);
    int GetYFimSeta() const;
    void SetYFimSeta(int valor);
    // Percent of the mean of the balloon's width and height.
    int GetEspacamentoSeta() const;
    void SetEspacamentoSeta(int valor);

    // Puts the balloon's settings into its parts: the outline fills the box, the text lies in the
    // outline's text region, and (with the tail on) the tail runs from the centre plus its offsets.
    void SincronizaPartes();
    // True when the rendering shows the tail: it is on, the shape is not "Grito 2!", and the grown
    // rendering is a bitmap the program can make.
    bool SetaDesenhada() const;

    TPoligono& GetPartePoligono() const { return *PartePoligono; }
    TTexto& GetParteTexto() const { return *ParteTexto; }
    TSeta& GetParteSeta() const { return *ParteSeta; }
    TPropertyBoolean* GetPropUsaSeta() const { return PropUsaSeta; }

private:
    struct TCrescimento {
        int esquerda = 0, topo = 0, direita = 0, base = 0;
    };
    // The tail's points and spacing as SincronizaPartes gives them, computed without touching the
    // tail, so that the rectangle and hit tests never change the parts.
    struct TSetaSincronizada {
        int xInicio = 0, yInicio = 0, xFim = 0, yFim = 0, espacamento = 0;
    };
    TSetaSincronizada CalculaSeta() const;
    // How far the synchronised tail reaches beyond the box on each side; false when the grown box is
    // not a size any bitmap could have.
    bool CalculaCrescimento(TCrescimento& c) const;
    std::unique_ptr<TBitmap> RenderizaComSeta(const TCrescimento& c);
    void ImportaItens();
    void Marca();
    void LeDados2x(TLeitorArquivo& arquivo, int versao);
    void LeDados1x(TLeitorArquivo& arquivo, bool versao11);

    std::unique_ptr<TPoligono> PartePoligono;
    std::unique_ptr<TTexto> ParteTexto;
    std::unique_ptr<TSeta> ParteSeta;
    TPropertyBoolean* PropUsaSeta = nullptr;
    TPropertyInteger* PropXInicioSeta = nullptr;
    TPropertyInteger* PropYInicioSeta = nullptr;
    TPropertyInteger* PropXFimSeta = nullptr;
    TPropertyInteger* PropYFimSeta = nullptr;
    TPropertyInteger* PropEspacamentoSeta = nullptr;
};
