/*
 * Holds the table of glyph pictures and turns an entry into a finished image. Cria pairs each
 * name, size and state count with a function that draws the first state; DefinicoesGlifos builds
 * this table once and hands it out. DesenhaGlifo fills an image with the key colour, runs that
 * function in the leftmost cell and makes the disabled and pressed cells from a copy of the
 * result. Coordinates are pixels within one cell, and later shapes cover earlier ones, so the
 * order of the drawing calls matters.
 */
#include "DesenhoGlifos.h"
#include "PincelGlifo.h"

namespace {

const QColor Verde(20, 140, 40);
const QColor Vermelho(205, 30, 30);
const QColor Azul(35, 85, 190);
const QColor AzulCeu(150, 200, 245);
const QColor Amarelo(250, 205, 40);
const QColor Cinza(120, 120, 120);
const QColor CinzaClaro(200, 200, 200);
const QColor Madeira(150, 90, 40);
const QColor Marinho(20, 40, 110);
// As a border it leaves a Retangulo without outline, while Elipse and Poligono then use their fill
// colour for the outline.
const QColor Transparente(Qt::transparent);

using P = TPincelGlifo;

void Visto(P& p, int x, int y, int t, QColor cor, int largura)
{
    // A check mark whose angle sits at (x + t/2, y + t).
    p.Linha(x, y + t / 2, x + t / 2, y + t, cor, largura);
    // The long stroke rises t/4 above y: with y = 5 and t = 8 it runs from row 13 up to row 3, so
    // callers must leave room there.
    p.Linha(x + t / 2, y + t, x + t + t / 2, y - t / 4, cor, largura);
}

void Imagem(P& p, int x, int y, int w, int h)
{
    // Sky, sun and hills are painted back to front. The hills scale with w and h and stand on row
    // y + h - 2, which leaves the black border below them visible; the sun stays 4 pixels wide at
    // any size.
    p.Retangulo(x, y, w, h, AzulCeu, Qt::black);
    p.Elipse(x + w - 6, y + 2, 4, 4, Amarelo, Transparente);
    p.Poligono(QPolygon({QPoint(x + 1, y + h - 2), QPoint(x + w / 3, y + h / 3), QPoint(x + w * 2 / 3, y + h - 2)}),
        Verde, Verde.darker(130));
    p.Poligono(QPolygon({QPoint(x + w / 2, y + h - 2), QPoint(x + w * 3 / 4 - 1, y + h / 2), QPoint(x + w - 2, y + h - 2)}),
        Verde.lighter(130), Verde);
}

void Linhas(P& p, int x, int y, int largura, int passo, int n, QColor cor, int alinhamento)
{
    // Text lines, every second one shorter, aligned left (0), centred (1) or right (2).
    for (int i = 0; i < n; ++i) {
        // With largura 14 the short lines are 9 wide, and centred they start (14 - 9) / 2 = 2
        // pixels further in.
        const int w = (i % 2) ? largura * 2 / 3 : largura;
        const int xi = alinhamento == 0 ? x : alinhamento == 1 ? x + (largura - w) / 2 : x + largura - w;
        // Each line is 2 pixels high, so passo must be at least 3 to leave a gap between lines.
        p.Preenche(xi, y + i * passo, w, 2, cor);
    }
}

void Lixeira(P& p, int x, int y, QColor corpo)
{
    // Handle, lid and body have a fixed size that ends at x + 12 and y + 13; only the body colour
    // is chosen by the caller.
    p.Retangulo(x + 5, y, 4, 2, Transparente, Qt::black);
    p.Retangulo(x + 1, y + 2, 12, 2, CinzaClaro, Qt::black);
    p.Poligono(QPolygon({QPoint(x + 2, y + 4), QPoint(x + 11, y + 4), QPoint(x + 10, y + 13), QPoint(x + 3, y + 13)}), corpo,
        Qt::black);
    // The three ribs stand at x + 4, x + 6 and x + 8, inside the narrow lower end of the body, and
    // take their shade from its colour.
    for (int i = 0; i < 3; ++i)
        p.Linha(x + 5 + i * 2 - 1, y + 6, x + 5 + i * 2 - 1, y + 11, corpo.darker(160));
}

void Seta(P& p, int x1, int x2, int y, QColor cor)
{
    // A thick arrow to the right, its point at x2.
    p.Preenche(x1, y - 1, x2 - x1 - 3, 3, cor);
    // The head is 8 high and 4 deep, so its base lies at x2 - 4, the last column of the shaft, and
    // no gap opens between them.
    p.TrianguloDireita(x2, y, 8, cor);
}

void Alinhamento(P& p, int vertical)
{
    p.Retangulo(2, 2, 20, 20, Qt::white, Cinza);
    // Three lines in steps of 3 fill 8 rows. Starting at 13 they end at row 20, just inside the
    // frame, whose bottom edge is row 21.
    const int y = vertical == 0 ? 5 : vertical == 1 ? 9 : 13;
    Linhas(p, 5, y, 14, 3, 3, Qt::black, 1);
}

void PaginaComA(P& p, int x, int y, int w, int h)
{
    p.Folha(x, y, w, h);
    p.Texto(x, y, w, h, QStringLiteral("A"), 14, Azul);
}

std::vector<TDefinicaoGlifo> Cria()
{
    std::vector<TDefinicaoGlifo> d;
    // The width given here is that of the whole picture with all its states: 32 with two states
    // means a cell of 16. Only this helper refers to d; the drawing functions capture nothing and
    // so can outlive Cria.
    auto glifo = [&d](const char* nome, int w, int h, int estados, std::function<void(P&, int, int)> f) {
        d.push_back({nome, w, h, estados, std::move(f)});
    };
    glifo("ImOk", 19, 19, 1, [](P& p, int, int) { Visto(p, 3, 5, 8, Verde, 3); });
    glifo("ImCancela", 19, 19, 1, [](P& p, int, int) { p.Xis(9, 9, 5, Vermelho, 3); });
    glifo("ImExcluir", 19, 19, 1, [](P& p, int, int) {
        p.Elipse(1, 1, 17, 17, Vermelho, Vermelho.darker(150));
        p.Menos(9, 9, 4, Qt::white, 3);
    });
    glifo("ImAdicionar", 19, 19, 1, [](P& p, int, int) {
        p.Elipse(1, 1, 17, 17, Verde, Verde.darker(150));
        p.Mais(9, 9, 4, Qt::white, 3);
    });
    glifo("ImLupa", 20, 19, 1, [](P& p, int, int) { p.Lupa(2, 1, 11); });
    glifo("ImProprietario", 32, 32, 1, [](P& p, int, int) {
        // The ellipse reaches down to row 40, but the picture ends at row 31, so just its upper
        // part shows, as shoulders.
        p.Elipse(5, 17, 22, 24, Azul, Marinho);
        p.Elipse(10, 3, 12, 13, QColor(240, 195, 150), QColor(120, 80, 50));
        p.Preenche(10, 3, 12, 3, QColor(90, 60, 30));
    });
    glifo("ImSair", 32, 32, 1, [](P& p, int, int) {
        p.Retangulo(4, 2, 16, 28, Madeira, Madeira.darker(160));
        p.Retangulo(7, 5, 10, 9, Madeira.lighter(120), Madeira.darker(160));
        p.Retangulo(7, 16, 10, 10, Madeira.lighter(120), Madeira.darker(160));
        p.Elipse(16, 15, 3, 3, Amarelo, Transparente);
        // Painted last, since the arrow starts on the door, whose right edge is column 19, and
        // points out of it.
        Seta(p, 14, 30, 16, Verde);
    });
    glifo("ImLixo", 16, 16, 1, [](P& p, int, int) { Lixeira(p, 1, 1, CinzaClaro); });
    glifo("ImLogoAplicativo", 182, 98, 1, [](P& p, int, int) {
        p.Balao(4, 2, 70, 64, Amarelo);
        p.Texto(4, 4, 70, 42, QStringLiteral("HQ"), 26, Vermelho);
        // Each frame is filled by a picture set 4 pixels inside it, here 44 - 2 * 4 = 36; move or
        // resize the two together.
        p.Retangulo(80, 8, 44, 44, Qt::white, Qt::black);
        p.Retangulo(84, 12, 36, 36, AzulCeu, Qt::black);
        p.Retangulo(128, 8, 48, 44, Qt::white, Qt::black);
        Imagem(p, 132, 12, 40, 36);
        p.Texto(0, 66, 182, 30, QStringLiteral("Vinhetarium"), 23, Marinho);
    });
    glifo("ImMiniLupa", 16, 16, 1, [](P& p, int, int) { p.Lupa(1, 1, 9); });
    glifo("ImLixoXP", 16, 16, 1, [](P& p, int, int) { Lixeira(p, 1, 1, QColor(120, 170, 230)); });
    glifo("ImEdita", 32, 16, 2, [](P& p, int, int) {
        // The thick yellow stroke comes first, so that the two thin black lines remain visible as
        // its edges.
        p.Linha(5, 10, 11, 4, Amarelo.darker(115), 4);
        p.Linha(4, 9, 10, 3, Qt::black);
        p.Linha(6, 11, 12, 5, Qt::black);
        p.Poligono(QPolygon({QPoint(2, 14), QPoint(3, 10), QPoint(6, 13)}), QColor(240, 200, 150), Qt::black);
        p.Preenche(11, 2, 3, 3, QColor(230, 120, 140));
    });
    glifo("ImFecha", 32, 16, 2, [](P& p, int, int) { p.Xis(8, 8, 4, Vermelho, 2); });
    glifo("ImPrimeiraPagina", 32, 16, 2, [](P& p, int, int) {
        p.Preenche(3, 3, 2, 10, Azul);
        // The tip at column 5 touches the bar in columns 3 and 4, and the second triangle starts
        // at column 9, overlapping the base of the first.
        p.TrianguloEsquerda(5, 8, 10, Azul);
        p.TrianguloEsquerda(9, 8, 10, Azul);
    });
    glifo("ImProximaPagina", 32, 16, 2, [](P& p, int, int) { p.TrianguloDireita(11, 8, 10, Azul); });
    glifo("ImPaginaAnterior", 32, 16, 2, [](P& p, int, int) { p.TrianguloEsquerda(5, 8, 10, Azul); });
    glifo("ImUltimaPagina", 32, 16, 2, [](P& p, int, int) {
        p.TrianguloDireita(7, 8, 10, Azul);
        p.TrianguloDireita(11, 8, 10, Azul);
        // Painted after the triangles, so the bar covers the tip that reaches into column 11.
        p.Preenche(11, 3, 2, 10, Azul);
    });
    glifo("ImImpressora", 16, 16, 1, [](P& p, int, int) {
        p.Retangulo(4, 1, 8, 6, Qt::white, Qt::black);
        p.Retangulo(1, 6, 14, 6, CinzaClaro, Qt::black);
        p.Ponto(12, 8, Verde);
        p.Retangulo(4, 10, 8, 5, Qt::white, Qt::black);
        p.Linha(6, 12, 9, 12, Cinza);
    });
    glifo("ImLimpaSelecao", 24, 19, 1, [](P& p, int, int) {
        // Steps of two give a dotted frame. The points stop at column 14; the loop below adds
        // column 16 and with it the right corners.
        for (int i = 2; i < 16; i += 2) {
            p.Ponto(i, 2, Qt::black);
            p.Ponto(i, 14, Qt::black);
        }
        for (int i = 2; i < 15; i += 2) {
            p.Ponto(2, i, Qt::black);
            p.Ponto(16, i, Qt::black);
        }
        p.Xis(18, 13, 3, Vermelho, 2);
    });
    glifo("ImSelecionaTodos", 22, 20, 1, [](P& p, int, int) {
        for (int i = 1; i < 21; i += 2) {
            p.Ponto(i, 1, Qt::black);
            p.Ponto(i, 18, Qt::black);
        }
        for (int i = 1; i < 19; i += 2) {
            p.Ponto(1, i, Qt::black);
            p.Ponto(20, i, Qt::black);
        }
        p.Retangulo(4, 4, 7, 6, AzulCeu, Qt::black);
        p.Elipse(11, 9, 8, 7, Amarelo, Qt::black);
    });
    glifo("ImBalao", 24, 24, 1, [](P& p, int, int) { p.Balao(1, 2, 22, 21); });
    glifo("ImQuadrinhoFerramenta", 24, 24, 1, [](P& p, int, int) {
        p.Retangulo(2, 2, 20, 20, Qt::white, Qt::black);
        // One pixel inside the first rectangle, which makes the black outline two pixels thick.
        p.Retangulo(3, 3, 18, 18, Qt::white, Qt::black);
        Imagem(p, 5, 5, 14, 14);
    });
    glifo("ImTextoFerramenta", 24, 24, 1, [](P& p, int, int) {
        p.Texto(0, 0, 24, 24, QStringLiteral("A"), 20, Qt::black, true, false, false, QStringLiteral("DejaVu Serif"));
    });
    glifo("ImImagemFerramenta", 24, 24, 1, [](P& p, int, int) { Imagem(p, 2, 4, 20, 16); });
    glifo("ImBalaoFerramenta", 24, 24, 1, [](P& p, int, int) {
        p.Balao(1, 2, 22, 21);
        Linhas(p, 6, 6, 12, 3, 3, Cinza, 1);
    });
    glifo("ImSeta", 24, 24, 1, [](P& p, int, int) {
        p.Poligono(QPolygon({QPoint(7, 2), QPoint(7, 19), QPoint(11, 15), QPoint(14, 21), QPoint(16, 20), QPoint(13, 14),
                       QPoint(18, 14)}),
            Qt::white, Qt::black);
    });
    glifo("ImIrParaPagina", 24, 24, 1, [](P& p, int, int) {
        p.Folha(2, 2, 14, 19);
        // The arrow begins on the sheet, which ends at column 15, and points beyond it, so it has
        // to come after the sheet.
        Seta(p, 9, 22, 14, Verde);
    });
    glifo("ImNovaHQ", 24, 24, 1, [](P& p, int, int) {
        p.Livro(2, 5, 16, 18, Azul);
        p.Mais(18, 5, 4, Verde, 3);
    });
    glifo("ImNovaPagina", 24, 24, 1, [](P& p, int, int) {
        p.Folha(3, 3, 14, 19);
        p.Mais(18, 5, 4, Verde, 3);
    });
    glifo("ImAbrirHQ", 24, 24, 1, [](P& p, int, int) {
        p.Pasta(1, 5, 20, 15);
        // The slanted front covers the lower part of the folder and sticks out to column 23, past
        // its edge at column 20, which makes the folder look open.
        p.Poligono(QPolygon({QPoint(4, 10), QPoint(23, 10), QPoint(19, 19), QPoint(1, 19)}), Amarelo.lighter(115),
            QColor(120, 90, 20));
    });
    glifo("ImPropriedadesPagina", 24, 24, 1, [](P& p, int, int) {
        p.Folha(3, 2, 16, 20);
        Linhas(p, 6, 8, 9, 3, 4, Cinza, 0);
        Visto(p, 14, 14, 5, Verde, 2);
    });
    glifo("ImVisualizarHQ", 24, 24, 1, [](P& p, int, int) {
        p.Poligono(QPolygon({QPoint(1, 6), QPoint(11, 8), QPoint(11, 20), QPoint(1, 18)}), Qt::white, Qt::black);
        p.Poligono(QPolygon({QPoint(12, 8), QPoint(22, 6), QPoint(22, 18), QPoint(12, 20)}), Qt::white, Qt::black);
        Linhas(p, 3, 10, 6, 3, 3, Cinza, 0);
        p.Retangulo(14, 10, 6, 6, AzulCeu, Cinza);
    });
    glifo("ImSalvar", 24, 24, 1, [](P& p, int, int) {
        p.Retangulo(3, 3, 18, 18, Azul, Marinho);
        p.Retangulo(6, 3, 12, 8, Qt::white, Marinho);
        p.Linha(8, 5, 15, 5, CinzaClaro);
        p.Linha(8, 7, 15, 7, CinzaClaro);
        p.Retangulo(7, 14, 10, 7, CinzaClaro, Marinho);
        p.Preenche(13, 15, 2, 5, Marinho);
    });
    glifo("ImRemover", 24, 24, 1, [](P& p, int, int) {
        p.Folha(3, 2, 14, 19);
        p.Xis(17, 16, 4, Vermelho, 3);
    });
    glifo("ImNegrito", 24, 24, 1, [](P& p, int, int) { p.Texto(0, 0, 24, 24, QStringLiteral("N"), 18, Qt::black); });
    glifo("ImSublinhado", 24, 24, 1,
        [](P& p, int, int) { p.Texto(0, 0, 24, 24, QStringLiteral("S"), 18, Qt::black, false, false, true); });
    glifo("ImItalico", 24, 24, 1, [](P& p, int, int) {
        p.Texto(0, 0, 24, 24, QStringLiteral("I"), 18, Qt::black, true, true, false, QStringLiteral("DejaVu Serif"));
    });
    glifo("ImAlinharEsquerda", 24, 24, 1, [](P& p, int, int) { Linhas(p, 3, 5, 18, 4, 4, Qt::black, 0); });
    glifo("ImAlinharDireita", 24, 24, 1, [](P& p, int, int) { Linhas(p, 3, 5, 18, 4, 4, Qt::black, 2); });
    glifo("ImCentralizar", 24, 24, 1, [](P& p, int, int) { Linhas(p, 3, 5, 18, 4, 4, Qt::black, 1); });
    // Rows 16 to 19 stay free: the font-colour glyph draws the current colour there.
    glifo("ImCorFonte", 24, 24, 1, [](P& p, int, int) { p.Texto(0, 0, 24, 16, QStringLiteral("A"), 15, Qt::black); });
    glifo("ImNovaPasta", 32, 16, 2, [](P& p, int, int) {
        p.Pasta(1, 4, 13, 11);
        p.Mais(12, 4, 3, Verde, 2);
    });
    glifo("imAdicionarNovasImagens", 22, 18, 1, [](P& p, int, int) {
        Imagem(p, 1, 4, 15, 12);
        p.Mais(17, 5, 4, Verde, 3);
    });
    glifo("btImagem", 17, 16, 1, [](P& p, int, int) { Imagem(p, 1, 2, 15, 12); });
    glifo("ImLimpar", 18, 16, 1, [](P& p, int, int) {
        // The three faces share corners such as (9, 10) and (16, 3); moving one of these points
        // means moving it in each face that uses it.
        p.Poligono(QPolygon({QPoint(2, 10), QPoint(9, 3), QPoint(16, 3), QPoint(9, 10)}), QColor(240, 130, 150), Qt::black);
        p.Poligono(QPolygon({QPoint(2, 10), QPoint(9, 10), QPoint(9, 13), QPoint(2, 13)}), Qt::white, Qt::black);
        p.Poligono(QPolygon({QPoint(9, 10), QPoint(16, 3), QPoint(16, 6), QPoint(9, 13)}), QColor(200, 90, 110), Qt::black);
    });
    glifo("ImbtPagina", 18, 17, 1, [](P& p, int, int) {
        p.Folha(3, 1, 12, 15);
        Linhas(p, 5, 6, 7, 3, 3, Cinza, 0);
    });
    glifo("ImPropriedadesHQ", 24, 24, 1, [](P& p, int, int) {
        p.Livro(2, 3, 16, 19, Vermelho.darker(120));
        p.Elipse(13, 11, 10, 10, Azul, Marinho);
        // Dot and stem share columns 17 and 18, with row 15 left free between them, and read as a
        // white "i" on the disc.
        p.Preenche(17, 13, 2, 2, Qt::white);
        p.Preenche(17, 16, 2, 4, Qt::white);
    });
    // The only entry with three states: 48 pixels make three cells of 16, the last one for the
    // pressed picture.
    glifo("ImFecha2", 48, 16, 3, [](P& p, int, int) {
        p.Elipse(1, 1, 14, 14, Vermelho, Vermelho.darker(150));
        p.Xis(8, 8, 3, Qt::white, 2);
    });
    glifo("ImMaisZoom", 16, 16, 1, [](P& p, int, int) {
        // The lens covers columns and rows 1 to 10, and the sign drawn at (6, 6) with radius 2
        // stays within 4 to 8, clear of the rim.
        p.Lupa(1, 1, 10, Qt::white);
        p.Mais(6, 6, 2, Azul, 1);
    });
    glifo("ImMenosZoom", 16, 16, 1, [](P& p, int, int) {
        p.Lupa(1, 1, 10, Qt::white);
        p.Menos(6, 6, 2, Azul, 1);
    });
    glifo("ImCalculadora", 32, 16, 2, [](P& p, int, int) {
        p.Retangulo(2, 0, 12, 16, CinzaClaro, Qt::black);
        p.Retangulo(4, 2, 8, 4, QColor(190, 230, 190), Qt::black);
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < 3; ++c)
                p.Preenche(4 + c * 3, 8 + l * 2 + l / 2, 2, 1, Qt::black);
    });
    glifo("ImAlinharAcima", 24, 24, 1, [](P& p, int, int) { Alinhamento(p, 0); });
    glifo("ImAlinharCentroVertical", 24, 24, 1, [](P& p, int, int) { Alinhamento(p, 1); });
    glifo("ImAlinharAbaixo", 24, 24, 1, [](P& p, int, int) { Alinhamento(p, 2); });
    glifo("ImPaisagem", 32, 32, 1, [](P& p, int, int) { PaginaComA(p, 2, 7, 28, 19); });
    glifo("ImRetrato", 32, 32, 1, [](P& p, int, int) { PaginaComA(p, 7, 2, 19, 28); });
    glifo("ImLeiaute", 24, 24, 1, [](P& p, int, int) {
        p.Retangulo(3, 1, 18, 22, Qt::white, Qt::black);
        p.Retangulo(5, 3, 14, 8, AzulCeu, Qt::black);
        p.Retangulo(5, 12, 6, 9, AzulCeu, Qt::black);
        p.Retangulo(12, 12, 7, 9, AzulCeu, Qt::black);
    });
    return d;
}

} // namespace

