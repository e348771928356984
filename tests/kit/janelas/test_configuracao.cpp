/*
 * Checks that a window's position and state survive being written to an ini file and read back,
 * and that bad numbers in the file cannot leave it out of reach. The Configuracao tests use real
 * windows: one saves into the section Form_ plus its object name, and a new window of the same
 * name loads from there. The PosicaoTela tests give the underlying functions invented screen
 * lists, so their results do not depend on the machine. The look is a global setting, so
 * TLookTeste must be in place before a window is created and is undone after each case.
 */
#include "JanelasTeste.h"
#include "kit/janelas/PosicaoTela.h"
#include "kit/janelas/TVinhetariumFormPrincipal.h"
#include "platform/IniFile.h"
#include "support/ArquivosTeste.h"
#include "support/ServicosJanelaFalsos.h"
#include <functional>
#include <limits>
#include <memory>

namespace {

// The object name selects the ini section, Form_frmTeste, so every window made here reads and
// writes the same one.
std::unique_ptr<TVinhetariumFormPrincipal> NovaJanela()
{
    auto j = std::make_unique<TVinhetariumFormPrincipal>();
    j->setObjectName(QStringLiteral("frmTeste"));
    j->Inicializa();
    return j;
}

QRect Limites(const QWidget& w)
{
    // pos() and size() return what move() and resize() were given. geometry() would start below a
    // title bar drawn by the platform and could differ from them.
    return QRect(w.pos(), w.size());
}

QRect AreaTrabalho()
{
    // value(0) gives an empty rectangle when there is no screen, where indexing would be an
    // invalid access.
    return AreasDasTelas().value(0);
}

class Configuracao : public TPastaTeste {
protected:
    // As a member of the fixture it exists before the test body creates a window and outlives the
    // windows made there.
    TServicosJanelaFalsos servicos;
};

// One round trip: a window is prepared and saved, a new one of the same name loads the section.
struct TCasoIda {
    const char* nome;
    int tipo;
    std::function<void(TVinhetariumFormPrincipal&)> prepara;
    std::function<void(TIniFile&)> alteraArquivo; // after saving, before loading (may be empty)
    // Receives the file as it was loaded, changes included, and the second window, so one case can
    // check both what was written and what was restored.
    std::function<void(const TIniFile&, const TVinhetariumFormPrincipal&)> confere;
};

TEST_F(Configuracao, IdaEVoltaPelaSecaoDaJanela)
{
    const QRect normal(30, 40, 300, 200);
    auto posiciona = [normal](TVinhetariumFormPrincipal& j) {
        j.move(normal.topLeft());
        j.resize(normal.size());
    };
    // The default of -999 makes a missing key fail the comparison; a default of 0 would pass for a
    // real state or position.
    auto chave = [](const TIniFile& ini, const char* k) { return ini.ReadInteger("Form_frmTeste", k, -999); };
    const std::vector<TCasoIda> casos = {
        {"normal", 0, posiciona, {},
            [&](const TIniFile& ini, const TVinhetariumFormPrincipal& j) {
                EXPECT_EQ(chave(ini, "Left"), 30);
                EXPECT_EQ(chave(ini, "Top"), 40);
                EXPECT_EQ(chave(ini, "Width"), 300);
                EXPECT_EQ(chave(ini, "Height"), 200);
                EXPECT_EQ(chave(ini, "WindowState"), 0);
                // The program's own state is numbered differently in the file: 1 in the file loads
                // as 0, 0 loads as 1, and 2, maximized, is the same in both.
                EXPECT_EQ(chave(ini, "VinhetariumWindowState"), 1);
                EXPECT_EQ(Limites(j), normal);
                EXPECT_EQ(j.GetEstadoJanela(), 0);
                EXPECT_FALSE(j.Maximizada());
            }},
        {"maximizada pelo programa", 0,
            [&](TVinhetariumFormPrincipal& j) {
                posiciona(j);
                j.Maximiza();
            },
            {},
            [&](const TIniFile& ini, const TVinhetariumFormPrincipal& j) {
                EXPECT_EQ(chave(ini, "VinhetariumWindowState"), 2);
                EXPECT_EQ(chave(ini, "LeftAnt"), 30);
                EXPECT_EQ(chave(ini, "TopAnt"), 40);
                EXPECT_EQ(chave(ini, "WidthAnt"), 300);
                EXPECT_EQ(chave(ini, "HeightAnt"), 200);
                // Maximiza resizes the window itself, so for the platform it is still a normal
                // window and WindowState stays 0. The bounds to return to go into the keys ending
                // in Ant.
                EXPECT_EQ(chave(ini, "WindowState"), 0);
                EXPECT_EQ(j.GetEstadoJanela(), 2);
                EXPECT_EQ(Limites(j), AreaTrabalho());
                EXPECT_EQ(j.LimitesGuardadosRet(), normal);
            }},
        {"recolhida", 0,
            [&](TVinhetariumFormPrincipal& j) {
                posiciona(j);
                j.RecolheAreaCliente();
            },
            {},
            [&](const TIniFile& ini, const TVinhetariumFormPrincipal& j) {
                // It comes back open at the height it had before rolling up.
                EXPECT_EQ(chave(ini, "Height"), 200);
                EXPECT_EQ(Limites(j), normal);
                EXPECT_TRUE(j.IsClientAreaOpen());
            }},
        {"aparencia da plataforma", 1, posiciona, {},
            [&](const TIniFile&, const TVinhetariumFormPrincipal& j) {
                EXPECT_EQ(Limites(j), normal);
                EXPECT_FALSE(j.TituloVisivel());
            }},
        {"aparencia da plataforma maximizada", 1,
            [&](TVinhetariumFormPrincipal& j) {
                posiciona(j);
                j.Maximiza();
            },
            {},
            [&](const TIniFile&, const TVinhetariumFormPrincipal& j) {
                EXPECT_EQ(j.GetEstadoJanela(), 2);
                EXPECT_EQ(j.LimitesGuardadosRet(), normal);
            }},
        {"fora de todas as telas", 0, posiciona,
            [](TIniFile& ini) {
                ini.WriteInteger("Form_frmTeste", "Left", 5000);
                ini.WriteInteger("Form_frmTeste", "Top", -4000);
            },
            [&](const TIniFile&, const TVinhetariumFormPrincipal& j) {
                EXPECT_TRUE(AreaTrabalho().contains(Limites(j))) << j.x() << "," << j.y();
                // Only the position is corrected; a size that fits on the screen is kept.
                EXPECT_EQ(j.size(), normal.size());
            }},
        {"maximizada com limites fora das telas", 0,
            [&](TVinhetariumFormPrincipal& j) {
                posiciona(j);
                j.Maximiza();
            },
            [](TIniFile& ini) { ini.WriteInteger("Form_frmTeste", "LeftAnt", -9000); },
            [&](const TIniFile&, const TVinhetariumFormPrincipal& j) {
                // The damaged value concerns the bounds to restore to, not those on show. If they
                // were left at -9000, the window would vanish only later, on being restored.
                EXPECT_TRUE(AreaTrabalho().contains(j.LimitesGuardadosRet()));
            }},
    };
    for (const TCasoIda& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TLookTeste look(caso.tipo);
        // One file per case, so no key written by an earlier case can be read by this one.
        TIniFile ini(Caminho(QString::fromLatin1(caso.nome) + ".ini"));
        {
            // The first window is destroyed at the end of this block, before the second is
            // created, so the settings can reach the second only through the file.
            auto a = NovaJanela();
            caso.prepara(*a);
            a->SalvaConfiguracao(ini);
        }
        if (caso.alteraArquivo)
            caso.alteraArquivo(ini);
        auto b = NovaJanela();
        // Moved away from the expected place first, so that the right position can only have come
        // from the file.
        b->move(7, 8);
        b->CarregaConfiguracao(ini);
        caso.confere(ini, *b);
        // Restoring after a load puts back the bounds from before the maximize.
        if (b->GetEstadoJanela() == 2 && caso.alteraArquivo == nullptr) {
            b->Restaura();
            EXPECT_EQ(Limites(*b), normal);
        }
    }
}

TEST_F(Configuracao, SemSecaoAJanelaFicaOndeFoiDesenhada)
{
    TIniFile ini(Caminho("vazio.ini"));
    auto j = NovaJanela();
    j->move(12, 34);
    j->resize(250, 180);
    // For keys that are missing, the window's current bounds serve as the values, so nothing
    // moves.
    j->CarregaConfiguracao(ini);
    EXPECT_EQ(Limites(*j), QRect(12, 34, 250, 180));
    // The missing own state reads the current 0, which is kept as 1 and written back as 0.
    EXPECT_EQ(j->GetEstadoJanela(), 1);
    j->SalvaConfiguracao(ini);
    EXPECT_EQ(ini.ReadInteger("Form_frmTeste", "VinhetariumWindowState", -1), 0);
}

TEST_F(Configuracao, EstadosDaJanelaNaPlataforma)
{
    struct TCaso {
        int estado;
        bool principal;
        bool maximizada;
        bool minimizada;
    };
    const TCaso casos[] = {
        {0, false, false, false},
        {1, false, true, false},
        {2, false, false, true},
        // The main window never comes back minimized.
        {2, true, false, false},
        // Any other value leaves the state as it is.
        {7, false, false, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.estado << " principal " << c.principal);
        TIniFile ini(Caminho("estados.ini"));
        ini.WriteInteger("Form_frmTeste", "WindowState", c.estado);
        // Anything but 2 keeps the program's own maximize out of the way, leaving WindowState
        // alone to decide.
        ini.WriteInteger("Form_frmTeste", "VinhetariumWindowState", 0);
        auto j = NovaJanela();
        // Has to come before the load, which uses it to decide whether a saved minimized state is
        // applied.
        j->DefineJanelaPrincipal(c.principal);
        j->CarregaConfiguracao(ini);
        EXPECT_EQ(j->isMaximized(), c.maximizada);
        EXPECT_EQ(j->isMinimized(), c.minimizada);
        // A separate file shows what the window itself writes; in the one just loaded, the old
        // value could pass for a new one.
        TIniFile saida(Caminho("saida.ini"));
        j->SalvaConfiguracao(saida);
        // A state that was not applied is not written back either: the main window with 2 and the
        // unknown 7 both save 0.
        EXPECT_EQ(saida.ReadInteger("Form_frmTeste", "WindowState", -1), c.minimizada ? 2 : c.maximizada ? 1 : 0);
    }
}

TEST_F(Configuracao, LimitesNormaisSalvosVencemLimitesDeMaximizacaoAnterior)
{
    TIniFile ini(Caminho("normal.ini"));
    ini.WriteInteger("Form_frmTeste", "Left", 30);
    ini.WriteInteger("Form_frmTeste", "Top", 40);
    ini.WriteInteger("Form_frmTeste", "Width", 300);
    ini.WriteInteger("Form_frmTeste", "Height", 200);
    ini.WriteInteger("Form_frmTeste", "LeftAnt", 200);
    ini.WriteInteger("Form_frmTeste", "TopAnt", 10);
    ini.WriteInteger("Form_frmTeste", "WidthAnt", 150);
    ini.WriteInteger("Form_frmTeste", "HeightAnt", 100);
    // 1 is the normal state in the file, so Left to Height apply and the Ant keys, left from an
    // earlier maximize, are ignored.
    ini.WriteInteger("Form_frmTeste", "VinhetariumWindowState", 1);
    auto j = NovaJanela();
    // A maximize earlier in the run left bounds remembered.
    j->Maximiza();
    j->CarregaConfiguracao(ini);
    EXPECT_EQ(Limites(*j), QRect(30, 40, 300, 200));
    EXPECT_EQ(j->GetEstadoJanela(), 0);
    // The load also forgets the bounds remembered by Maximiza above, which belong to a state the
    // window is no longer in.
    EXPECT_FALSE(j->LimitesGuardados());
}

TEST(PosicaoTela, JanelaForaDasTelasVaiParaAMaisProxima)
{
    // Two screens side by side with different heights: the first ends at row 800, the second at
    // 768, so a window can be below one and not the other.
    const QList<QRect> telas = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1024, 768)};
    struct TCaso {
        QRect salva;
        QRect esperada;
    };
    const TCaso casos[] = {
        // Inside a screen, or partly outside but with a grip showing: unchanged.
        {QRect(100, 100, 300, 200), QRect(100, 100, 300, 200)},
        {QRect(1200, 100, 300, 200), QRect(1200, 100, 300, 200)},
        {QRect(-250, -150, 300, 200), QRect(-250, -150, 300, 200)},
        // Right of the second screen (a third monitor was removed).
        {QRect(2400, 100, 300, 200), QRect(2004, 100, 300, 200)},
        // Far above and left of the first.
        {QRect(-5000, -3000, 300, 200), QRect(0, 0, 300, 200)},
        // Below the second screen's bottom only.
        {QRect(1500, 790, 300, 200), QRect(1500, 568, 300, 200)},
        // Larger than the nearest screen: cut to it.
        {QRect(5000, 0, 2000, 1000), QRect(1280, 0, 1024, 768)},
        // Only a sliver shows: not enough to take it by the title.
        {QRect(1270, 790, 300, 200), QRect(980, 600, 300, 200)},
    };
    // A window that is out of reach moves only as far as needed to fit on the nearest screen. For
    // x = 2400 that screen ends at 1280 + 1024 = 2304, so x becomes 2304 - 300 = 2004; for y = 790
    // on the second screen, y becomes 768 - 200 = 568. The last case shows 10 x 10 pixels on the
    // first screen, too little, and moves to 1280 - 300 = 980 and 800 - 200 = 600.
    for (const TCaso& c : casos)
        EXPECT_EQ(PosicionaNaTela(c.salva, telas), c.esperada) << c.salva.x() << "," << c.salva.y();
    // With no screens there is nothing to fit into, so the rectangle comes back unchanged.
    EXPECT_EQ(PosicionaNaTela(QRect(9000, 9000, 10, 10), {}), QRect(9000, 9000, 10, 10));
}

