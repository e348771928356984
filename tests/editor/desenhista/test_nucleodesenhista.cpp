/*
 * Drives the editor's core without a window: scripted mouse and tool actions go in, and the
 * drawing, tool, state and painted pixels are checked. Executa turns an action list into calls on
 * the core and Descreve turns the resulting drawing into a string, so the case tables read as
 * input and expected output. A fake service supplies file names and records messages, errors,
 * menus and property edits. Grid snapping changes where points land, so tests with exact
 * coordinates set it before the clicks. The last tests save and load real files and check that a
 * failed load leaves the drawing as it was.
 */
#include "editor/desenhista/TNucleoDesenhista.h"
#include "editor/desenhista/TextosDesenhista.h"
#include "model/comum/Textos.h"
#include "platform/Registro.h"
#include "support/ArquivosTeste.h"
#include <QBuffer>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

// The editor's core driven as the window drives it: presses, moves and releases on a 200 x 200 box,
// where a pixel is half a percent.

namespace {

// Stands in for the window. The records pile up for the life of the object, so a test that reuses
// it for several operations has to clear the lists itself.
class TServicosFalsos : public IServicosDesenhista {
public:
    void MostraMensagem(const QString& texto) override { mensagens << texto; }
    void MostraErro(const QString& texto) override { erros << texto; }
    bool NomeArquivoGravar(const QString&, QString& nome) override
    {
        nome = arquivo;
        return !arquivo.isEmpty();
    }
    bool NomeArquivoCarregar(const QString&, QString& nome) override
    {
        nome = arquivo;
        return !arquivo.isEmpty();
    }
    void AbreMenu(const TPoint& ponto) override { menus.push_back(ponto); }
    void EditaPropriedades(TElementoDesenho& item) override
    {
        editados.push_back(&item);
        if (aoEditar)
            aoEditar(item);
    }

    QStringList mensagens;
    QStringList erros;
    // Left empty, it makes both file dialogs answer false, as if the user had cancelled.
    QString arquivo;
    std::vector<TPoint> menus;
    // Borrowed pointers: the drawing owns the items, so they are good only while the item still
    // exists.
    std::vector<TElementoDesenho*> editados;
    // Optional hook that runs while the core is still inside Propriedades, the only moment when
    // the temporary marks can be seen.
    std::function<void(TElementoDesenho&)> aoEditar;
};

// One user action: 'c' click (press and release at the point), 'p' press, 'm' move, 's' release,
// 'd' right click, 't' a tool button (x is the tool), 'f' the close button, 'e' Esc.
struct TAcao {
    char tipo;
    int x = 0;
    int y = 0;
};

// Uses only the core's public calls and keeps nothing itself. Tool, grid and pending points stay
// in the core, so a second call continues where the first one stopped.
void Executa(TNucleoDesenhista& n, const std::vector<TAcao>& acoes)
{
    for (const TAcao& a : acoes) {
        switch (a.tipo) {
        case 'c':
            n.Pressiona(bdEsquerdo, a.x, a.y);
            n.Solta(bdEsquerdo, a.x, a.y);
            break;
        case 'p': n.Pressiona(bdEsquerdo, a.x, a.y); break;
        case 'm': n.MoveMouse(a.x, a.y); break;
        case 's': n.Solta(bdEsquerdo, a.x, a.y); break;
        case 'd':
            n.Pressiona(bdDireito, a.x, a.y);
            n.Solta(bdDireito, a.x, a.y);
            break;
        case 't':
            // The text tool has its own entry point because the choice can be refused: a drawing
            // holds one text region at most.
            if (a.x == TNucleoDesenhista::FerramentaTexto)
                n.EscolheFerramentaTexto();
            else
                n.EscolheFerramenta(a.x);
            break;
        case 'f': n.FechaPoligono(); break;
        // Esc has no call of its own; it is the same as choosing the arrow tool.
        case 'e': n.EscolheFerramenta(TNucleoDesenhista::FerramentaSeta); break;
        }
    }
}

// The drawing as text: each element's class and its vertices in percent, in drawing order (a curve:
// start, end, control 1, control 2; a seed holds its vertex twice).
std::string Descreve(const TListaElementos& d)
{
    std::string s;
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        TElementoPoligono* e = d.Elemento(i);
        s += e->NomeClasse().toStdString();
        for (int k = 0; k < e->QuantidadeVertices(); ++k) {
            const TVertice* v = e->VerticeNoIndice(k);
            // QString::number keeps six significant digits and drops trailing zeros, so expected
            // strings can say "7.5" or "50" without depending on the last bits of the stored
            // value.
            s += " " + QString::number(double(v->X)).toStdString() + "," + QString::number(double(v->Y)).toStdString();
        }
        s += ";";
    }
    return s;
}

