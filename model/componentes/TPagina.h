#pragma once
#include "model/componentes/TComponentePagina.h"
#include <QString>
#include <array>
#include <map>
#include <memory>

class TBalao;
class TImagem;
class TQuadrinho;
class TSeta;
class TTexto;

// One page of a comic book and the root of its component tree. Four margins define the client area in
// which its components lie; the background panel (`Fundo`, not a child) paints the page's background
// picture and frame under them. The page names new components, expands the macros of its name template,
// offers the size presets and reads and writes its own record.
class TPagina : public TComponentePagina {
public:
    // Class data of the records, after the base block and the children; the background panel's complete
    // record follows it.
    static constexpr int TamanhoRegistro22 = 368; // also 2.1
    static constexpr int TamanhoRegistro20 = 284;
    // Versions 1.x: the page block that starts a page (no base block).
    static constexpr int TamanhoBloco1x = 288;

    TPagina();
    ~TPagina() override;

    QString NomeClasse() const override { return QStringLiteral("TPagina"); }
    int ModoDesenho() const override { return 0; }
    // The background panel drawn over the page's colour; the children are drawn on top by the base.
    std::unique_ptr<TBitmap> CriaBitmap() override;
    bool Transparente() const override { return false; }
    void AtualizaPixels() override;
    void AtualizaUnidades() override;
    void AjustaCasasDecimais() override;
    void SalvaArquivo(TGravadorArquivo& arquivo) override;
    void CarregaArquivo22(TLeitorArquivo& arquivo) override;
    void CarregaArquivo21(TLeitorArquivo& arquivo) override;
    void CarregaArquivo20(TLeitorArquivo& arquivo) override;
    // One page of a version 1.1 book, up to and including its end tag.
    void CarregaArquivo11(TLeitorArquivo& arquivo) override;
    // A whole version 1.0 page file.
    void CarregaArquivo10(TLeitorArquivo& arquivo) override;
    void CopiaDe(const TComponentePagina* origem, bool copiaFilhos) override;
    void Invalida() override;
    std::unique_ptr<TComponentePagina> Clona() const override;
    void Escala(long double fatorX, long double fatorY) override;
    TColor GetCorFundo() const override;
    // The page's rectangle less the margins (never inverted).
    TRect GetAreaCliente() const override;

    // True when the page or any component of its tree is modified (what the book asks).
    bool GetModificado() const;

    // --- margins in pixels: stored as given, no clamping, no refitting ---
    int GetMargemDireita() const { return m_margemDireita; }
    int GetMargemEsquerda() const { return m_margemEsquerda; }
    int GetMargemSuperior() const { return m_margemSuperior; }
    int GetMargemInferior() const { return m_margemInferior; }
    void SetMargemDireita(int v);
    void SetMargemEsquerda(int v);
    void SetMargemSuperior(int v);
    void SetMargemInferior(int v);
    // Size and margins in pixels as the records of versions 1.x and 2.0 hold them (margins right, left,
    // top, bottom): checked as every reader checks them (a load error), then set through the pixel
    // setters.
    void DefineGeometriaLida(int32_t largura, int32_t altura, const std::array<int32_t, 4>& margens);
    // --- margins in the unit: clamped to the page and, unless copying, the children refitted ---
    long double GetMargemDireitaUnidade() const;
    long double GetMargemEsquerdaUnidade() const;
    long double GetMargemSuperiorUnidade() const;
    long double GetMargemInferiorUnidade() const;
    void SetMargemDireitaUnidade(long double v);
    void SetMargemEsquerdaUnidade(long double v);
    void SetMargemSuperiorUnidade(long double v);
    void SetMargemInferiorUnidade(long double v);
    int LarguraUtil() const;
    int AlturaUtil() const;

    int GetNumero() const { return m_numero; }
    void SetNumero(int numero) { m_numero = numero; }
    // 0 portrait, 1 landscape. Changing it does not change the size.
    int GetOrientacao() const;
    void SetOrientacao(int orientacao);

