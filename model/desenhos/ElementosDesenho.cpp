// Data side of the custom drawing items: construction, hit tests, moving, removal, copy and records.
// Their painting is in DesenhaElementos.cpp.
#include "model/desenhos/ElementosDesenho.h"
#include "model/desenhos/Porcentagem.h"
#include "model/desenhos/TListaElementos.h"
#include "model/comum/Textos.h"
#include "model/comum/Retangulos.h"
#include "platform/Arredondamento.h"
#include "platform/Registro.h"
#include <algorithm>

// ---------------------------------------------------------------------------------------------------
// TElementoDesenho

void TElementoDesenho::Desenha(TCanvas& canvas, int, bool final, int)
{
    // The base paints nothing itself; it only sets the pen.
    PreparaCaneta(canvas, final);
}

void TElementoDesenho::PreparaCaneta(TCanvas& canvas, bool final) const
{
    if (!final)
        canvas.Pen.Color = Selecionado ? RGB(0, 128, 0) : RGB(0, 0, 0);
}

// Only the id is carried over. Lista, the selection and the drag state stay as the target has
// them.
void TElementoDesenho::CopiaDe(const TElementoDesenho& origem)
{
    Id = origem.Id;
}

void TElementoDesenho::SalvaArquivo(TGravadorArquivo& arquivo) const
{
    arquivo.GravaInt32(Id);
}

void TElementoDesenho::CarregaArquivo(TLeitorArquivo& arquivo)
{
    Id = arquivo.LeInt32();
}

void TElementoDesenho::SetArrastando(bool valor)
{
    Arrastando = valor;
    // At the start of a drag this is true, so the first feedback erases nothing. At the end it
    // turns false, so the last feedback counts as still on the canvas until a normal painting.
    NadaParaApagar = valor;
}

// ---------------------------------------------------------------------------------------------------
// TVertice

// Vertex record after the id: X at 0, 6 reserved bytes, Y at 16, the exclusive flag at 26, 5 reserved.
namespace {
// X takes bytes 0 to 9 and Y bytes 16 to 25, so the flag follows Y directly at 26 and bytes 27 to
// 31 fill the record up to 32. The id is written separately before it and is not counted. Moving
// an offset makes drawings already stored unreadable.
constexpr int TamanhoVerticeAposId = 32;
constexpr int OffX = 0;
constexpr int OffY = 16;
constexpr int OffExclusivo = 26;
} // namespace

TVertice::TVertice(int32_t id, long double x, long double y)
    : X(x)
    , Y(y)
{
    Id = id;
}

void TVertice::Move(int dx, int dy, int largura, int altura)
{
    // Each axis is scaled by its own side of the box: 10 pixels across a box 200 wide add 5 to X.
    // Nothing limits the result, so a vertex can be moved below 0 or above 100.
    X += PixelsParaPorcentagem(dx, largura);
    Y += PixelsParaPorcentagem(dy, altura);
}

void TVertice::Exclui()
{
    if (Lista == nullptr || EmUso())
        return;
    // The vertex frees itself here; nothing of it may be touched afterwards.
    std::unique_ptr<TVertice> eu = Lista->RetiraVertice(this);
}

void TVertice::CopiaDe(const TElementoDesenho& origem)
{
    TElementoDesenho::CopiaDe(origem);
    // From an item of another class only the id is taken; the coordinates and the flag stay as
    // they were.
    if (auto v = dynamic_cast<const TVertice*>(&origem)) {
        X = v->X;
        Y = v->Y;
        Exclusivo = v->Exclusivo;
    }
}

void TVertice::SalvaArquivo(TGravadorArquivo& arquivo) const
{
    TElementoDesenho::SalvaArquivo(arquivo);
    TRegistro reg(TamanhoVerticeAposId);
    reg.SetExtended(OffX, X);
    reg.SetExtended(OffY, Y);
    reg.SetBool(OffExclusivo, Exclusivo);
    arquivo.Grava(reg);
}