const std::vector<TDefinicaoGlifo>& DefinicoesGlifos()
{
    // Built at the first call and not changed afterwards, so references to its entries stay valid
    // while the program runs.
    static const std::vector<TDefinicaoGlifo> definicoes = Cria();
    return definicoes;
}

QImage DesenhaGlifo(const TDefinicaoGlifo& def)
{
    // The format has no alpha channel; a pixel that still holds CorChaveGlifo counts as
    // background.
    QImage imagem(def.largura, def.altura, QImage::Format_RGB32);
    imagem.fill(CorChaveGlifo);
    // Integer division: estados must be at least 1 and should divide largura evenly, as in 48 / 3
    // = 16.
    const int w = def.largura / def.estados;
    {
        // The inner block destroys this painter before the image is copied and painted again, as
        // an image takes one active painter at a time.
        TPincelGlifo pincel(imagem);
        // Keeps a shape that overruns its cell out of the cells of the other states.
        pincel.Painter().setClipRect(0, 0, w, def.altura);
        def.desenha(pincel, w, def.altura);
    }
    // A separate copy, so it can be drawn back into the image it came from; both other states
    // start from it.
    const QImage normal = imagem.copy(0, 0, w, def.altura);
    if (def.estados >= 2) {
        QPainter p(&imagem);
        p.drawImage(w, 0, normal);
        // Ended explicitly, because AcinzentaGlifo writes to the pixels directly.
        p.end();
        AcinzentaGlifo(imagem, QRect(w, 0, w, def.altura));
    }
    if (def.estados >= 3) {
        // Pressed: the normal picture one pixel down and right.
        QPainter p(&imagem);
        p.fillRect(2 * w, 0, w, def.altura, QColor::fromRgb(CorChaveGlifo));
        // The source gives up its last column and row, so the shifted copy ends at the cell
        // border: with w = 16, 15 x 15 pixels go to (33, 1).
        p.drawImage(2 * w + 1, 1, normal, 0, 0, w - 1, def.altura - 1);
    }
    return imagem;
}