TEST(PosicaoTela, NumerosDoArquivoFicamNumaFaixaSa)
{
    constexpr int maximo = std::numeric_limits<int>::max();
    constexpr int minimo = std::numeric_limits<int>::min();
    const QList<QRect> telas = {QRect(0, 0, 1280, 800)};
    // Only its size is used, in place of an unusable width or height; its position of 10, 20
    // appears in no expected result.
    const QRect padrao(10, 20, 600, 400);
    struct TCaso {
        int x, y, largura, altura;
        QRect esperada;
    };
    const TCaso casos[] = {
        {30, 40, 300, 200, QRect(30, 40, 300, 200)},
        {maximo, maximo, 600, 400, QRect(680, 400, 600, 400)},
        {minimo, minimo, 600, 400, QRect(0, 0, 600, 400)},
        {2147483000, 100, 600, 400, QRect(680, 100, 600, 400)},
        {100, 2147483000, maximo, maximo, QRect(0, 0, 1280, 800)},
        {100, 100, 40000, 40000, QRect(100, 100, 1280, 800)},
        // Sizes no user made: the window's own.
        {100, 100, 0, 0, QRect(100, 100, 600, 400)},
        {100, 100, -5, 300, QRect(100, 100, 600, 300)},
        {100, 100, minimo, minimo, QRect(100, 100, 600, 400)},
        {100, 100, 300, 5, QRect(100, 100, 300, 400)},
    };
    // Numbers are limited before the window is placed, because adding a width to the largest int
    // would overflow, which is undefined. For x at the maximum and a width of 600 the result is
    // 1280 - 600 = 680. Width and height are judged separately: 300 x 5 keeps its 300 and takes
    // only the height, 400, from the default.
    for (const TCaso& c : casos)
        EXPECT_EQ(RetanguloSalvo(c.x, c.y, c.largura, c.altura, padrao, telas), c.esperada)
            << c.x << "," << c.y << " " << c.largura << "x" << c.altura;
    // Without screens only the ranges apply.
    EXPECT_EQ(RetanguloSalvo(maximo, minimo, maximo, 0, padrao, {}), QRect(1 << 24, -(1 << 24), 16384, 400));
}