// Short names for the case tables. The arrow tool has none and appears there as 0.
constexpr int Reta = TNucleoDesenhista::FerramentaReta;
constexpr int Elipse = TNucleoDesenhista::FerramentaElipse;
constexpr int Retangulo = TNucleoDesenhista::FerramentaRetangulo;
constexpr int Curva = TNucleoDesenhista::FerramentaCurva;
constexpr int Texto = TNucleoDesenhista::FerramentaTexto;
constexpr int Semente = TNucleoDesenhista::FerramentaPreenchimento;

struct TCasoSequencia {
    const char* nome;
    bool grade;
    std::vector<TAcao> acoes;
    std::string desenho;   // Descreve after the actions
    // A shared vertex counts once: the closed triangle prints six line ends but holds 3 vertices.
    // A seed prints its vertex twice and counts 1.
    int vertices;          // vertex count
    int ferramenta;        // the tool at the end
    // In the cases below, 0 goes with a drawing tool still in hand, 2 with the arrow tool and no
    // button down, and 3 with the left button held on empty space.
    int estado;            // the state at the end
};

class SequenciasMouse : public ::testing::TestWithParam<TCasoSequencia> {};

TEST_P(SequenciasMouse, CriamOsElementos)
{
    const TCasoSequencia& c = GetParam();
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    // Must come before the actions, because a point is snapped as it is placed and not when the
    // drawing is read.
    n.DefineUsaGrid(c.grade);
    Executa(n, c.acoes);
    EXPECT_EQ(Descreve(n.Desenho()), c.desenho);
    EXPECT_EQ(n.Desenho().QuantidadeVertices(), c.vertices);
    EXPECT_EQ(n.Ferramenta(), c.ferramenta);
    EXPECT_EQ(n.Estado(), c.estado);
}

// Pixels halve into percent, so 100,10 becomes 50,5. With the grid on, points go to the nearest
// multiple of 15 pixels: 22,8 becomes 15,15, or 7.5,7.5, while a seed stays at 11,4. A curve is
// clicked as start, control 1, control 2, end, but lists its end second. The line tool stays in
// hand and starts each segment at the previous end; the other shapes return to the arrow when
// done. Changing tools drops pending points, so the clicks at 100,100 and 110,110 add nothing.
INSTANTIATE_TEST_SUITE_P(Nucleo, SequenciasMouse,
    ::testing::Values(
        TCasoSequencia{"TrianguloFechado", false,
            {{'t', Reta}, {'c', 10, 10}, {'c', 100, 10}, {'c', 100, 100}, {'f'}},
            "TLinha 5,5 50,5;TLinha 50,5 50,50;TLinha 50,50 5,5;", 3, 0, 2},
        TCasoSequencia{"RetaArrastadaComoDoisCliques", false,
            {{'t', Reta}, {'p', 10, 10}, {'m', 40, 40}, {'s', 60, 80}},
            "TLinha 5,5 30,40;", 2, Reta, 0},
        TCasoSequencia{"EscMantemOsSegmentos", false,
            {{'t', Reta}, {'c', 10, 10}, {'c', 100, 10}, {'c', 100, 100}, {'e'}, {'c', 150, 150}},
            "TLinha 5,5 50,5;TLinha 50,5 50,50;", 3, 0, 2},
        TCasoSequencia{"RetaAncoraNaGrade", true,
            {{'t', Reta}, {'c', 22, 8}, {'c', 58, 62}},
            "TLinha 7.5,7.5 30,30;", 2, Reta, 0},
        TCasoSequencia{"RetanguloArrastado", false,
            {{'t', Retangulo}, {'p', 20, 20}, {'m', 50, 40}, {'s', 80, 60}},
            "TRetangulo 10,10 40,30;", 2, 0, 2},
        TCasoSequencia{"RetanguloEmDoisCliques", false,
            {{'t', Retangulo}, {'c', 20, 20}, {'c', 80, 60}},
            "TRetangulo 10,10 40,30;", 2, 0, 2},
        TCasoSequencia{"ElipseSegundoCliqueNoPrimeiroPontoIgnorado", false,
            {{'t', Elipse}, {'c', 20, 20}, {'c', 20, 20}},
            "", 0, Elipse, 0},
        TCasoSequencia{"ElipseDepoisDoCliqueIgnorado", false,
            {{'t', Elipse}, {'c', 20, 20}, {'c', 20, 20}, {'c', 60, 100}},
            "TElipse 10,10 30,50;", 2, 0, 2},
        TCasoSequencia{"CurvaEmQuatroCliques", false,
            {{'t', Curva}, {'c', 10, 10}, {'c', 40, 10}, {'c', 80, 40}, {'m', 90, 90}, {'c', 100, 100}},
            "TCurva 5,5 50,50 20,5 40,20;", 4, 0, 2},
        TCasoSequencia{"RegiaoDeTexto", false,
            {{'t', Texto}, {'c', 20, 20}, {'c', 120, 100}},
            "TRegiaoTexto 10,10 60,50;", 2, 0, 2},
        TCasoSequencia{"SementeNaoVaiParaAGrade", true,
            {{'t', Semente}, {'c', 22, 8}},
            "TPreenchimento 11,4 11,4;", 1, 0, 2},
        TCasoSequencia{"RetaQueViraCurvaNaoUsaPontosAntigos", false,
            {{'t', Curva}, {'c', 10, 10}, {'c', 20, 20}, {'c', 30, 30}, {'c', 40, 40},
             {'t', Reta}, {'c', 100, 100}, {'t', Curva}, {'c', 110, 110}},
            "TCurva 5,5 20,20 10,10 15,15;", 4, Curva, 0},
        TCasoSequencia{"CliqueNoVazioVoltaAoOcioso", false,
            {{'p', 50, 50}},
            "", 0, 0, 3},
        TCasoSequencia{"CliqueNoVazioSoltoFicaOcioso", false,
            {{'c', 50, 50}},
            "", 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.nome); });

