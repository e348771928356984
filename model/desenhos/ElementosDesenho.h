#pragma once
#include "platform/Canvas.h"
#include "platform/Geometria.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

class TListaElementos;
class TLeitorArquivo;
class TGravadorArquivo;
class TElementoPoligono;

// The items of a custom drawing (TListaElementos): vertices, and the elements that refer to them.
// Coordinates are percent of the drawing box, so one drawing renders at any size; W and H below are
// the box's width and height in pixels. The drawing owns every item; an element never owns its
// vertices, it registers itself as one of their users.

// Base of everything a drawing holds.
class TElementoDesenho {
public:
    TElementoDesenho() = default;
    virtual ~TElementoDesenho() = default;
    TElementoDesenho(const TElementoDesenho&) = delete;
    TElementoDesenho& operator=(const TElementoDesenho&) = delete;

    // Drag feedback, drawn in an inverting pen mode so that drawing the same geometry again erases it.
    virtual void DesenhaArrastando(TCanvas& canvas, int largura, int altura) = 0;
    // Final mode: the outline with the caller's pen and brush. Editor mode: selection colours, markers,
    // and the drag feedback instead of the item while it is being dragged.
    virtual void Desenha(TCanvas& canvas, int largura, bool final, int altura);
    // Moves by a pixel offset, converted to percent of the box.
    virtual void Move(int dx, int dy, int largura, int altura) = 0;
    // Takes the item out of its drawing and frees it (see each class for when that happens).
    virtual void Exclui() = 0;
    virtual void CopiaDe(const TElementoDesenho& origem);
    virtual void SalvaArquivo(TGravadorArquivo& arquivo) const;
    virtual void CarregaArquivo(TLeitorArquivo& arquivo);

    // Starting or ending a drag: nothing of the feedback has been drawn yet when it starts.
    void SetArrastando(bool valor);

    bool Arrastando = false;
    // No feedback is on the canvas, so there is nothing to erase. True at creation and after every
    // normal painting of the item: a full repaint wipes feedback that was drawn before it.
    bool NadaParaApagar = true;
    // Geometry of the feedback last drawn, kept to erase it.
    TPoint RetanguloAnterior[2];
    TListaElementos* Lista = nullptr; // not owned
    int32_t Id = 0;
    bool Selecionado = false;

protected:
    // Editor mode: selection green or black. Final mode leaves the caller's pen alone.
    void PreparaCaneta(TCanvas& canvas, bool final) const;
};

// A point of the drawing, in percent of the box.
class TVertice : public TElementoDesenho {
public:
    TVertice() = default;
    TVertice(int32_t id, long double x, long double y);

    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;
    // Editor mode: the vertex marker. Final mode: nothing.
    void Desenha(TCanvas& canvas, int largura, bool final, int altura) override;
    void Move(int dx, int dy, int largura, int altura) override;
    // Leaves the drawing only when no element uses the vertex any more; otherwise nothing happens, so
    // an element never keeps a freed vertex.
    void Exclui() override;
    // Id, coordinates and the exclusive flag (not the users).
    void CopiaDe(const TElementoDesenho& origem) override;
    void SalvaArquivo(TGravadorArquivo& arquivo) const override;
    void CarregaArquivo(TLeitorArquivo& arquivo) override;

    void AdicionaUsuario(TElementoPoligono* elemento);
    // Removes one registration of the element.
    void RemoveUsuario(TElementoPoligono* elemento);
    // Removes the registration of every element in `saem`, keeping the others in their order; true when
    // one went.
    bool RemoveUsuarios(const std::unordered_set<const TElementoPoligono*>& saem);
    // True while some registered user still refers to the vertex in one of its vertex slots.
    bool EmUso() const;
    const std::vector<TElementoPoligono*>& Usuarios() const { return m_usuarios; }

    TPoint PosicaoPixels(int largura, int altura) const;
    // The marker square (x - 3, y - 3)-(x + 3, y + 3) around the pixel position.
    TRect RetanguloMarca(int largura, int altura) const;

    long double X = 0;
    long double Y = 0;
    // Belongs to one element and is never shared.
    bool Exclusivo = false;

private:
    std::vector<TElementoPoligono*> m_usuarios; // not owned
};

// Base of the elements: they refer to vertices held in slots. Slots 0 and 1 are Vertice1 ("Início")
// and Vertice2 ("Fim"); a curve adds its controls as slots 2 and 3. The slot order is the file order.
class TElementoPoligono : public TElementoDesenho {
public:
    // Without vertices, for the file reader and the copy.
    TElementoPoligono() = default;

    // The class name as files store it.
    virtual QString NomeClasse() const = 0;

    // Does nothing here.
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;
    // What every element's painting shares: the pen colour in editor mode; then, for an element with all
    // its vertices, either its drag feedback (editor mode, while dragged) or its shape followed in editor
    // mode by the markers of its vertices.
    void Desenha(TCanvas& canvas, int largura, bool final, int altura) override;
    // Moves each distinct vertex once.
    void Move(int dx, int dy, int largura, int altura) override;
    // Takes the element out of its drawing, drops its registration from each distinct vertex, frees
    // each vertex no element uses any more, and frees the element last. Nothing when the element is
    // not in its drawing.
    void Exclui() override;
    void SalvaArquivo(TGravadorArquivo& arquivo) const override;
    // Reads the vertex ids and resolves them in `Lista`; an id that names no vertex fails the reading
    // with the file error.
    void CarregaArquivo(TLeitorArquivo& arquivo) override;

