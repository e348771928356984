#include "model/desenhos/TListaElementos.h"
#include "model/desenhos/Porcentagem.h"
#include "model/comum/Textos.h"
#include "model/comum/AuxiliaresCanvas.h"
#include "platform/Registro.h"
#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

TListaElementos::TListaElementos() = default;

TListaElementos::~TListaElementos()
{
    Limpa();
}

void TListaElementos::Limpa()
{
    // Elements first: they refer to the vertices, never the other way round.
    m_elementos.clear();
    m_vertices.clear();
}

bool TListaElementos::ContemVertice(const TVertice* vertice) const
{
    return std::any_of(m_vertices.begin(), m_vertices.end(), [&](const auto& v) { return v.get() == vertice; });
}

bool TListaElementos::ContemElemento(const TElementoDesenho* elemento) const
{
    return std::any_of(m_elementos.begin(), m_elementos.end(), [&](const auto& e) { return e.get() == elemento; });
}

std::unique_ptr<TElementoPoligono> TListaElementos::RetiraElemento(const TElementoDesenho* elemento)
{
    auto it = std::find_if(m_elementos.begin(), m_elementos.end(), [&](const auto& e) { return e.get() == elemento; });
    if (it == m_elementos.end())
        return nullptr;
    std::unique_ptr<TElementoPoligono> retirado = std::move(*it);
    m_elementos.erase(it);
    return retirado;
}

std::unique_ptr<TVertice> TListaElementos::RetiraVertice(const TVertice* vertice)
{
    auto it = std::find_if(m_vertices.begin(), m_vertices.end(), [&](const auto& v) { return v.get() == vertice; });
    if (it == m_vertices.end())
        return nullptr;
    std::unique_ptr<TVertice> retirado = std::move(*it);
    m_vertices.erase(it);
    return retirado;
}

// ---------------------------------------------------------------------------------------------------
// Vertices and adding

TVertice* TListaElementos::ObtemVertice(bool exclusivo, long double x, long double y)
{
    int32_t maiorId = 0;
    TVertice* achado = nullptr;
    for (const auto& v : m_vertices) {
        maiorId = std::max(maiorId, v->Id);
        // Exact comparison: sharing is for points placed at the very same spot.
        if (!exclusivo && !v->Exclusivo && v->X == x && v->Y == y)
            achado = v.get();
    }
    if (achado)
        return achado;
    auto novo = std::make_unique<TVertice>(maiorId + 1, x, y);
    novo->Exclusivo = exclusivo;
    novo->Lista = this;
    m_vertices.push_back(std::move(novo));
    return m_vertices.back().get();
}

TVertice* TListaElementos::ObtemVerticePorId(int32_t id) const
{
    // While a file is read every element looks its ids up: through the index, so a drawing of many
    // vertices and elements loads in linear time. The first vertex of an id wins, as below.
    if (!m_indiceCarga.empty()) {
        const auto achado = m_indiceCarga.find(id);
        return achado == m_indiceCarga.end() ? nullptr : achado->second;
    }
    for (const auto& v : m_vertices) {
        if (v->Id == id)
            return v.get();
    }
    return nullptr;
}

template <class T> int32_t TListaElementos::ProximoIdElemento() const
{
    int32_t maiorId = 0;
    for (const auto& e : m_elementos) {
        const TElementoPoligono& elemento = *e;
        if (typeid(elemento) == typeid(T))
            maiorId = std::max(maiorId, elemento.Id);
    }
    return maiorId + 1;
}

template <class T> T* TListaElementos::Acrescenta(std::unique_ptr<T> elemento)
{
    T* e = elemento.get();
    e->Lista = this;
    m_elementos.push_back(std::move(elemento));
    LimpaSelecao();
    return e;
}

template <class T>
T* TListaElementos::AdicionaEntre(bool exclusivos, long double x1, long double y1, long double x2, long double y2)
{
    TVertice* v1 = ObtemVertice(exclusivos, x1, y1);
    TVertice* v2 = ObtemVertice(exclusivos, x2, y2);
    return Acrescenta(std::make_unique<T>(ProximoIdElemento<T>(), v1, v2));
}

TLinha* TListaElementos::AdicionaLinha(long double x1, long double y1, long double x2, long double y2)
{
    return AdicionaEntre<TLinha>(false, x1, y1, x2, y2);
}

TRetangulo* TListaElementos::AdicionaRetangulo(long double x1, long double y1, long double x2, long double y2)
{
    return AdicionaEntre<TRetangulo>(true, x1, y1, x2, y2);
}

TElipse* TListaElementos::AdicionaElipse(long double x1, long double y1, long double x2, long double y2)
{
    return AdicionaEntre<TElipse>(true, x1, y1, x2, y2);
}