struct TCasoMovimento {
    const char* nome;
    std::vector<TAcao> desenho; // builds the drawing (grid off)
    bool grade;                 // grid for the move
    // Only x and y are read here. The test makes the press, move and release calls itself, so the
    // action letters have no effect.
    TAcao de, para;             // press, then move and release
    std::string esperado;
};

class Movimentos : public ::testing::TestWithParam<TCasoMovimento> {};

TEST_P(Movimentos, ArrastarMoveOsVertices)
{
    const TCasoMovimento& c = GetParam();
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, c.desenho);
    // With a drawing tool in hand the press would place a point instead of picking something up.
    n.EscolheFerramenta(0);
    // Switched only now, so the shape keeps its exact corners and the grid acts on the move alone.
    n.DefineUsaGrid(c.grade);
    n.Pressiona(bdEsquerdo, c.de.x, c.de.y);
    // Stops here if nothing was picked up, since the checks after the move would then say nothing
    // about dragging.
    ASSERT_EQ(n.Estado(), TNucleoDesenhista::EstadoMovendo);
    n.MoveMouse(c.para.x, c.para.y);
    n.Solta(bdEsquerdo, c.para.x, c.para.y);
    EXPECT_EQ(n.Estado(), TNucleoDesenhista::EstadoOcioso);
    EXPECT_EQ(n.ObjetoSelecionado(), nullptr);
    EXPECT_EQ(Descreve(n.Desenho()), c.esperado);
    // Vertices and elements carry separate marks, and the release has to clear both kinds.
    for (int i = 0; i < n.Desenho().QuantidadeVertices(); ++i)
        EXPECT_FALSE(n.Desenho().Vertice(i)->Arrastando);
    for (int i = 0; i < n.Desenho().QuantidadeElementos(); ++i)
        EXPECT_FALSE(n.Desenho().Elemento(i)->Arrastando);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, Movimentos,
    ::testing::Values(
        TCasoMovimento{"VerticeCompartilhadoMoveAsDuasRetas",
            {{'t', Reta}, {'c', 20, 20}, {'c', 100, 100}, {'c', 180, 20}, {'e'}}, false,
            {'p', 102, 98}, {'m', 122, 108}, "TLinha 10,10 60,55;TLinha 60,55 90,10;"},
        TCasoMovimento{"RetanguloMoveOsDoisCantos",
            {{'t', Retangulo}, {'c', 20, 20}, {'c', 100, 100}}, false,
            {'p', 60, 60}, {'m', 80, 70}, "TRetangulo 20,15 60,55;"},
        TCasoMovimento{"NaGradeMoveEmPassosInteiros",
            {{'t', Retangulo}, {'c', 20, 20}, {'c', 100, 100}}, true,
            {'p', 60, 60}, {'m', 68, 61}, "TRetangulo 17.5,10 57.5,50;"},
        TCasoMovimento{"CurvaMoveOsQuatroVertices",
            {{'t', Curva}, {'c', 20, 20}, {'c', 60, 20}, {'c', 60, 60}, {'c', 100, 100}}, false,
            {'p', 40, 40}, {'m', 50, 30}, "TCurva 15,5 55,45 35,5 35,25;"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A rectangle finished by releasing a drag leaves Consumido set. The next press only clears that
// flag, even on a corner that could be picked up.
TEST(Nucleo, RetanguloArrastadoEngoleOProximoClique)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Retangulo}, {'p', 20, 20}, {'m', 50, 40}, {'s', 80, 60}});
    EXPECT_TRUE(n.Consumido());
    n.Pressiona(bdEsquerdo, 20, 20); // on a corner: swallowed, so nothing is picked up
    EXPECT_FALSE(n.Consumido());
    EXPECT_EQ(n.Estado(), TNucleoDesenhista::EstadoOcioso);
    EXPECT_EQ(n.ObjetoSelecionado(), nullptr);
}