void TVertice::CarregaArquivo(TLeitorArquivo& arquivo)
{
    TElementoDesenho::CarregaArquivo(arquivo);
    TRegistro reg(TamanhoVerticeAposId);
    arquivo.Le(reg);
    X = reg.Extended(OffX);
    Y = reg.Extended(OffY);
    Exclusivo = reg.Bool(OffExclusivo);
}

// Duplicates are not looked for here. RegistraNosVertices keeps an element to one entry by going
// through the distinct vertices.
void TVertice::AdicionaUsuario(TElementoPoligono* elemento)
{
    m_usuarios.push_back(elemento);
}

void TVertice::RemoveUsuario(TElementoPoligono* elemento)
{
    auto it = std::find(m_usuarios.begin(), m_usuarios.end(), elemento);
    if (it != m_usuarios.end())
        m_usuarios.erase(it);
}

bool TVertice::RemoveUsuarios(const std::unordered_set<const TElementoPoligono*>& saem)
{
    const auto antes = m_usuarios.size();
    // The set is matched by address alone, and one pass takes out any number of elements. The
    // caller learns from the change in size whether something went.
    std::erase_if(m_usuarios, [&saem](const TElementoPoligono* u) { return saem.count(u) != 0; });
    return m_usuarios.size() != antes;
}

bool TVertice::EmUso() const
{
    // A registration alone does not count: DefineVerticeNoIndice can point a slot elsewhere
    // without touching the user list, so the slots decide. The registered users are dereferenced
    // here, so an element has to be unregistered before it is freed.
    for (TElementoPoligono* usuario : m_usuarios) {
        for (int i = 0; i < usuario->QuantidadeVertices(); ++i) {
            if (usuario->VerticeNoIndice(i) == this)
                return true;
        }
    }
    return false;
}

TPoint TVertice::PosicaoPixels(int largura, int altura) const
{
    return TPoint(PorcentagemParaPixels(largura, X), PorcentagemParaPixels(altura, Y));
}

TRect TVertice::RetanguloMarca(int largura, int altura) const
{
    const TPoint p = PosicaoPixels(largura, altura);
    // A vertex may lie far outside the box, and a plain int sum near the limits would overflow,
    // which is undefined behaviour; hence SomaSaturada instead of + and -.
    return TRect(SomaSaturada(p.x(), -3), SomaSaturada(p.y(), -3), SomaSaturada(p.x(), 3), SomaSaturada(p.y(), 3));
}

// ---------------------------------------------------------------------------------------------------
// TElementoPoligono

TElementoPoligono::TElementoPoligono(int32_t id, TVertice* v1, TVertice* v2)
    : m_vertice1(v1)
    , m_vertice2(v2)
{
    // Registration is left to the constructors of the concrete classes. It reads the slots through
    // virtual calls, which during this constructor would not yet reach a derived class, so a
    // curve's controls would be missed.
    Id = id;
}

void TElementoPoligono::DesenhaArrastando(TCanvas&, int, int)
{
}

TVertice* TElementoPoligono::VerticeNoIndice(int indice) const
{
    switch (indice) {
    case 0:
        return m_vertice1;
    case 1:
        return m_vertice2;
    default:
        return nullptr;
    }
}

// Only the pointer changes; the user lists of the old and the new vertex are left alone, so the
// caller has to keep them in step. An index without a slot is ignored.
void TElementoPoligono::DefineVerticeNoIndice(int indice, TVertice* vertice)
{
    if (indice == 0)
        m_vertice1 = vertice;
    else if (indice == 1)
        m_vertice2 = vertice;
}

std::vector<TVertice*> TElementoPoligono::VerticesDistintos() const
{
    std::vector<TVertice*> vertices;
    for (int i = 0; i < QuantidadeVertices(); ++i) {
        TVertice* v = VerticeNoIndice(i);
        // The same vertex may sit in two slots: a TPreenchimento on vertex A holds A twice and
        // yields just one A. Without this check its vertex would be registered twice and moved
        // twice as far.
        if (v != nullptr && std::find(vertices.begin(), vertices.end(), v) == vertices.end())
            vertices.push_back(v);
    }
    return vertices;
}