    // --- the background panel ---
    QString GetPastaPadrao() const;
    void SetPastaPadrao(const QString& pasta);
    QString GetImagemFundo() const;
    void SetImagemFundo(const QString& arquivo);
    QString GetPastaImagemFundo() const;
    void SetPastaImagemFundo(const QString& pasta);
    TColor GetCorBordaFundo() const;
    void SetCorBordaFundo(TColor cor);
    int GetEspessuraBordaFundo() const;
    void SetEspessuraBordaFundo(int espessura);
    TPenStyle GetTipoBordaFundo() const;
    void SetTipoBordaFundo(TPenStyle estilo);
    TQuadrinho* GetFundo() const { return m_fundo.get(); }

    // --- new components, with their class defaults, a default name and the page's book folder; null
    // when the page already holds as many children as a book may (see AdicionaFilho) ---
    TBalao* AdicionaBalao();
    TImagem* AdicionaImagem();
    TQuadrinho* AdicionaQuadrinho();
    TSeta* AdicionaSeta();
    TTexto* AdicionaTexto();
    // The class caption and one more than the count of components of exactly that class in the page's
    // tree ("Quadrinho 3"); the component's own name for any other class.
    QString GeraNomePadrao(const TComponentePagina& componente) const;
    // The same name with the number given, without counting.
    static QString GeraNomePadrao(const TComponentePagina& componente, int numero);

    // Expands %N (the number), %H (the book's name) and %P (the page's name expanded with the same
    // number, without book name and page) in any letter case; anything else is copied.
    static QString FormataNome(const QString& texto, int numero, const TPagina* pagina, const QString& nomeLivro);
    QString GetNomeFormatado() const;

    // --- size presets: mode 0 an A4 sheet, 1 the background picture ---
    void AjustaTamanho(int modo);
    void AjustaLargura(int modo);
    void AjustaAltura(int modo);

    TPropertyReal* GetPropMargemDireita() const { return PropMargemDireita; }
    TPropertyReal* GetPropMargemEsquerda() const { return PropMargemEsquerda; }
    TPropertyReal* GetPropMargemSuperior() const { return PropMargemSuperior; }
    TPropertyReal* GetPropMargemInferior() const { return PropMargemInferior; }
    TPropertyList* GetPropOrientacao() const { return PropOrientacao; }

private:
    enum Lado { Direita, Esquerda, Superior, Inferior };
    int& Margem(Lado lado);
    TPropertyReal* ItemMargem(Lado lado) const;
    void SetMargem(Lado lado, int v);
    void SetMargemUnidade(Lado lado, long double v);
    // Children that reach past the usable area are moved back in (panels are narrowed instead).
    void ReajustaFilhos();
    // The background panel takes the page's colour, position (0, 0) and size.
    void AtualizaFundo();
    // Every picture and panel of the tree gets the page's book folder.
    void DistribuiPastaPadrao(TComponentePagina& componente) const;
    // Names the new component by its class and count on the page, then adds it (unit and DPI follow).
    template <class T> T* AdicionaNomeado(std::unique_ptr<T> componente);
    void CarregaPagina2x(TLeitorArquivo& arquivo, int versao);
    // The page block and the tagged components of a 1.1 page (up to its end tag) or of a 1.0 page file
    // (up to the file's end, every component read with its 1.0 reader).
    void CarregaPagina1x(TLeitorArquivo& arquivo, bool versao10);
    void LeBloco1x(TLeitorArquivo& arquivo);

    std::unique_ptr<TQuadrinho> m_fundo;
    int m_margemDireita = 0;
    int m_margemEsquerda = 0;
    int m_margemSuperior = 0;
    int m_margemInferior = 0;
    TPropertyReal* PropMargemDireita;
    TPropertyReal* PropMargemEsquerda;
    TPropertyReal* PropMargemSuperior;
    TPropertyReal* PropMargemInferior;
    int m_numero = 0;
    TPropertyList* PropOrientacao;
    bool m_copiando = false;
    // While a 1.x page is read: the components of each class added so far, so that naming each new one
    // does not count the whole page again (reading stays linear in the number of components).
    std::map<QString, int>* m_contagemCarga = nullptr;
};