// The counterpart of the test above: after two separate clicks the flag is clear, so the same
// press at 20,20 picks the corner up at once.
TEST(Nucleo, RetanguloEmDoisCliquesNaoEngoleOProximo)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Retangulo}, {'c', 20, 20}, {'c', 80, 60}});
    EXPECT_FALSE(n.Consumido());
    n.Pressiona(bdEsquerdo, 20, 20);
    EXPECT_EQ(n.Estado(), TNucleoDesenhista::EstadoMovendo);
}

// How many pixels of rows y0..y1 - 1, columns x0..x1 - 1, are not white.
int Marcados(const QImage& tela, int y0, int y1, int x0, int x1)
{
    // The tests that count pixels turn the grid off first, so an empty canvas counts zero.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += tela.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    return n;
}

struct TCasoBanda {
    const char* nome;
    int ferramenta;
};

class BandaElastica : public ::testing::TestWithParam<TCasoBanda> {};

// The rubber band follows the pointer and leaves nothing behind where it was.
TEST_P(BandaElastica, ApagaAAnterior)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    n.EscolheFerramenta(GetParam().ferramenta);
    // One click fixes the first point. The band then follows plain moves with no button held.
    n.Pressiona(bdEsquerdo, 10, 100);
    n.Solta(bdEsquerdo, 10, 100);
    n.MoveMouse(190, 120);
    // The band from 10,100 to 190,120 crosses this block whichever tool draws it: the line slopes
    // through it, and a box has its bottom edge near row 120.
    EXPECT_GT(Marcados(n.Tela(), 101, 126, 30, 170), 0);
    n.MoveMouse(100, 180);
    // The second band ends at column 100, so a mark in columns 120 to 169 could only be left over
    // from the first.
    EXPECT_EQ(Marcados(n.Tela(), 101, 126, 120, 170), 0);
    EXPECT_GT(Marcados(n.Tela(), 101, 200, 0, 110), 0);
    // Esc wipes the band that was left.
    n.EscolheFerramenta(TNucleoDesenhista::FerramentaSeta);
    EXPECT_EQ(Marcados(n.Tela(), 0, 200, 0, 200), 0);
}

INSTANTIATE_TEST_SUITE_P(Nucleo, BandaElastica,
    ::testing::Values(TCasoBanda{"Reta", Reta}, TCasoBanda{"Retangulo", Retangulo}, TCasoBanda{"Elipse", Elipse},
        TCasoBanda{"Texto", Texto}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Nucleo, ArrastarNaoDeixaRastro)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Retangulo}, {'c', 20, 20}, {'c', 60, 60}});
    // Grabs the 20 to 60 pixel square by its middle. Ten moves of 10,8 then carry it by 100,80, to
    // 120,100 through 160,140.
    n.Pressiona(bdEsquerdo, 40, 40);
    for (int passo = 1; passo <= 10; ++passo)
        n.MoveMouse(40 + 10 * passo, 40 + 8 * passo);
    // The feedback is at the new place, once: drawing it again at each step erased the one before.
    EXPECT_GT(Marcados(n.Tela(), 100, 101, 100, 200), 0);
    // At the fifth step the top edge lay on row 60 from column 70 to 110, so this row would show
    // it if a step were not erased. The original square ends at column 60, outside the count.
    EXPECT_EQ(Marcados(n.Tela(), 60, 61, 70, 200), 0);
    n.Solta(bdEsquerdo, 140, 120);
    // QImage copies share pixels until one side is painted, so this keeps the picture as the drag
    // left it. A full redraw must then give the same pixels.
    QImage arrastado = n.Tela();
    n.Redesenha();
    EXPECT_EQ(arrastado, n.Tela());
}

