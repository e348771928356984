#include "FalsosSuperficie.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TEscalaImagem.h"
#include "editor/superficie/TReguaPagina.h"
#include "editor/superficie/TStatusCarga.h"
#include "editor/superficie/TfrmPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/comum/Ocorrencias.h"
#include "platform/ExcecoesPlataforma.h"
#include "support/TComponenteTeste.h"
#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The zoom levels of the zoom bar, as screen pixels per page pixel.
const long double ZoomsDaBarra[]
    = {0.10L, 0.25L, 0.30L, 0.50L, 0.66L, 0.75L, 0.90L, 1.0L, 1.2L, 1.5L, 2.0L, 3.0L, 4.0L, 6.0L};

// A picture in which every pixel differs from the ones beside and below it: a column or a row shown one
// place off changes the colour.
QImage Ruido(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            imagem.setPixel(x, y, qRgb((x * 37) & 255, (y * 59) & 255, (x * 11 + y * 5) & 255));
    return imagem;
}

// The zoomed size the surface gives a page side (half to even, as TVistaPagina does).
int NaTela(int lado, long double zoom)
{
    return std::max(1, int(std::nearbyint((long double)lado * zoom)));
}

// The first pixel where two Format_RGB32 pictures differ, as text; empty when they are alike over `area`
// of the first, which lies at `desvio` in the second.
std::string PrimeiraDiferenca(const QImage& obtida, const QImage& esperada, const QRect& area, QPoint desvio = {})
{
    if (!obtida.rect().contains(area) || !esperada.rect().contains(area.translated(desvio)))
        return "a picture does not hold the area compared";
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(obtida.constScanLine(y)) + area.left();
        const auto* b
            = reinterpret_cast<const QRgb*>(esperada.constScanLine(y + desvio.y())) + area.left() + desvio.x();
        for (int i = 0; i < area.width(); ++i)
            if ((a[i] | 0xFF000000u) != (b[i] | 0xFF000000u)) {
                std::ostringstream s;
                s << "at (" << area.left() + i << ", " << y << "): " << std::hex << a[i] << " instead of " << b[i];
                return s.str();
            }
    }
    return {};
}

// Any part of the stretched picture, wherever it starts, holds the pixels of the old whole-picture
// stretch in that place: a part computed from its own start would drift a column here and there, and a
// fixed-point step carried across a zoomed side of 120,000 pixels would fall behind by a page pixel.
TEST(EscalaImagem, CadaParteIgualAEscalaDaImagemInteira)
{
    // A wide picture shows a part restarted at its own start falling out of step far from the origin;
    // the last two pass 32767 screen pixels at the top zoom, where the old stretch changed its rule.
    const QSize tamanhos[] = {{131, 197}, {400, 600}, {7, 3}, {3000, 4}, {6000, 3}, {2, 5500}};
    for (const QSize t : tamanhos) {
        const QImage origem = Ruido(t.width(), t.height());
        for (const long double zoom : ZoomsDaBarra) {
            const QSize tela(NaTela(t.width(), zoom), NaTela(t.height(), zoom));
            const QImage inteira = origem.scaled(tela, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const TEscalaImagem escala(origem.size(), tela);
            const QRect partes[] = {QRect(QPoint(0, 0), tela),
                QRect(tela.width() / 3, tela.height() / 2, tela.width() - tela.width() / 3, (tela.height() + 1) / 2),
                QRect(tela.width() - 1, tela.height() - 1, 1, 1), QRect(tela.width() / 7, 1, 5, tela.height() - 1)};
            for (const QRect& pedida : partes) {
                const QRect parte = pedida & QRect(QPoint(0, 0), tela);
                if (parte.isEmpty())
                    continue;
                QImage faixa(parte.size() + QSize(3, 2), QImage::Format_RGB32);
                escala.CopiaParte(origem, parte, faixa);
                EXPECT_EQ(PrimeiraDiferenca(faixa, inteira, QRect(QPoint(0, 0), parte.size()), parte.topLeft()), "")
                    << t.width() << " x " << t.height() << " at " << double(zoom) << ", part at " << parte.x() << ", "
                    << parte.y();
            }
        }
    }
}

// A component that counts the renderings of the page that reach it and can fail them the way memory
// running out does.
class TComponenteSonda : public TComponenteTeste {
public:
    std::unique_ptr<TBitmap> ObtemBitmap(bool desenhaFilhos, bool suaviza) override
    {
        ++Renderizacoes;
        if (Falha)
            throw Exception(TextosPlataforma::MemoriaBitmap.arg(30000).arg(4000));
        return TComponenteTeste::ObtemBitmap(desenhaFilhos, suaviza);
    }
    int Renderizacoes = 0;
    bool Falha = false;
};

// Counts the paint events a widget receives.
class TContaPinturas : public QObject {
public:
    explicit TContaPinturas(QWidget* w) { w->installEventFilter(this); }
    int Pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Pinturas;
        return false;
    }
};