    // Hit test in pixels: the normalised rectangle of the two vertices.
    virtual bool Contem(const TPoint& ponto, int largura, int altura) const;

    virtual int QuantidadeVertices() const { return 2; }
    virtual TVertice* VerticeNoIndice(int indice) const;
    virtual void DefineVerticeNoIndice(int indice, TVertice* vertice);
    // The vertices in slot order, each once, without empty slots.
    std::vector<TVertice*> VerticesDistintos() const;
    bool Completo() const; // every slot holds a vertex
    // Registers the element once with each distinct vertex.
    void RegistraNosVertices();

    TVertice* Vertice1() const { return m_vertice1; }
    TVertice* Vertice2() const { return m_vertice2; }
    // The normalised pixel rectangle spanned by the two vertices.
    TRect RetanguloPixels(int largura, int altura) const;

protected:
    TElementoPoligono(int32_t id, TVertice* v1, TVertice* v2);
    void DesenhaMarcas(TCanvas& canvas, int largura, int altura);
    // The element itself, in final or editor mode; every vertex slot holds a vertex.
    virtual void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) = 0;

private:
    TVertice* m_vertice1 = nullptr;
    TVertice* m_vertice2 = nullptr;
};

class TLinha : public TElementoPoligono {
public:
    TLinha() = default;
    TLinha(int32_t id, TVertice* v1, TVertice* v2);
    QString NomeClasse() const override;
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;
    // While dragged in the editor, the feedback of its vertices follows its own.
    void Desenha(TCanvas& canvas, int largura, bool final, int altura) override;
    // The bounding box; a horizontal or vertical line gets a band 5 pixels to each side.
    bool Contem(const TPoint& ponto, int largura, int altura) const override;

protected:
    void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) override;
};

class TRetangulo : public TElementoPoligono {
public:
    TRetangulo() = default;
    TRetangulo(int32_t id, TVertice* v1, TVertice* v2);
    QString NomeClasse() const override;
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;

protected:
    void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) override;
};

class TElipse : public TElementoPoligono {
public:
    TElipse() = default;
    TElipse(int32_t id, TVertice* v1, TVertice* v2);
    QString NomeClasse() const override;
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;

protected:
    void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) override;
};

// A cubic Bézier: Vertice1, Controle1, Controle2, Vertice2.
class TCurva : public TElementoPoligono {
public:
    TCurva() = default;
    TCurva(int32_t id, TVertice* inicio, TVertice* controle1, TVertice* controle2, TVertice* fim);
    QString NomeClasse() const override;
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;
    // Any of the rectangles (start, control 1), (end, control 2), (start, control 2), (end, control 1).
    bool Contem(const TPoint& ponto, int largura, int altura) const override;
    // After the two end ids: the ids of control 1 and control 2.
    void SalvaArquivo(TGravadorArquivo& arquivo) const override;
    void CarregaArquivo(TLeitorArquivo& arquivo) override;

    int QuantidadeVertices() const override { return 4; }
    TVertice* VerticeNoIndice(int indice) const override;
    void DefineVerticeNoIndice(int indice, TVertice* vertice) override;

    TVertice* Controle1() const { return m_controle1; }
    TVertice* Controle2() const { return m_controle2; }

    // The two further points of the feedback last drawn.
    TPoint RetanguloAnterior2[2];

protected:
    void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) override;

private:
    QVector<TPoint> PontosPixels(int largura, int altura) const;
    TVertice* m_controle1 = nullptr;
    TVertice* m_controle2 = nullptr;
};

// Where a balloon's text goes. Behaves as a rectangle for hit tests and feedback; paints nothing in
// final mode and a sample text in editor mode.
class TRegiaoTexto : public TElementoPoligono {
public:
    TRegiaoTexto() = default;
    TRegiaoTexto(int32_t id, TVertice* v1, TVertice* v2);
    QString NomeClasse() const override;
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;

protected:
    void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) override;
};

// A flood-fill seed; its one vertex sits in both slots.
class TPreenchimento : public TElementoPoligono {
public:
    TPreenchimento() = default;
    TPreenchimento(int32_t id, TVertice* vertice);
    QString NomeClasse() const override;
    void DesenhaArrastando(TCanvas& canvas, int largura, int altura) override;
    // Inside the seed marker's square.
    bool Contem(const TPoint& ponto, int largura, int altura) const override;

    // Radius of the seed marker: Floor((W × 0.02 + H × 0.02) / 2).
    static int RaioMarca(int largura, int altura);

protected:
    // Final mode: floods the area of the seed pixel's colour with the brush. Editor mode: floods it red,
    // then draws the seed marker.
    void DesenhaForma(TCanvas& canvas, int largura, bool final, int altura) override;
};

// A new element of the class with this exact name (as files store it), without vertices; null for any
// other name.
std::unique_ptr<TElementoPoligono> CriaElementoDesenho(const QString& nomeClasse);