TEST(Nucleo, SoUmaRegiaoDeTexto)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    // The last action asks for the text tool again while a region exists. The core answers with
    // one message and falls back to the arrow.
    Executa(n, {{'t', Texto}, {'c', 20, 20}, {'c', 120, 100}, {'t', Texto}});
    EXPECT_EQ(n.Ferramenta(), TNucleoDesenhista::FerramentaSeta);
    ASSERT_EQ(servicos.mensagens.size(), 1);
    EXPECT_EQ(servicos.mensagens[0], TextosDesenhista::SoUmTexto);
}

TEST(Nucleo, MenuExcluiTodaASelecao)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    // Two lines one above the other: a click inside both bounding boxes selects both.
    Executa(n, {{'t', Reta}, {'c', 20, 20}, {'c', 100, 100}, {'e'}, {'t', Reta}, {'c', 30, 80}, {'c', 100, 30}, {'e'},
                   {'t', Retangulo}, {'c', 150, 150}, {'c', 190, 190}});
    // 60,52 is inside the box 20 to 100 by 20 to 100 of the first line and the box 30 to 100 by 30
    // to 80 of the second, but outside the rectangle's.
    n.Pressiona(bdDireito, 60, 52);
    n.Solta(bdDireito, 60, 52);
    ASSERT_EQ(servicos.menus.size(), 1u);
    EXPECT_EQ(servicos.menus[0], TPoint(60, 52));
    // The right click ends idle yet keeps its selection, because the menu command that follows
    // works on it.
    EXPECT_EQ(n.Estado(), TNucleoDesenhista::EstadoOcioso);
    ASSERT_NE(n.ObjetoSelecionado(), nullptr);
    n.ExcluiSelecionados();
    EXPECT_EQ(Descreve(n.Desenho()), "TRetangulo 75,75 95,95;");
    // The four line vertices must go with their lines. The two left are the rectangle's corners.
    EXPECT_EQ(n.Desenho().QuantidadeVertices(), 2);
    EXPECT_EQ(n.ObjetoSelecionado(), nullptr);
}

// The first element listed is drawn first and so lies behind the others. The click at 150,150 is
// beyond the rectangle, which ends at 100, so it selects the ellipse alone.
TEST(Nucleo, OrdemDeDesenho)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Retangulo}, {'c', 20, 20}, {'c', 100, 100}, {'t', Elipse}, {'c', 40, 40}, {'c', 180, 180}});
    Executa(n, {{'d', 150, 150}});
    n.EnviaParaTras();
    EXPECT_EQ(Descreve(n.Desenho()), "TElipse 20,20 90,90;TRetangulo 10,10 50,50;");
    Executa(n, {{'d', 150, 150}});
    n.TrazParaFrente();
    EXPECT_EQ(Descreve(n.Desenho()), "TRetangulo 10,10 50,50;TElipse 20,20 90,90;");
}

// The item given to the dialog and the items marked as dragged while it is open, by class.
struct TCasoPropriedades {
    const char* nome;
    std::vector<TAcao> desenho;
    TPoint clique;
    const char* classeEditada; // "TVertice" or the element's class
    // How many vertices carry the mark while the dialog is open.
    int marcados;
};

class Propriedades : public ::testing::TestWithParam<TCasoPropriedades> {};

TEST_P(Propriedades, MarcaEDesmarcaOsVertices)
{
    const TCasoPropriedades& c = GetParam();
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, c.desenho);
    n.EscolheFerramenta(0);
    n.Pressiona(bdDireito, c.clique.x(), c.clique.y());
    n.Solta(bdDireito, c.clique.x(), c.clique.y());
    // Stays -1 if the dialog hook never runs, which no expected count matches.
    int marcadosNoDialogo = -1;
    std::string classe;
    // Called from inside Propriedades, so n is read halfway through its own operation. The marks
    // are counted before anything is changed.
    servicos.aoEditar = [&](TElementoDesenho& item) {
        marcadosNoDialogo = 0;
        for (int i = 0; i < n.Desenho().QuantidadeVertices(); ++i)
            marcadosNoDialogo += n.Desenho().Vertice(i)->Arrastando ? 1 : 0;
        if (auto* e = dynamic_cast<TElementoPoligono*>(&item))
            classe = e->NomeClasse().toStdString();
        else if (auto* v = dynamic_cast<TVertice*>(&item)) {
            classe = "TVertice";
            // Changes the vertex as the dialog would and reports it to the core, so the marks must
            // also be cleared after an edit made while they were set.
            v->X = 77;
            n.AlteraVertice(*v);
        }
    };
    n.Propriedades();
    EXPECT_EQ(classe, c.classeEditada);
    EXPECT_EQ(marcadosNoDialogo, c.marcados);
    for (int i = 0; i < n.Desenho().QuantidadeVertices(); ++i)
        EXPECT_FALSE(n.Desenho().Vertice(i)->Arrastando);
}