TEST_F(Configuracao, JanelaComNumerosAbsurdosNoArquivoVoltaVisivelEDoTamanhoDaTela)
{
    const struct {
        const char* left;
        const char* width;
    } casos[] = {{"2147483647", "300"}, {"-2147483648", "300"}, {"2147483000", "300"}, {"10", "40000"}, {"10", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.left);
        TIniFile ini(Caminho("absurdo.ini"));
        // Each value goes into the normal and the Ant keys alike, so it is harmless only if both
        // sets are corrected.
        for (const char* k : {"Left", "Top", "LeftAnt", "TopAnt"})
            ini.WriteString("Form_frmTeste", k, QString::fromLatin1(c.left));
        for (const char* k : {"Width", "Height", "WidthAnt", "HeightAnt"})
            ini.WriteString("Form_frmTeste", k, QString::fromLatin1(c.width));
        auto j = NovaJanela();
        // This is the size the window must keep when the file says 0.
        j->resize(250, 180);
        j->CarregaConfiguracao(ini);
        const QRect area = AreaTrabalho();
        const QRect visivel = area & Limites(*j);
        EXPECT_GE(visivel.width(), 40) << j->x() << "," << j->y() << " " << j->width() << "x" << j->height();
        EXPECT_GE(visivel.height(), 20) << j->x() << "," << j->y() << " " << j->width() << "x" << j->height();
        // The overlap alone would also accept a window 40000 wide, so the size is limited by the
        // screen as well.
        EXPECT_LE(j->width(), area.width());
        EXPECT_LE(j->height(), area.height());
        EXPECT_GE(j->width(), 40);
        EXPECT_GE(j->height(), 20);
    }
}

TEST(PosicaoTela, MaximizaNaTelaQueMostraAJanela)
{
    const QList<QRect> telas = {QRect(0, 0, 1280, 770), QRect(1280, 0, 1024, 740)};
    EXPECT_EQ(AreaTrabalhoDaJanela(QRect(1400, 100, 300, 200), telas), telas[1]);
    EXPECT_EQ(AreaTrabalhoDaJanela(QRect(100, 100, 300, 200), telas), telas[0]);
    // Across both: the one showing more of it.
    EXPECT_EQ(AreaTrabalhoDaJanela(QRect(1200, 100, 300, 200), telas), telas[1]);
    // Off every screen: the nearest.
    EXPECT_EQ(AreaTrabalhoDaJanela(QRect(3000, 100, 300, 200), telas), telas[1]);
}

} // namespace