bool TElementoPoligono::Completo() const
{
    for (int i = 0; i < QuantidadeVertices(); ++i) {
        if (VerticeNoIndice(i) == nullptr)
            return false;
    }
    return true;
}

// Meant to run once, when the slots are filled. A second call would add a second entry to each
// vertex, and RemoveUsuario takes out just one.
void TElementoPoligono::RegistraNosVertices()
{
    for (TVertice* v : VerticesDistintos())
        v->AdicionaUsuario(this);
}

void TElementoPoligono::Move(int dx, int dy, int largura, int altura)
{
    // A vertex shared with another element moves for that one too, so joined elements stay joined.
    for (TVertice* v : VerticesDistintos())
        v->Move(dx, dy, largura, altura);
}

void TElementoPoligono::Exclui()
{
    if (Lista == nullptr)
        return;
    // Kept in a local because the element leaves the drawing on the next step, while the loop
    // below still needs the list.
    TListaElementos* lista = Lista;
    // Owning the element from here on frees it when this function returns, after the vertices.
    std::unique_ptr<TElementoPoligono> eu = lista->RetiraElemento(this);
    if (!eu)
        return;
    // The loop runs over a copy of the slots, so freeing a vertex does not disturb it. The list is
    // asked about the pointer before anything is read through it.
    for (TVertice* v : VerticesDistintos()) {
        if (!lista->ContemVertice(v))
            continue;
        // This has to come before EmUso: the slots of this element still hold the vertex, so with
        // the registration in place it would always look used. With lines A-B and B-C, removing
        // A-B frees A and keeps B.
        v->RemoveUsuario(this);
        // An exclusive vertex has this element as its only user, so it goes here as well; a vertex still
        // used by another element (in any slot) stays.
        if (!v->EmUso())
            lista->RetiraVertice(v);
    }
}

void TElementoPoligono::SalvaArquivo(TGravadorArquivo& arquivo) const
{
    TElementoDesenho::SalvaArquivo(arquivo);
    // An empty slot is stored as id 0, which keeps the record the same length.
    arquivo.GravaInt32(m_vertice1 ? m_vertice1->Id : 0);
    arquivo.GravaInt32(m_vertice2 ? m_vertice2->Id : 0);
}

namespace {
// Vertices are found by id in the drawing, so Lista must be set and the vertices already loaded
// before an element is read. A missing list raises the same file error as an unknown id.
TVertice* ResolveVertice(const TListaElementos* lista, int32_t id)
{
    TVertice* v = lista ? lista->ObtemVerticePorId(id) : nullptr;
    if (v == nullptr)
        throw Exception(Textos::ErroLerArquivo);
    return v;
}
} // namespace

void TElementoPoligono::CarregaArquivo(TLeitorArquivo& arquivo)
{
    TElementoDesenho::CarregaArquivo(arquivo);
    const int32_t id1 = arquivo.LeInt32();
    const int32_t id2 = arquivo.LeInt32();
    // The slots are filled but the element is not registered with its vertices; until
    // RegistraNosVertices runs, EmUso does not see it as a user. Registering here would be too
    // early for a curve, whose controls are read afterwards.
    m_vertice1 = ResolveVertice(Lista, id1);
    m_vertice2 = ResolveVertice(Lista, id2);
}

TRect TElementoPoligono::RetanguloPixels(int largura, int altura) const
{
    if (!m_vertice1 || !m_vertice2)
        return TRect();
    const TPoint p1 = m_vertice1->PosicaoPixels(largura, altura);
    const TPoint p2 = m_vertice2->PosicaoPixels(largura, altura);
    // The vertices may lie in any order: (80, 60) and (20, 10) give the rectangle (20, 10)-(80,
    // 60).
    return NormalizaRetangulo(TRect(p1.x(), p1.y(), p2.x(), p2.y()));
}