// A click one pixel from an end, 21,19 against 20,20, picks the vertex rather than its line. 60,50
// is off the diagonal but inside the line's box, so it picks the line and marks both ends. A curve
// marks its control points too, which makes 4. A seed is reached through its only vertex, so the
// dialog gets a TVertice.
INSTANTIATE_TEST_SUITE_P(Nucleo, Propriedades,
    ::testing::Values(
        TCasoPropriedades{"Vertice", {{'t', Reta}, {'c', 20, 20}, {'c', 100, 100}, {'e'}}, {21, 19}, "TVertice", 1},
        TCasoPropriedades{"Reta", {{'t', Reta}, {'c', 20, 20}, {'c', 100, 100}, {'e'}}, {60, 50}, "TLinha", 2},
        TCasoPropriedades{"Retangulo", {{'t', Retangulo}, {'c', 20, 20}, {'c', 100, 100}}, {60, 50}, "TRetangulo", 2},
        TCasoPropriedades{"Curva", {{'t', Curva}, {'c', 20, 20}, {'c', 60, 20}, {'c', 60, 60}, {'c', 100, 100}},
            {40, 40}, "TCurva", 4},
        TCasoPropriedades{"SementePeloVertice", {{'t', Semente}, {'c', 100, 100}}, {101, 101}, "TVertice", 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Nucleo, LimpaDuranteMovimentoNaoUsaOItemLiberado)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    Executa(n, {{'t', Retangulo}, {'c', 30, 30}, {'c', 90, 90}});
    n.Pressiona(bdEsquerdo, 60, 60);
    ASSERT_EQ(n.Estado(), TNucleoDesenhista::EstadoMovendo);
    // Clearing frees the rectangle while the drag still refers to it. The core has to leave the
    // moving state here, or the move and release below would touch a freed item.
    n.Limpa();
    n.MoveMouse(80, 80);
    n.Solta(bdEsquerdo, 80, 80);
    EXPECT_EQ(n.Desenho().QuantidadeElementos(), 0);
    EXPECT_NE(n.Estado(), TNucleoDesenhista::EstadoMovendo);
}

TEST(Nucleo, EscDuranteMovimentoTiraAMarca)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    Executa(n, {{'t', Retangulo}, {'c', 30, 30}, {'c', 90, 90}});
    n.Pressiona(bdEsquerdo, 60, 60);
    // Esc in the middle of a drag, with no release: the mark and the selection must both go, or
    // the item would stay marked as dragged.
    n.EscolheFerramenta(TNucleoDesenhista::FerramentaSeta);
    EXPECT_FALSE(n.Desenho().Elemento(0)->Arrastando);
    EXPECT_EQ(n.ObjetoSelecionado(), nullptr);
}

TEST(Nucleo, CaixaNuncaMenorQueUmPixel)
{
    TServicosFalsos servicos;
    // Zero and negative sizes are raised to 1, which also keeps the conversion from pixels to
    // percent from dividing by zero.
    TNucleoDesenhista n(servicos, 0, -5);
    EXPECT_EQ(n.Largura(), 1);
    EXPECT_EQ(n.Altura(), 1);
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Retangulo}, {'c', 0, 0}, {'c', 3, 2}});
    // In a box one pixel wide each pixel is 100 percent, so 3,2 becomes 300,200. Points outside
    // the box are kept and not clipped.
    EXPECT_EQ(Descreve(n.Desenho()), "TRetangulo 0,0 300,200;");
    // Resizing has the same lower limit as construction, and the canvas follows it.
    n.DefineTamanho(0, 0);
    EXPECT_EQ(n.Tela().size(), QSize(1, 1));
}

TEST(Nucleo, GradeIgnoraNiveisForaDaFaixa)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineNivelGrid(1);
    // A level out of range is dropped without a message and the current 15 stays.
    EXPECT_EQ(n.Desenho().GetNivelGrid(), 15);
    n.DefineNivelGrid(10);
    EXPECT_EQ(n.Desenho().GetNivelGrid(), 10);
    // Rounds to the nearest multiple of 10 with halves going up: 5 becomes 10 and 14 becomes 10.
    EXPECT_EQ(n.Desenho().AjustaAGrade(TPoint(5, 14)), TPoint(10, 10));
}