TRegiaoTexto* TListaElementos::AdicionaRegiaoTexto(long double x1, long double y1, long double x2, long double y2)
{
    return AdicionaEntre<TRegiaoTexto>(true, x1, y1, x2, y2);
}

TPreenchimento* TListaElementos::AdicionaPreenchimento(long double x, long double y)
{
    TVertice* v = ObtemVertice(false, x, y);
    return Acrescenta(std::make_unique<TPreenchimento>(ProximoIdElemento<TPreenchimento>(), v));
}

TCurva* TListaElementos::AdicionaCurva(long double xInicio, long double yInicio, long double xControle1,
    long double yControle1, long double xControle2, long double yControle2, long double xFim, long double yFim)
{
    // The end and the second control are exclusive: a new curve may start on a shared vertex, but
    // nothing attaches to a curve's end.
    TVertice* inicio = ObtemVertice(false, xInicio, yInicio);
    TVertice* controle1 = ObtemVertice(false, xControle1, yControle1);
    TVertice* controle2 = ObtemVertice(true, xControle2, yControle2);
    TVertice* fim = ObtemVertice(true, xFim, yFim);
    return Acrescenta(std::make_unique<TCurva>(ProximoIdElemento<TCurva>(), inicio, controle1, controle2, fim));
}

namespace {
long double PctX(const TPoint& p, int largura)
{
    return PixelsParaPorcentagem(p.x(), largura);
}
long double PctY(const TPoint& p, int altura)
{
    return PixelsParaPorcentagem(p.y(), altura);
}
} // namespace

TLinha* TListaElementos::AdicionaLinhaPixels(const TPoint& p1, const TPoint& p2, int largura, int altura)
{
    return AdicionaLinha(PctX(p1, largura), PctY(p1, altura), PctX(p2, largura), PctY(p2, altura));
}

TRetangulo* TListaElementos::AdicionaRetanguloPixels(const TPoint& p1, const TPoint& p2, int largura, int altura)
{
    return AdicionaRetangulo(PctX(p1, largura), PctY(p1, altura), PctX(p2, largura), PctY(p2, altura));
}

TElipse* TListaElementos::AdicionaElipsePixels(const TPoint& p1, const TPoint& p2, int largura, int altura)
{
    return AdicionaElipse(PctX(p1, largura), PctY(p1, altura), PctX(p2, largura), PctY(p2, altura));
}

TRegiaoTexto* TListaElementos::AdicionaRegiaoTextoPixels(const TPoint& p1, const TPoint& p2, int largura, int altura)
{
    return AdicionaRegiaoTexto(PctX(p1, largura), PctY(p1, altura), PctX(p2, largura), PctY(p2, altura));
}

TPreenchimento* TListaElementos::AdicionaPreenchimentoPixels(const TPoint& p, int largura, int altura)
{
    return AdicionaPreenchimento(PctX(p, largura), PctY(p, altura));
}

TCurva* TListaElementos::AdicionaCurvaPixels(
    const TPoint& inicio, const TPoint& controle1, const TPoint& controle2, const TPoint& fim, int largura, int altura)
{
    return AdicionaCurva(PctX(inicio, largura), PctY(inicio, altura), PctX(controle1, largura), PctY(controle1, altura),
        PctX(controle2, largura), PctY(controle2, altura), PctX(fim, largura), PctY(fim, altura));
}

// ---------------------------------------------------------------------------------------------------
// Selection, removal, order

std::vector<TElementoDesenho*> TListaElementos::SelecionaNoPonto(const TPoint& ponto, int largura, int altura)
{
    LimpaSelecao();
    std::vector<TElementoDesenho*> lista;
    for (const auto& e : m_elementos) {
        if (e->Contem(ponto, largura, altura)) {
            e->Selecionado = true;
            lista.insert(lista.begin(), e.get());
        }
    }
    return lista;
}

std::vector<TElementoDesenho*> TListaElementos::SelecionaNoRetangulo(const TRect& retangulo, int largura, int altura)
{
    LimpaSelecao();
    std::vector<TElementoDesenho*> lista;
    for (const auto& v : m_vertices) {
        const TPoint p = v->PosicaoPixels(largura, altura);
        if (retangulo.Contains(p.x(), p.y())) {
            v->Selecionado = true;
            lista.push_back(v.get());
        }
    }
    // Last vertex first, as callers have always received them; built forwards and turned once, so a
    // rubber band over many vertices stays linear.
    std::reverse(lista.begin(), lista.end());
    return lista;
}

void TListaElementos::LimpaSelecao()
{
    for (const auto& v : m_vertices)
        v->Selecionado = false;
    for (const auto& e : m_elementos)
        e->Selecionado = false;
}