// The page window showing a page without margins (no frame drawn over it) whose panel holds a picture
// of noise, and a probe component in a corner.
struct TCenarioZoom : TLivroFalso {
    QTemporaryDir Pasta;
    TGradeAjuste Grade;
    TPadroesFalsos Padroes;
    TDialogosFalsos Dialogos;
    TAvisosFalsos Avisos;
    TPagina& Pagina = *Hq.NovaPagina();
    TQuadrinho* Quadrinho = nullptr;
    TComponenteSonda* Sonda = nullptr;
    TfrmPagina Janela {Grade, Padroes, Dialogos, &Avisos};

    explicit TCenarioZoom(int largura = 331, int altura = 457)
    {
        Pagina.SetLargura(largura);
        Pagina.SetAltura(altura);
        for (auto margem : {&TPagina::SetMargemEsquerda, &TPagina::SetMargemSuperior, &TPagina::SetMargemDireita,
                 &TPagina::SetMargemInferior})
            (Pagina.*margem)(0);
        TBitmap figura;
        figura.DefineImagem(Ruido(largura - 20, altura - 30));
        figura.SaveToFile(Pasta.path() + QStringLiteral("/ruido.bmp"));
        Pagina.SetPastaPadrao(Pasta.path() + QStringLiteral("/"));
        Quadrinho = Pagina.AdicionaQuadrinho();
        Quadrinho->SetEsquerda(5);
        Quadrinho->SetTopo(7);
        Quadrinho->SetLargura(largura - 20);
        Quadrinho->SetAltura(altura - 30);
        Quadrinho->SetImagem(QStringLiteral("ruido.bmp"));
        Sonda = static_cast<TComponenteSonda*>(Pagina.AdicionaFilho(std::make_unique<TComponenteSonda>()));
        Sonda->SetLargura(10);
        Sonda->SetAltura(10);
        Sonda->SetCor(0x00FF00);
        Janela.GetNucleo().DefineEdicao(&Edicao);
        Edicao.AdicionaOuvinte(&Janela);
        Janela.resize(700, 500);
        Janela.show();
        Janela.CarregaPagina(&Pagina);
    }
    ~TCenarioZoom() { Edicao.RemoveOuvinte(&Janela); }