struct TCasoTamanho {
    int atual, limite;
    bool cresce;
    int esperado;
};

class TamanhoDesenho : public ::testing::TestWithParam<TCasoTamanho> {};

TEST_P(TamanhoDesenho, CresceEDiminuiEmPassosDe15)
{
    const TCasoTamanho& c = GetParam();
    EXPECT_EQ(TamanhoDesenhoAposClique(c.atual, c.limite, c.cresce), c.esperado);
}

// A click changes the size by 15. Growth stops 2 short of the limit: 290 would reach 305 and is
// held at 298, and 298 stays. Shrinking stops at 1, so 10 gives 1 and not -5.
INSTANTIATE_TEST_SUITE_P(Nucleo, TamanhoDesenho,
    ::testing::Values(TCasoTamanho{100, 300, true, 115}, TCasoTamanho{290, 300, true, 298},
        TCasoTamanho{298, 300, true, 298}, TCasoTamanho{100, 300, false, 85}, TCasoTamanho{10, 300, false, 1},
        TCasoTamanho{1, 300, false, 1}));

// ---------------------------------------------------------------------------------------------------
// Files

class ArquivosDesenhista : public TPastaTeste {};

// Puts all six element classes in the drawing, the lines as a closed triangle, so a save and load
// goes through each of them. Each shape picks its tool again because finishing one returns to the
// arrow. The grid is left off in the core passed in.
void DesenhoCompleto(TNucleoDesenhista& n)
{
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Reta}, {'c', 20, 20}, {'c', 100, 20}, {'c', 100, 100}, {'f'}, {'t', Curva}, {'c', 20, 20},
                   {'c', 60, 150}, {'c', 150, 150}, {'c', 180, 60}, {'t', Retangulo}, {'c', 120, 120},
                   {'c', 160, 170}, {'t', Elipse}, {'c', 5, 120}, {'c', 50, 190}, {'t', Texto}, {'c', 40, 30},
                   {'c', 90, 90}, {'t', Semente}, {'c', 70, 40}});
}

// The same bytes a save writes, taken in memory. Comparing them is stricter than Descreve, which
// leaves out the drawing's name, for one.
QByteArray Bytes(const TListaElementos& d)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buf);
    d.SalvaArquivo(g);
    return bytes;
}

TEST_F(ArquivosDesenhista, GravarECarregarDaOMesmoDesenho)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    DesenhoCompleto(n);
    n.Desenho().SetNome(QStringLiteral("nuvem"));
    // Given without an extension on purpose: the save has to add it, and the file is read back
    // below as nuvem.bap.
    servicos.arquivo = Caminho(QStringLiteral("nuvem"));
    ASSERT_TRUE(n.Grava());
    // value(0) gives an empty string when the list is empty, so a missing message fails the
    // comparison instead of reading out of bounds.
    EXPECT_EQ(servicos.mensagens.value(0), TextosDesenhista::ArquivoGerado);
    const QByteArray gravado = LeArquivoTeste(Caminho(QStringLiteral("nuvem.bap")));
    ASSERT_FALSE(gravado.isEmpty());

    TServicosFalsos servicos2;
    TNucleoDesenhista outro(servicos2, 200, 200);
    servicos2.arquivo = Caminho(QStringLiteral("nuvem.bap"));
    ASSERT_TRUE(outro.Carrega());
    EXPECT_EQ(servicos2.mensagens.value(0), TextosDesenhista::ArquivoCarregado);
    EXPECT_EQ(Descreve(outro.Desenho()), Descreve(n.Desenho()));
    EXPECT_EQ(outro.Desenho().GetNome(), QStringLiteral("nuvem"));
    EXPECT_EQ(Bytes(outro.Desenho()), gravado);
    servicos2.arquivo = Caminho(QStringLiteral("de novo.bap"));
    ASSERT_TRUE(outro.Grava());
    // Saving under another file name gives the same bytes, so the load lost nothing and the name
    // stored inside is the drawing's own, not the file's.
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("de novo.bap"))), gravado);
}

TEST(Nucleo, NomeDoArquivoGanhaAExtensao)
{
    // Only a final ".bap" counts, in upper or lower case, and it is kept as typed. Another
    // extension stays and gets ".bap" after it, and a dot in a folder name is not taken for an
    // extension.
    const std::vector<std::pair<QString, QString>> casos = {
        {"nuvem", "nuvem.bap"}, {"nuvem.BAP", "nuvem.BAP"}, {"nuvem.Bap", "nuvem.Bap"},
        {"nuvem.txt", "nuvem.txt.bap"}, {"/tmp/a.b/nuvem", "/tmp/a.b/nuvem.bap"}};
    for (const auto& [nome, esperado] : casos)
        EXPECT_EQ(TNucleoDesenhista::NomeComExtensao(nome), esperado) << nome.toStdString();
}