void TListaElementos::ExcluiSelecionados()
{
    // Decided first and carried out in one pass over each list, so a rubber band over tens of thousands
    // of vertices deletes in linear time; removing the items one at a time searched and shifted both lists
    // for each of them. What goes is what that removal took: the selected elements, every user of a
    // selected vertex, and each vertex that lost a user and is used by no element left. A vertex nobody
    // used stays, selected or not; the rest keep their order, their ids and their registrations.
    std::unordered_set<const TElementoPoligono*> saem;
    for (const auto& e : m_elementos) {
        if (e->Selecionado)
            saem.insert(e.get());
    }
    for (const auto& v : m_vertices) {
        if (v->Selecionado)
            saem.insert(v->Usuarios().begin(), v->Usuarios().end());
    }
    if (saem.empty())
        return;

    // Every vertex drops the registrations of the elements that go before any is freed: whether a vertex
    // is still in use depends on the users it keeps.
    std::vector<char> verticeSai(m_vertices.size(), 0);
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        TVertice& v = *m_vertices[i];
        if (v.RemoveUsuarios(saem) && !v.EmUso())
            verticeSai[i] = 1;
    }
    std::erase_if(m_elementos, [&saem](const auto& e) { return saem.count(e.get()) != 0; });
    size_t ficam = 0;
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        if (verticeSai[i])
            continue;
        if (ficam != i)
            m_vertices[ficam] = std::move(m_vertices[i]); // frees the vertex that was there
        ++ficam;
    }
    m_vertices.resize(ficam);
}

void TListaElementos::TrazParaFrente(TElementoDesenho* elemento)
{
    std::unique_ptr<TElementoPoligono> e = RetiraElemento(elemento);
    if (e)
        m_elementos.push_back(std::move(e));
}

void TListaElementos::EnviaParaTras(TElementoDesenho* elemento)
{
    std::unique_ptr<TElementoPoligono> e = RetiraElemento(elemento);
    if (e)
        m_elementos.insert(m_elementos.begin(), std::move(e));
}

bool TListaElementos::TemRegiaoTexto() const
{
    return std::any_of(m_elementos.begin(), m_elementos.end(),
        [](const auto& e) { return dynamic_cast<const TRegiaoTexto*>(e.get()) != nullptr; });
}

// ---------------------------------------------------------------------------------------------------
// Grid and copy

void TListaElementos::SetNivelGrid(int valor)
{
    if (valor >= 2 && valor <= 99)
        m_nivelGrid = valor;
}

namespace {
// The nearest multiple of n; of two at the same distance, the upper one.
int MultiploMaisProximo(int c, int n)
{
    for (int64_t d = 0;; ++d) {
        if ((int64_t(c) + d) % n == 0)
            return int(int64_t(c) + d);
        if ((int64_t(c) - d) % n == 0)
            return int(int64_t(c) - d);
    }
}
} // namespace

TPoint TListaElementos::AjustaAGrade(const TPoint& ponto) const
{
    if (!m_usaGrid)
        return ponto;
    return TPoint(MultiploMaisProximo(ponto.x(), m_nivelGrid), MultiploMaisProximo(ponto.y(), m_nivelGrid));
}

void TListaElementos::CopiaDe(const TListaElementos& origem)
{
    if (&origem == this)
        return;
    Limpa();
    // Each source vertex maps to its copy, so every element refers to the copies of exactly its own
    // vertices (the same as looking them up by id in a drawing whose ids are unique).
    std::unordered_map<const TVertice*, TVertice*> copias;
    for (const auto& v : origem.m_vertices) {
        auto novo = std::make_unique<TVertice>();
        novo->CopiaDe(*v);
        novo->Lista = this;
        copias[v.get()] = novo.get();
        m_vertices.push_back(std::move(novo));
    }
    for (const auto& e : origem.m_elementos) {
        std::unique_ptr<TElementoPoligono> novo = CriaElementoDesenho(e->NomeClasse());
        novo->CopiaDe(*e);
        for (int i = 0; i < e->QuantidadeVertices(); ++i) {
            auto it = copias.find(e->VerticeNoIndice(i));
            novo->DefineVerticeNoIndice(i, it != copias.end() ? it->second : nullptr);
        }
        novo->RegistraNosVertices();
        novo->Lista = this;
        m_elementos.push_back(std::move(novo));
    }
    LimpaSelecao();
}

// ---------------------------------------------------------------------------------------------------
// Painting

void TListaElementos::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    canvas.Pen.Mode = pmCopy;
    for (const auto& e : m_elementos)
        e->Desenha(canvas, largura, final, altura);
}

void TListaElementos::DesenhaFinal(TCanvas& canvas, int largura, int altura)
{
    Desenha(canvas, largura, true, altura);
}