bool TElementoPoligono::Contem(const TPoint& ponto, int largura, int altura) const
{
    // The whole box counts, inside included. TElipse inherits this, so the corners outside its
    // outline are hit as well.
    return RetanguloPixels(largura, altura).Contains(ponto.x(), ponto.y());
}

// ---------------------------------------------------------------------------------------------------
// Elements

TLinha::TLinha(int32_t id, TVertice* v1, TVertice* v2)
    : TElementoPoligono(id, v1, v2)
{
    RegistraNosVertices();
}

QString TLinha::NomeClasse() const
{
    return QStringLiteral("TLinha");
}

bool TLinha::Contem(const TPoint& ponto, int largura, int altura) const
{
    if (TElementoPoligono::Contem(ponto, largura, altura))
        return true;
    if (!Vertice1() || !Vertice2())
        return false;
    const TPoint p1 = Vertice1()->PosicaoPixels(largura, altura);
    const TPoint p2 = Vertice2()->PosicaoPixels(largura, altura);
    TRect r(p1.x(), p1.y(), p2.x(), p2.y());
    // A horizontal or vertical line spans no area: give it a band to be hit in.
    if (r.Left == r.Right) {
        // A line from (10, 50) to (90, 50) has equal top and bottom and is hit from y 45 to 55. If
        // both ends fall on one pixel, both widenings apply and give a square of 10 by 10.
        r.Left = SomaSaturada(r.Left, -5);
        r.Right = SomaSaturada(r.Right, 5);
    }
    if (r.Top == r.Bottom) {
        r.Top = SomaSaturada(r.Top, -5);
        r.Bottom = SomaSaturada(r.Bottom, 5);
    }
    return NormalizaRetangulo(r).Contains(ponto.x(), ponto.y());
}

TRetangulo::TRetangulo(int32_t id, TVertice* v1, TVertice* v2)
    : TElementoPoligono(id, v1, v2)
{
    RegistraNosVertices();
}

QString TRetangulo::NomeClasse() const
{
    return QStringLiteral("TRetangulo");
}

TElipse::TElipse(int32_t id, TVertice* v1, TVertice* v2)
    : TElementoPoligono(id, v1, v2)
{
    RegistraNosVertices();
}

QString TElipse::NomeClasse() const
{
    return QStringLiteral("TElipse");
}

TRegiaoTexto::TRegiaoTexto(int32_t id, TVertice* v1, TVertice* v2)
    : TElementoPoligono(id, v1, v2)
{
    RegistraNosVertices();
}

QString TRegiaoTexto::NomeClasse() const
{
    return QStringLiteral("TRegiaoTexto");
}

TPreenchimento::TPreenchimento(int32_t id, TVertice* vertice)
    : TElementoPoligono(id, vertice, vertice)
{
    RegistraNosVertices();
}

QString TPreenchimento::NomeClasse() const
{
    return QStringLiteral("TPreenchimento");
}

int TPreenchimento::RaioMarca(int largura, int altura)
{
    // A box of 250 by 100 gives (5 + 2) / 2 = 3.5, so a radius of 3. When width and height add up
    // to less than 100 the radius is 0.
    return Piso((largura * 0.02L + altura * 0.02L) / 2.0L);
}

bool TPreenchimento::Contem(const TPoint& ponto, int largura, int altura) const
{
    if (!Vertice1())
        return false;
    const TPoint p = Vertice1()->PosicaoPixels(largura, altura);
    const int r = RaioMarca(largura, altura);
    return TRect(SomaSaturada(p.x(), -r), SomaSaturada(p.y(), -r), SomaSaturada(p.x(), r), SomaSaturada(p.y(), r))
        .Contains(ponto.x(), ponto.y());
}

// The arguments follow the course of the curve, but the slots do not: the end goes to slot 1 and
// the controls to slots 2 and 3.
TCurva::TCurva(int32_t id, TVertice* inicio, TVertice* controle1, TVertice* controle2, TVertice* fim)
    : TElementoPoligono(id, inicio, fim)
    , m_controle1(controle1)
    , m_controle2(controle2)
{
    RegistraNosVertices();
}