TEST_F(ArquivosDesenhista, ArquivoCortadoNaoMudaODesenho)
{
    TServicosFalsos servicos;
    TNucleoDesenhista fonte(servicos, 200, 200);
    DesenhoCompleto(fonte);
    const QByteArray inteiro = Bytes(fonte.Desenho());

    TNucleoDesenhista n(servicos, 200, 200);
    n.DefineUsaGrid(false);
    Executa(n, {{'t', Retangulo}, {'c', 30, 30}, {'c', 90, 90}});
    n.Desenho().SetNome(QStringLiteral("meu"));
    // The reference for the whole loop: after each failed load the drawing must still serialize to
    // exactly these bytes.
    const QByteArray antes = Bytes(n.Desenho());
    const QString caminho = Caminho(QStringLiteral("cortado.bap"));
    // Every length short of the whole file; a cut right after an element's class name is a complete
    // drawing by the file's rules and loads.
    for (int tamanho = 0; tamanho < inteiro.size(); ++tamanho) {
        ASSERT_TRUE(GravaArquivoTeste(caminho, inteiro.left(tamanho)));
        // One service object serves all the lengths, so the lists are emptied before each load to
        // count only its own messages.
        servicos.erros.clear();
        servicos.mensagens.clear();
        servicos.arquivo = caminho;
        if (n.Carrega()) {
            EXPECT_TRUE(servicos.erros.isEmpty());
            // Put the author's drawing back for the next length.
            ASSERT_TRUE(GravaArquivoTeste(caminho, antes));
            ASSERT_TRUE(n.Carrega());
            continue;
        }
        // A failed load reports once and gives no success message. The length is printed to show
        // which cut broke the rule.
        ASSERT_EQ(servicos.erros.size(), 1) << tamanho;
        EXPECT_TRUE(servicos.mensagens.isEmpty()) << tamanho;
        // Parts read before the cut must not reach the drawing, so a load has to replace it only
        // after the whole file has been read.
        EXPECT_EQ(Bytes(n.Desenho()), antes) << tamanho;
    }
}

TEST_F(ArquivosDesenhista, ErrosDeArquivoSaoMostrados)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    Executa(n, {{'t', Retangulo}, {'c', 30, 30}, {'c', 90, 90}});
    const QByteArray antes = Bytes(n.Desenho());

    // A class name that is not one of the six.
    QByteArray ruim;
    {
        QBuffer buf(&ruim);
        buf.open(QIODevice::WriteOnly);
        TGravadorArquivo g(buf);
        // Written field by field because a drawing made through the core could not contain this
        // class name.
        g.GravaString(255, QString());
        g.GravaInt32(0);
        g.GravaString(255, QStringLiteral("TTriangulo"));
        g.GravaString(255, QStringLiteral("FIM_DESENHOS"));
    }
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("ruim.bap")), ruim));
    // Takes the path directly with no dialog, so arquivo can stay empty in this test.
    EXPECT_FALSE(n.CarregaArquivo(Caminho(QStringLiteral("ruim.bap"))));
    EXPECT_EQ(servicos.erros.value(0), Textos::ErroLerArquivo);
    EXPECT_FALSE(n.CarregaArquivo(Caminho(QStringLiteral("nao existe.bap"))));
    EXPECT_FALSE(n.GravaArquivo(Caminho(QStringLiteral("sem pasta/x.bap"))));
    // One error for each failure: the unknown class, the absent file and the absent folder.
    EXPECT_EQ(servicos.erros.size(), 3);
    EXPECT_TRUE(servicos.mensagens.isEmpty());
    EXPECT_EQ(Bytes(n.Desenho()), antes);
    // The save does not create the missing folder, and nothing is left at the path.
    EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("sem pasta/x.bap"))));
}

TEST(Nucleo, DialogoCanceladoNaoGrava)
{
    TServicosFalsos servicos;
    TNucleoDesenhista n(servicos, 200, 200);
    // With arquivo empty both dialogs answer false. Cancelling returns false like a failure but is
    // silent, so callers cannot take false to mean an error was shown.
    EXPECT_FALSE(n.Grava());
    EXPECT_FALSE(n.Carrega());
    EXPECT_TRUE(servicos.mensagens.isEmpty());
    EXPECT_TRUE(servicos.erros.isEmpty());
}

} // namespace