void TListaElementos::DesenhaGrade(TCanvas& canvas, int largura, bool final, int altura) const
{
    if (final || !m_usaGrid || m_nivelGrid < 1)
        return;
    // No dots on the left and top edges; dots on the right and bottom ones when the size is a multiple.
    // Dots past the canvas would not show, so the walk stops at its edge (and never nears INT_MAX).
    const int ultimoX = std::min(largura, canvas.Width());
    const int ultimoY = std::min(altura, canvas.Height());
    for (int x = m_nivelGrid; x <= ultimoX; x += m_nivelGrid) {
        for (int y = m_nivelGrid; y <= ultimoY; y += m_nivelGrid)
            canvas.SetPixel(x, y, clBlack);
    }
}

void TListaElementos::DesenhaMarcaVertice(TCanvas& canvas, const TPoint& ponto, int largura, int altura)
{
    TVertice temporario(-1, PixelsParaPorcentagem(ponto.x(), largura), PixelsParaPorcentagem(ponto.y(), altura));
    temporario.Lista = this;
    temporario.Desenha(canvas, largura, false, altura);
}

TRect TListaElementos::ObtemRetanguloTexto(int largura, int altura) const
{
    for (const auto& e : m_elementos) {
        if (dynamic_cast<const TRegiaoTexto*>(e.get()) && e->Completo())
            return e->RetanguloPixels(largura, altura);
    }
    return TRect(0, 0, largura - 1, altura - 1);
}

// ---------------------------------------------------------------------------------------------------
// Custom balloon block: the name as string[255], the vertex count, 36-byte vertex records, then each
// element as its class name (string[255]) and its ids, and the terminator name.

namespace {
const QString Terminador = QStringLiteral("FIM_DESENHOS");
constexpr int TamanhoNome = 255;
} // namespace

void TListaElementos::SalvaArquivo(TGravadorArquivo& arquivo) const
{
    arquivo.GravaString(TamanhoNome, m_nome);
    arquivo.GravaInt32(int32_t(m_vertices.size()));
    for (const auto& v : m_vertices)
        v->SalvaArquivo(arquivo);
    for (const auto& e : m_elementos) {
        arquivo.GravaString(TamanhoNome, e->NomeClasse());
        e->SalvaArquivo(arquivo);
    }
    arquivo.GravaString(TamanhoNome, Terminador);
}

void TListaElementos::CarregaArquivo(TLeitorArquivo& arquivo)
{
    Limpa();
    try {
        m_nome = arquivo.LeString(TamanhoNome);
        // The count only bounds the loop: the file itself limits how many records there are.
        const int32_t quantidade = arquivo.LeInt32();
        for (int32_t i = 1; i <= quantidade && !arquivo.Fim(); ++i) {
            if (i > MaximoVertices)
                throw Exception(Textos::ErroLerArquivo);
            auto v = std::make_unique<TVertice>();
            v->Lista = this;
            v->CarregaArquivo(arquivo);
            m_vertices.push_back(std::move(v));
        }
        if (arquivo.Fim())
            throw Exception(Textos::ErroLerArquivo);
        m_indiceCarga.clear();
        m_indiceCarga.reserve(m_vertices.size());
        for (const auto& v : m_vertices)
            m_indiceCarga.emplace(v->Id, v.get());
        // Emptied on every way out, so later look-ups see the vertices as they are then.
        struct TLimpaIndice {
            std::unordered_map<int32_t, TVertice*>& Indice;
            ~TLimpaIndice() { Indice.clear(); }
        } limpa {m_indiceCarga};

        // Every element name is followed by its data, and only the terminator ends the block: a block cut
        // anywhere fails, never loads half a drawing as a success.
        for (QString nome = arquivo.LeString(TamanhoNome); nome != Terminador; nome = arquivo.LeString(TamanhoNome)) {
            std::unique_ptr<TElementoPoligono> e = CriaElementoDesenho(nome);
            if (!e)
                throw Exception(Textos::ErroLerArquivo);
            e->Lista = this;
            e->CarregaArquivo(arquivo); // unknown vertex ids fail here
            // An exclusive vertex belongs to one element: a second one would be left with a freed vertex
            // when the first is removed.
            for (TVertice* v : e->VerticesDistintos()) {
                if (v->Exclusivo && !v->Usuarios().empty())
                    throw Exception(Textos::ErroLerArquivo);
            }
            e->RegistraNosVertices();
            m_elementos.push_back(std::move(e));
        }
    } catch (const EFormatoInvalido&) {
        // Non-finite coordinates and the like.
        throw Exception(Textos::ErroLerArquivo);
    }
    LimpaSelecao();
}
