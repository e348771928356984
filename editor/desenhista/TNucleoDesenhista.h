#pragma once
#include "model/desenhos/TListaElementos.h"
#include "platform/Geometria.h"
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class TCanvas;

// What the editor's core asks of the windows around it: messages, the file dialogs, the popup menu and
// the element dialogs. Tests answer it with a fake.
class IServicosDesenhista {
public:
    virtual ~IServicosDesenhista() = default;
    virtual void MostraMensagem(const QString& texto) = 0;
    // An error the editor could not carry out (a file that cannot be read or written).
    virtual void MostraErro(const QString& texto) = 0;
    // The standard save and open dialogs, starting in `pasta` when it is not empty; true with `nome` set
    // when confirmed.
    virtual bool NomeArquivoGravar(const QString& pasta, QString& nome) = 0;
    virtual bool NomeArquivoCarregar(const QString& pasta, QString& nome) = 0;
    // The popup menu at a point of the drawing box.
    virtual void AbreMenu(const TPoint& ponto) = 0;
    // The modal dialog for the item's class (a vertex, a two-vertex element or a curve). Each change the
    // author makes goes to TNucleoDesenhista::AlteraVertice while the dialog is open.
    virtual void EditaPropriedades(TElementoDesenho& item) = 0;
};

enum TBotaoDesenho { bdEsquerdo, bdDireito, bdMeio };

// The custom balloon editor without widgets: the drawing, the mouse sequences that add, select and move
// its items, the grid, the drawing-order commands, the files, and the picture of the drawing box that the
// window shows (the box's canvas: rubber bands and drag feedback are inverted into it and out again).
class TNucleoDesenhista {
public:
    // The interaction states.
    enum : int { EstadoEmCurso = 0, EstadoMovendo = 1, EstadoOcioso = 2, EstadoVazio = 3 };
    // The tools.
    enum : int {
        FerramentaSeta = 0,
        FerramentaReta = 1,
        FerramentaElipse = 2,
        FerramentaRetangulo = 3,
        FerramentaCurva = 5,
        FerramentaTexto = 6,
        FerramentaPreenchimento = 7
    };

    explicit TNucleoDesenhista(IServicosDesenhista& servicos, int largura = 543, int altura = 376);

    TListaElementos& Desenho() { return m_desenho; }
    const TListaElementos& Desenho() const { return m_desenho; }

    int Estado() const { return m_estado; }
    int Ferramenta() const { return m_ferramenta; }
    bool Consumido() const { return m_consumido; }
    TElementoDesenho* ObjetoSelecionado() const { return m_objetoSelecionado; }
    TPoint PontoInicial() const { return m_pontoInicial; }

    // The drawing box; sizes below 1 pixel count as 1 (every percent conversion divides by them).
    void DefineTamanho(int largura, int altura);
    int Largura() const { return m_largura; }
    int Altura() const { return m_altura; }
    // What the box shows.
    const QImage& Tela() const { return m_tela; }
    // Paints the whole box again: the drawing in editor mode, then the grid dots.
    void Redesenha();

    // The tool buttons. The selection arrow also ends whatever is in progress; the others change only
    // the tool, so a shape in progress goes on with the new tool's rules.
    void EscolheFerramenta(int ferramenta);
    // The text region tool: refused with a message while the drawing has a text region.
    void EscolheFerramentaTexto();
    // Closes a polyline from the last point back to its first one.
    void FechaPoligono();

    void DefineUsaGrid(bool usa);
    void DefineNivelGrid(int nivel);
    // Empties the drawing.
    void Limpa();

    void Pressiona(TBotaoDesenho botao, int x, int y);
    void MoveMouse(int x, int y);
    void Solta(TBotaoDesenho botao, int x, int y);

    // The popup menu's commands, on the item last pressed on.
    void TrazParaFrente();
    void EnviaParaTras();
    void ExcluiSelecionados();
    void Propriedades();
    // A vertex changed in an element dialog: its feedback, and its elements', follow it at once.
    void AlteraVertice(TVertice& vertice);

    // The save and open buttons. A file that cannot be written or read shows its error; a failed load
    // leaves the drawing as it was. True when the file was written or read.
    bool Grava();
    bool Carrega();
    // The same without the dialogs. A name whose extension is not ".bap" (any letter case) gets ".bap".
    bool GravaArquivo(const QString& nome);
    bool CarregaArquivo(const QString& nome);
    static QString NomeComExtensao(const QString& nome);

    // The folder the file dialogs start in (the balloons folder, when it exists).
    void DefinePastaInicial(const QString& pasta) { m_pastaInicial = pasta; }
    const QString& PastaInicial() const { return m_pastaInicial; }

    // Called whenever the picture or the tool changed, so the window repaints and sets its buttons.
    std::function<void()> AoAlterar;

private:
    static constexpr int Nenhum = -999;
    static bool EhNenhum(const TPoint& p) { return p.x() == Nenhum && p.y() == Nenhum; }
    static TPoint PontoNenhum() { return TPoint(Nenhum, Nenhum); }

    void Clique(TBotaoDesenho botao, int x, int y);
    void CliqueSelecao(TBotaoDesenho botao, int x, int y);
    void ProximoPonto(const TPoint& p);
    void VoltaParaSeta();
    // Ends a move: the dragged item drops its feedback and is no longer the item moved.
    void TerminaMovimento();
    // Forgets the item pressed on, which is about to be freed or replaced.
    void EsqueceSelecionado();
    void DesenhaBanda(TCanvas& canvas, const TPoint& fim);
    void PreparaCanvas(TCanvas& canvas) const;
    void Avisa();
    // The items marked as dragged while the dialog for `item` is open.
    std::vector<TElementoDesenho*> ItensDoDialogo(TElementoDesenho& item) const;

    IServicosDesenhista& m_servicos;
    TListaElementos m_desenho;
    QImage m_tela;
    int m_largura = 1;
    int m_altura = 1;
    int m_estado = EstadoOcioso;
    int m_ferramenta = FerramentaSeta;
    bool m_consumido = false;
    TPoint m_pontoInicial = PontoNenhum();
    TPoint m_pontoFinal = PontoNenhum();
    TPoint m_pontoPrimeiro = PontoNenhum();
    TPoint m_p1 = PontoNenhum(), m_p2 = PontoNenhum(), m_p3 = PontoNenhum(), m_p4 = PontoNenhum();
    TPoint m_pontoControle = PontoNenhum();
    // A rubber band is on the picture now (a full painting wipes it).
    bool m_bandaNaTela = false;
    TElementoDesenho* m_objetoSelecionado = nullptr;
    QString m_pastaInicial;
};

// The drawing box's height or width after one click on its up-down: growing by 15 up to the room
// left (`limite` − 2), shrinking by 15 down to 1.
int TamanhoDesenhoAposClique(int atual, int limite, bool cresce);