    TAreaEdicao* Area() const { return Janela.GetAreaEdicao(); }
    QScrollBar* Horizontal() const { return Janela.GetRolagem()->horizontalScrollBar(); }
    QScrollBar* Vertical() const { return Janela.GetRolagem()->verticalScrollBar(); }
    // What the screen shows: the scroll area's viewport with the edit area in it, painted.
    QImage Tela() const
    {
        return Janela.GetRolagem()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The old whole-picture stretch of the page's rendering to the zoom.
    QImage ImagemInteiraAntes()
    {
        const TVistaPagina& v = Janela.GetNucleo().GetVista();
        return Area()->GetImagem().scaled(
            v.LarguraNaTela(), v.AlturaNaTela(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    // The part of the viewport the page covers, scrolled as the scroll bars say.
    QRect ParteComPagina()
    {
        const TVistaPagina& v = Janela.GetNucleo().GetVista();
        return QRect(-Horizontal()->value(), -Vertical()->value(), v.LarguraNaTela(), v.AlturaNaTela())
            & Janela.GetRolagem()->viewport()->rect();
    }
};

// The screen shows, at every zoom and scrolled anywhere, the pixels the old stretch of the whole page
// showed there; the scroll bars keep counting edit-area pixels.
TEST(JanelaZoom, TelaMostraOsPixelsDeAntesEmCadaZoomERolagem)
{
    struct Caso {
        long double Zoom;
        int Horizontal, Vertical;
    };
    // Far from the origin on a wide page, a stretch restarted where the exposed part starts falls a
    // screen pixel or more out of step with the whole picture's.
    const struct {
        QSize Pagina;
        std::vector<Caso> Casos;
    } paginas[] = {
        {{331, 457},
            {{0.10L, 0, 0}, {0.25L, 0, 0}, {0.66L, 0, 0}, {0.90L, 0, 0}, {1.0L, 0, 13}, {1.5L, 37, 23},
                {3.0L, 101, 250}, {6.0L, 333, 555}, {6.0L, 100000, 100000}, {4.0L, 17, 1}}},
        {{3000, 150}, {{6.0L, 15011, 300}, {4.0L, 9001, 20}, {1.2L, 2900, 0}, {3.0L, 7777, 0}}},
    };
    for (const auto& p : paginas) {
        TCenarioZoom s(p.Pagina.width(), p.Pagina.height());
        ASSERT_TRUE(ListaOcorrencias().isEmpty()) << ListaOcorrencias().join(' ').toStdString();
        for (const Caso& c : p.Casos) {
            s.Janela.SetZoom(c.Zoom);
            s.Horizontal()->setValue(c.Horizontal);
            s.Vertical()->setValue(c.Vertical);
            const TVistaPagina& v = s.Janela.GetNucleo().GetVista();
            // The range is the zoomed page's, so a scroll value is an edit-area pixel.
            EXPECT_EQ(
                s.Horizontal()->maximum(), std::max(0, v.LarguraNaTela() - s.Janela.GetRolagem()->viewport()->width()));
            EXPECT_EQ(s.Horizontal()->value(), std::min(c.Horizontal, s.Horizontal()->maximum()));
            EXPECT_EQ(s.Vertical()->value(), std::min(c.Vertical, s.Vertical()->maximum()));
            const QRect parte = s.ParteComPagina();
            ASSERT_FALSE(parte.isEmpty());
            EXPECT_EQ(PrimeiraDiferenca(s.Tela(), s.ImagemInteiraAntes(), parte,
                          QPoint(s.Horizontal()->value(), s.Vertical()->value())),
                "")
                << p.Pagina.width() << " x " << p.Pagina.height() << " at " << double(c.Zoom) << " scrolled to "
                << s.Horizontal()->value() << ", " << s.Vertical()->value();
        }
    }
    TCenarioZoom s;
    // A change laid out again (the page's own state) keeps the place the user scrolled to.
    s.Janela.SetZoom(3.0L);
    s.Horizontal()->setValue(120);
    s.Vertical()->setValue(300);
    ASSERT_TRUE(s.Edicao.Altera(s.Pagina, toAlteracao, [&] { s.Pagina.SetCor(0xEEEEEE); }));
    EXPECT_EQ(s.Horizontal()->value(), 120);
    EXPECT_EQ(s.Vertical()->value(), 300);
    EXPECT_EQ(PrimeiraDiferenca(s.Tela(), s.ImagemInteiraAntes(), s.ParteComPagina(), QPoint(120, 300)), "");
}

// Ctrl++ at the top zoom sets the zoom the page already has and refreshes the window: nothing is
// rendered or painted. A zoom that does change the zoom paints the screen and still renders nothing.
TEST(JanelaZoom, ZoomQueNaoMudaNadaNaoRenderizaNemPinta)
{
    TCenarioZoom s;
    TContaPinturas area(s.Area()), acima(s.Janela.GetReguaAcima()), lado(s.Janela.GetReguaLado());
    s.Janela.SetZoom(4.0L);
    s.Janela.Atualiza();
    QApplication::processEvents();
    const int renderizacoes = s.Sonda->Renderizacoes;
    EXPECT_GT(renderizacoes, 0);
    s.Janela.SetZoom(6.0L);
    s.Janela.Atualiza();
    QApplication::processEvents();
    EXPECT_EQ(s.Sonda->Renderizacoes, renderizacoes);
    EXPECT_GT(area.Pinturas, 0);

    area.Pinturas = acima.Pinturas = lado.Pinturas = 0;
    for (int i = 0; i < 3; ++i) {
        s.Janela.SetZoom(6.0L);
        s.Janela.Atualiza();
    }
    QApplication::processEvents();
    EXPECT_EQ(s.Sonda->Renderizacoes, renderizacoes);
    EXPECT_EQ(area.Pinturas, 0);
    EXPECT_EQ(acima.Pinturas + lado.Pinturas, 0);
    // A change of the page still renders it.
    ASSERT_TRUE(s.Edicao.Altera(*s.Sonda, toAlteracao, [&] { s.Sonda->SetCor(0x0000FF); }));
    EXPECT_GT(s.Sonda->Renderizacoes, renderizacoes);
}

// The largest resident memory of the process since the last reset, in bytes; -1 where the system does not
// tell it.
qint64 PicoMemoria()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

bool ZeraPicoMemoria()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// The largest page the program accepts (120 million pixels) at the top zoom: 4.3 billion screen pixels,
// which no picture could hold. The screen shows its visible part, stretched from the page's own picture,
// with the margin frame and a panel where they belong, and the zoom takes memory for the screen only.
TEST(JanelaZoom, PaginaEnormeNoZoomMaximoMostraAParteVisivelSemAmpliarAPagina)
{
    TLivroFalso livro;
    TGradeAjuste grade;
    TPadroesFalsos padroes;
    TDialogosFalsos dialogos;
    TAvisosFalsos avisos;
    TPagina& pagina = *livro.Hq.NovaPagina();
    pagina.SetLargura(20000);
    pagina.SetAltura(6000);
    for (auto margem : {&TPagina::SetMargemEsquerda, &TPagina::SetMargemSuperior, &TPagina::SetMargemDireita,
             &TPagina::SetMargemInferior})
        (pagina.*margem)(100);
    // A red square whose bottom-right corner lies just inside the margins' corner.
    auto* canto = static_cast<TComponenteTeste*>(pagina.AdicionaFilho(std::make_unique<TComponenteTeste>()));
    canto->SetEsquerda(19000);
    canto->SetTopo(4980);
    canto->SetLargura(750);
    canto->SetAltura(800);
    canto->SetCor(0x0000FF);
    TfrmPagina janela(grade, padroes, dialogos, &avisos);
    janela.GetNucleo().DefineEdicao(&livro.Edicao);
    janela.resize(700, 500);
    janela.show();
    janela.CarregaPagina(&pagina);
    ASSERT_TRUE(janela.GetAreaEdicao()->GetRenderizada());
    ASSERT_EQ(janela.GetAreaEdicao()->GetImagem().size(), QSize(20000, 6000));
    QApplication::processEvents();

    const bool medeMemoria = ZeraPicoMemoria();
    const qint64 antes = PicoMemoria();
    janela.SetZoom(6.0L);
    janela.Atualiza();
    // In the page's margins (the client area starts at 100, 100): the square covers edit-area pixels
    // 114600 to 119099 across and 30480 to 35279 down; the margin frame's right line is at 119400, its
    // bottom line at 35400.
    constexpr int X0 = 118950, Y0 = 35100;
    QScrollArea& rolagem = *janela.GetRolagem();
    rolagem.horizontalScrollBar()->setValue(X0);
    rolagem.verticalScrollBar()->setValue(Y0);
    ASSERT_EQ(rolagem.horizontalScrollBar()->value(), X0);
    ASSERT_EQ(rolagem.verticalScrollBar()->value(), Y0);
    const QImage tela = rolagem.viewport()->grab().toImage();
    QApplication::processEvents();
    if (medeMemoria && antes > 0) {
        EXPECT_LT(PicoMemoria() - antes, qint64(64) << 20);
    }
    EXPECT_EQ(janela.GetAreaEdicao()->size(), QSize(120000, 36000));
    EXPECT_EQ(janela.GetAreaEdicao()->GetImagem().size(), QSize(20000, 6000));

    ASSERT_GE(tela.width(), 119402 - X0);
    ASSERT_GE(tela.height(), 35402 - Y0);
    const auto naTela = [&](int x, int y) { return QColor(tela.pixel(x - X0, y - Y0)); };
    EXPECT_EQ(naTela(119000, 35200), QColor(Qt::red));
    EXPECT_EQ(naTela(119099, 35279), QColor(Qt::red));
    EXPECT_EQ(naTela(119100, 35200), QColor(Qt::white));
    EXPECT_EQ(naTela(119000, 35280), QColor(Qt::white));
    EXPECT_EQ(naTela(119400, 35200), QColor(Qt::black));
    EXPECT_EQ(naTela(119401, 35200), QColor(Qt::white));
    EXPECT_EQ(naTela(119300, 35400), QColor(Qt::black));
    EXPECT_EQ(naTela(119300, 35401), QColor(Qt::white));
}

// A page that cannot be rendered (memory runs out) leaves the last picture on the screen, at its zoom,
// and says so in the status bar, the reason in the list it opens; the next rendering that works shows
// the page and clears the indicator. A page never rendered shows nothing, and says so too.
TEST(JanelaZoom, RenderizacaoQueFalhaMantemAUltimaVistaEAvisa)
{
    TCenarioZoom s;
    s.Janela.SetZoom(2.0L);
    s.Janela.Atualiza();
    const QImage antes = s.Tela();
    ASSERT_TRUE(s.Avisos.Mensagem.isEmpty());

    s.Sonda->Falha = true;
    ASSERT_TRUE(s.Edicao.Altera(*s.Quadrinho, toAlteracao, [&] { s.Quadrinho->SetCor(0x0000FF); }));
    EXPECT_TRUE(s.Area()->GetFalhou());
    EXPECT_TRUE(s.Area()->GetRenderizada());
    EXPECT_EQ(s.Avisos.Mensagem, QStringLiteral("[erros] Não foi possível desenhar a página"));
    EXPECT_EQ(TStatusCarga::LinhasErros(ListaOcorrencias()),
        QStringList({QStringLiteral(
            "Não foi possível desenhar a página: Memória insuficiente para um bitmap de 30000 x 4000")}));
    EXPECT_EQ(PrimeiraDiferenca(s.Tela(), antes, s.ParteComPagina()), "");

    // Another zoom stretches the same last picture; the indicator stays.
    s.Janela.SetZoom(3.0L);
    s.Janela.Atualiza();
    EXPECT_EQ(PrimeiraDiferenca(s.Tela(), s.ImagemInteiraAntes(), s.ParteComPagina()), "");
    EXPECT_EQ(s.Avisos.Mensagem, QStringLiteral("[erros] Não foi possível desenhar a página"));
    s.Janela.SetZoom(2.0L);
    EXPECT_EQ(PrimeiraDiferenca(s.Tela(), antes, s.ParteComPagina()), "");

    s.Sonda->Falha = false;
    ASSERT_TRUE(s.Edicao.Altera(*s.Sonda, toAlteracao, [&] { s.Sonda->SetCor(0x00FFFF); }));
    EXPECT_FALSE(s.Area()->GetFalhou());
    EXPECT_TRUE(s.Avisos.Mensagem.isEmpty());
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
    EXPECT_NE(PrimeiraDiferenca(s.Tela(), antes, s.ParteComPagina()), "");

    // Shown anew while failing: no picture to keep, the area stays empty, the status says why.
    s.Sonda->Falha = true;
    s.Janela.DescarregaPagina();
    s.Janela.CarregaPagina(&s.Pagina);
    EXPECT_FALSE(s.Area()->GetRenderizada());
    EXPECT_EQ(s.Avisos.Mensagem, QStringLiteral("[erros] Não foi possível desenhar a página"));
    const QImage vazia = s.Tela();
    EXPECT_EQ(vazia.pixel(10, 10), s.Area()->palette().color(QPalette::Dark).rgb());
}

} // namespace