QString TCurva::NomeClasse() const
{
    return QStringLiteral("TCurva");
}

TVertice* TCurva::VerticeNoIndice(int indice) const
{
    switch (indice) {
    case 2:
        return m_controle1;
    case 3:
        return m_controle2;
    default:
        return TElementoPoligono::VerticeNoIndice(indice);
    }
}

void TCurva::DefineVerticeNoIndice(int indice, TVertice* vertice)
{
    if (indice == 2)
        m_controle1 = vertice;
    else if (indice == 3)
        m_controle2 = vertice;
    else
        TElementoPoligono::DefineVerticeNoIndice(indice, vertice);
}

bool TCurva::Contem(const TPoint& ponto, int largura, int altura) const
{
    if (!Completo())
        return false;
    const TPoint inicio = Vertice1()->PosicaoPixels(largura, altura);
    const TPoint fim = Vertice2()->PosicaoPixels(largura, altura);
    const TPoint c1 = m_controle1->PosicaoPixels(largura, altura);
    const TPoint c2 = m_controle2->PosicaoPixels(largura, altura);
    // The rectangles only approximate the curve. With start (0, 0), controls (10, 30) and (40, 30)
    // and end (50, 0), the point (25, 5) is a hit although the curve passes at about (25, 22).
    const std::pair<TPoint, TPoint> pares[] = {{inicio, c1}, {fim, c2}, {inicio, c2}, {fim, c1}};
    for (const auto& [a, b] : pares) {
        if (NormalizaRetangulo(TRect(a.x(), a.y(), b.x(), b.y())).Contains(ponto.x(), ponto.y()))
            return true;
    }
    return false;
}

void TCurva::SalvaArquivo(TGravadorArquivo& arquivo) const
{
    TElementoPoligono::SalvaArquivo(arquivo);
    arquivo.GravaInt32(m_controle1 ? m_controle1->Id : 0);
    arquivo.GravaInt32(m_controle2 ? m_controle2->Id : 0);
}

void TCurva::CarregaArquivo(TLeitorArquivo& arquivo)
{
    // The end ids come first in the record, so the base must read before the control ids.
    TElementoPoligono::CarregaArquivo(arquivo);
    const int32_t id1 = arquivo.LeInt32();
    const int32_t id2 = arquivo.LeInt32();
    m_controle1 = ResolveVertice(Lista, id1);
    m_controle2 = ResolveVertice(Lista, id2);
}

QVector<TPoint> TCurva::PontosPixels(int largura, int altura) const
{
    // Bézier order, not slot order. All four vertices are dereferenced unchecked, so callers need
    // Completo to hold first.
    return {Vertice1()->PosicaoPixels(largura, altura), m_controle1->PosicaoPixels(largura, altura),
        m_controle2->PosicaoPixels(largura, altura), Vertice2()->PosicaoPixels(largura, altura)};
}

// These names must match what each NomeClasse returns, so a new element class needs an entry here
// too. The result has no Lista yet; set it before CarregaArquivo, which resolves the vertices
// there.
std::unique_ptr<TElementoPoligono> CriaElementoDesenho(const QString& nomeClasse)
{
    if (nomeClasse == QLatin1String("TLinha"))
        return std::make_unique<TLinha>();
    if (nomeClasse == QLatin1String("TRetangulo"))
        return std::make_unique<TRetangulo>();
    if (nomeClasse == QLatin1String("TElipse"))
        return std::make_unique<TElipse>();
    if (nomeClasse == QLatin1String("TRegiaoTexto"))
        return std::make_unique<TRegiaoTexto>();
    if (nomeClasse == QLatin1String("TPreenchimento"))
        return std::make_unique<TPreenchimento>();
    if (nomeClasse == QLatin1String("TCurva"))
        return std::make_unique<TCurva>();
    return nullptr;
}
