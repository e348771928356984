#pragma once
#include "model/desenhos/ElementosDesenho.h"
#include "platform/Canvas.h"
#include "platform/Geometria.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TLeitorArquivo;
class TGravadorArquivo;

// A custom drawing: the vector outline of a custom speech balloon. It owns a list of vertices and a
// list of elements (lines, rectangles, ellipses, curves, a text region, fill seeds) whose coordinates are
// percent of a drawing box, so one drawing renders at any size. The element list is the drawing order.
//
// Kept by every operation: each element is registered once with each distinct vertex it refers to; a
// vertex stays while some element uses it; the add operations never make two shared vertices at the
// same coordinates; element ids are unique per class and vertex ids in the drawing, never renumbered.
class TListaElementos {
public:
    TListaElementos();
    ~TListaElementos();
    TListaElementos(const TListaElementos&) = delete;
    TListaElementos& operator=(const TListaElementos&) = delete;

    // The most vertices a drawing read from a file may hold. Each vertex shows as a mark of a few pixels
    // in the editor's box, so more than a full screen of them could be neither told apart nor picked;
    // reading a file that holds more fails as soon as it passes that many.
    static constexpr int32_t MaximoVertices = 65536;

    // Empties both lists, freeing their items.
    void Limpa();

    const QString& GetNome() const { return m_nome; }
    void SetNome(const QString& nome) { m_nome = nome; }

    int QuantidadeVertices() const { return int(m_vertices.size()); }
    TVertice* Vertice(int i) const { return m_vertices.at(i).get(); }
    int QuantidadeElementos() const { return int(m_elementos.size()); }
    TElementoPoligono* Elemento(int i) const { return m_elementos.at(i).get(); }
    bool ContemVertice(const TVertice* vertice) const;
    bool ContemElemento(const TElementoDesenho* elemento) const;

    // A shared request returns the last shared vertex at exactly (x, y), if any; otherwise (and always
    // for an exclusive request) a new vertex with the next id is appended.
    TVertice* ObtemVertice(bool exclusivo, long double x, long double y);
    // The first vertex with this id, or null.
    TVertice* ObtemVerticePorId(int32_t id) const;

    // Adding in percent; the first point becomes Vertice1. Lines and seeds share vertices; rectangles,
    // ellipses and text regions use exclusive ones; a curve shares its start and first control.
    TLinha* AdicionaLinha(long double x1, long double y1, long double x2, long double y2);
    TRetangulo* AdicionaRetangulo(long double x1, long double y1, long double x2, long double y2);
    TElipse* AdicionaElipse(long double x1, long double y1, long double x2, long double y2);
    TRegiaoTexto* AdicionaRegiaoTexto(long double x1, long double y1, long double x2, long double y2);
    TPreenchimento* AdicionaPreenchimento(long double x, long double y);
    TCurva* AdicionaCurva(long double xInicio, long double yInicio, long double xControle1, long double yControle1,
        long double xControle2, long double yControle2, long double xFim, long double yFim);

    // Adding in pixels of a box of largura × altura (the editor's form).
    TLinha* AdicionaLinhaPixels(const TPoint& p1, const TPoint& p2, int largura, int altura);
    TRetangulo* AdicionaRetanguloPixels(const TPoint& p1, const TPoint& p2, int largura, int altura);
    TElipse* AdicionaElipsePixels(const TPoint& p1, const TPoint& p2, int largura, int altura);
    TRegiaoTexto* AdicionaRegiaoTextoPixels(const TPoint& p1, const TPoint& p2, int largura, int altura);
    TPreenchimento* AdicionaPreenchimentoPixels(const TPoint& p, int largura, int altura);
    TCurva* AdicionaCurvaPixels(const TPoint& inicio, const TPoint& controle1, const TPoint& controle2,
        const TPoint& fim, int largura, int altura);

    // Clears the selection, then selects every element hit at the point; the topmost comes first.
    std::vector<TElementoDesenho*> SelecionaNoPonto(const TPoint& ponto, int largura, int altura);
    // Clears the selection, then selects every vertex inside the rectangle; the last in list order first.
    std::vector<TElementoDesenho*> SelecionaNoRetangulo(const TRect& retangulo, int largura, int altura);
    void LimpaSelecao();
    // Removes the selected elements and every element that uses a selected vertex, with each vertex they
    // leave unused; the rest keep their order and ids. Linear in the size of the drawing.
    void ExcluiSelecionados();
    // Drawing order; an item that is not an element of this drawing is ignored.
    void TrazParaFrente(TElementoDesenho* elemento);
    void EnviaParaTras(TElementoDesenho* elemento);
    bool TemRegiaoTexto() const;

    int GetNivelGrid() const { return m_nivelGrid; }
    // Taken only from 2 to 99.
    void SetNivelGrid(int valor);
    bool GetUsaGrid() const { return m_usaGrid; }
    void SetUsaGrid(bool valor) { m_usaGrid = valor; }
    // Each coordinate to the nearest multiple of the grid spacing (the upper one on a tie); unchanged
    // when the grid is off.
    TPoint AjustaAGrade(const TPoint& ponto) const;

    // A deep copy of the source's vertices and elements (same ids and order); name and grid are not
    // copied.
    void CopiaDe(const TListaElementos& origem);

    // Painting into a box of largura × altura whose corner is the canvas origin.
    void Desenha(TCanvas& canvas, int largura, bool final, int altura);
    void DesenhaFinal(TCanvas& canvas, int largura, int altura);
    // Grid dots, in editor mode with the grid on only.
    void DesenhaGrade(TCanvas& canvas, int largura, bool final, int altura) const;
    // One unselected vertex marker at a pixel point, adding nothing to the drawing.
    void DesenhaMarcaVertice(TCanvas& canvas, const TPoint& ponto, int largura, int altura);
    // Where a balloon's text goes: the first text region's rectangle, or (0, 0, W - 1, H - 1).
    TRect ObtemRetanguloTexto(int largura, int altura) const;

    // The custom balloon block: written at the current position, read from it (up to and including the
    // terminator). Reading replaces the content; a damaged block raises the file error, leaving the
    // vertices and the complete elements read before it.
    void SalvaArquivo(TGravadorArquivo& arquivo) const;
    void CarregaArquivo(TLeitorArquivo& arquivo);

private:
    friend class TVertice;
    friend class TElementoPoligono;

    template <class T> int32_t ProximoIdElemento() const;
    template <class T> T* Acrescenta(std::unique_ptr<T> elemento);
    // A two-vertex element from (x1, y1) to (x2, y2), both vertices shared or both exclusive.
    template <class T>
    T* AdicionaEntre(bool exclusivos, long double x1, long double y1, long double x2, long double y2);
    // Take an item out of its list, handing over ownership (null when it is not there).
    std::unique_ptr<TElementoPoligono> RetiraElemento(const TElementoDesenho* elemento);
    std::unique_ptr<TVertice> RetiraVertice(const TVertice* vertice);

    std::vector<std::unique_ptr<TVertice>> m_vertices;
    // Vertices by id while a file is read (empty otherwise).
    std::unordered_map<int32_t, TVertice*> m_indiceCarga;
    std::vector<std::unique_ptr<TElementoPoligono>> m_elementos;
    int m_nivelGrid = 15;
    QString m_nome;
    bool m_usaGrid = true;
};
