/*
 * Drives the tool windows with clicks, keys and setter calls, then checks the result at three
 * places: the widgets themselves, the getters of the window set, and what reached the controller,
 * the fake view or the selected balloon. The tests build their own environment, and those whose
 * commands act on a book open one first. Itens and Botoes turn a window into an ordered list, so
 * the positions used in the tests are layout positions. Where a table runs on one shared
 * environment, a row starts from the state the row before it left, so the order of the rows
 * matters.
 */
#include "AmbienteFerramentas.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/censo/VerificacaoJanela.h"
#include "editor/ferramentas/TBarraCores.h"
#include "editor/ferramentas/TBarraEdicaoControles.h"
#include "editor/ferramentas/TBarraZoom.h"
#include "editor/ferramentas/TfrmEdicaoFontes.h"
#include "model/componentes/TBalao.h"
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QMouseEvent>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QTest>
#include <QToolButton>

namespace {

// The hints of a window's items in order; "|" for a separator, the name of any other control.
QStringList Itens(const TVinhetariumFormFerramenta* janela)
{
    // The button test comes first in the loop, so a tool button is listed by its hint whatever
    // object name it carries.
    QStringList l;
    for (QWidget* item : janela->Itens()) {
        if (auto* b = qobject_cast<QToolButton*>(item))
            l << b->toolTip();
        else if (item->objectName() == QLatin1String("Separador"))
            l << QStringLiteral("|");
        else
            l << item->objectName();
    }
    return l;
}

// Keeps the tool buttons alone, so an index here skips separators and boxes: in the HQ window
// "Imprime HQ Atual" is item 5 but button 4.
QList<QToolButton*> Botoes(const TVinhetariumFormFerramenta* janela)
{
    QList<QToolButton*> l;
    for (QWidget* item : janela->Itens())
        if (auto* b = qobject_cast<QToolButton*>(item))
            l << b;
    return l;
}

// Ends the hints of the panel and balloon buttons, the two that ask for a shape on a right click.
const QString Poligono = QStringLiteral(" [botão direito do mouse seleciona polígono]");

} // namespace

TEST(JanelasFerramenta, NomesTitulosTagsSecoesEItens)
{
    TAmbienteFerramentas a;
    // The colour window repeats "Espessura da Borda" five times because its five width buttons
    // share one action and so one hint.
    const struct {
        TIdFerramenta Id;
        const char* Nome;
        QString Titulo;
        int Tag;
        QString Secao;
        TAcao Exibir;
        QStringList Itens;
    } casos[] = {
        {TIdFerramenta::Componentes, "frmEdicaoControles", "Palheta de Componentes", 3, "Form Componentes",
            TAcao::acExibirPalhetaComponentes,
            {"Cursor", "Quadrinho" + Poligono, "Balão" + Poligono, "Texto", "Imagem", "Aplicar Leiaute na Página Atual"}},
        {TIdFerramenta::HQ, "frmBarraHQ", "HQ", 3, "Form HQ", TAcao::acExibirBarraHQ,
            {"Nova HQ", "Nova Página", "Abrir HQ", "Salvar HQ Atual", "|", "Imprime HQ Atual", "Visualizar HQ",
                "Configurar HQ"}},
        {TIdFerramenta::Navegacao, "frmNavegacaoHistoria", "Navegação", 3, "Form Navegacao",
            TAcao::acExibirNavegacaoHistoria,
            {"Ir Para Página...", "|", "Primeira Página", "Página Anterior", "Próxima Página", "Última Página", "|",
                "Configurar Página Atual", "Redimensionar Página", "|", "Remover Página da HQ"}},
        {TIdFerramenta::Formatacao, "frmEdicaoFontes", "Formatação", 1, "Form Formatacao", TAcao::acExibirFormatacao,
            {"cbNomeFonte", "cbTamanhoFonte", "|", "Negrito", "Itálico", "Sublinhado", "|", "Alinhar à Esquerda",
                "Centralizar", "Alinhar à Direita", "|", "Cor da Fonte"}},
        {TIdFerramenta::Cores, "frmBarraCores", "Cores", 3, "Form Cores", TAcao::acExibirBarraCores,
            {"Cor da Borda", "Cor de Preenchimento", "|", "Espessura da Borda", "Espessura da Borda",
                "Espessura da Borda", "Espessura da Borda", "Espessura da Borda"}},
        {TIdFerramenta::Zoom, "frmBarraZoom", "Zoom", 1, "Form Zoom", TAcao::acExibirBarraZoom,
            {"Aproximar Imagem", "cbZoom", "Afastar Imagem"}},
        {TIdFerramenta::Sair, "frmBarraSair", "Sair", 3, "Form Sair", TAcao::acExibirBarraSair, {"Sair do Vinhetarium"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TVinhetariumFormFerramenta* j = a.Conjunto->Janela(c.Id);
        // Stops the test on a missing window, since the pointer is used from the next line on.
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->objectName(), QLatin1String(c.Nome));
        // A window has two section names that must not be mixed up: its own is "Form_" plus the
        // object name, while the set gives a separate fixed text. For the zoom window they are
        // "Form_frmBarraZoom" and "Form Zoom".
        EXPECT_EQ(j->SecaoIni(), QStringLiteral("Form_") + QLatin1String(c.Nome));
        EXPECT_EQ(j->GetTitulo(), c.Titulo);
        EXPECT_EQ(j->Tag(), c.Tag);
        EXPECT_EQ(j->minimumWidth(), 0);
        EXPECT_EQ(TConjuntoFerramentas::Secao(c.Id), c.Secao);
        EXPECT_EQ(TConjuntoFerramentas::AcaoExibir(c.Id), c.Exibir);
        EXPECT_EQ(Itens(j), c.Itens);
        for (QToolButton* b : Botoes(j)) {
            EXPECT_EQ(b->size(), QSize(24, 24));
            EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();
        }
    }
}

// Clicks the buttons in layout order and watches the counter of the expected action. No book is
// open here, so the controller commands behind the palette and zoom buttons also have to cope with
// having none.
TEST(JanelasFerramenta, BotoesDisparamAsAcoes)
{
    TAmbienteFerramentas a;
    const struct {
        TIdFerramenta Id;
        std::vector<TAcao> Acoes; // the action of each button, in order
    } casos[] = {
        {TIdFerramenta::Componentes, {TAcao::acCursor, TAcao::acQuadrinho, TAcao::acBalao, TAcao::acTexto, TAcao::acImagem, TAcao::acAplicaLeiaute}},
        {TIdFerramenta::HQ, {TAcao::acNovaHQ, TAcao::acNovaPagina, TAcao::acAbrirHQ, TAcao::acSalvar, TAcao::acImprimirHQ,
            TAcao::acVisualizarHQ, TAcao::acConfigurarHQ}},
        {TIdFerramenta::Navegacao, {TAcao::acIrParaPagina, TAcao::acPrimeiraPagina, TAcao::acPaginaAnterior,
            TAcao::acProximaPagina, TAcao::acUltimaPagina, TAcao::acConfiguraPagina, TAcao::acRedimensionaPagina,
            TAcao::acExcluiPagina}},
        {TIdFerramenta::Cores, {TAcao::acCorBorda, TAcao::acCorPreenchimento, TAcao::acEspessuraBorda,
            TAcao::acEspessuraBorda, TAcao::acEspessuraBorda, TAcao::acEspessuraBorda, TAcao::acEspessuraBorda}},
        {TIdFerramenta::Zoom, {TAcao::acMaisZoom, TAcao::acMenosZoom}},
        {TIdFerramenta::Sair, {TAcao::acSair}},
    };
    for (const auto& c : casos) {
        const QList<QToolButton*> botoes = Botoes(a.Conjunto->Janela(c.Id));
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(botoes.size(), qsizetype(c.Acoes.size()));
        for (size_t i = 0; i < c.Acoes.size(); ++i) {
            SCOPED_TRACE(NomeAcao(c.Acoes[i]).toStdString());
            // Compared as a difference, because an action may have several buttons: the fifth
            // width button finds acEspessuraBorda already at 4 and must bring it to 5.
            const int antes = a.Disparos[c.Acoes[i]];
            QTest::mouseClick(botoes[qsizetype(i)], Qt::LeftButton);
            EXPECT_EQ(a.Disparos[c.Acoes[i]], antes + 1);
        }
    }
    // A disabled action disables its button.
    a.Acoes[TAcao::acSalvar]->setEnabled(false);
    // Button 3 is the save button: the three before it are new book, new page and open, and the
    // separator comes after it.
    EXPECT_FALSE(Botoes(a.Conjunto->Janela(TIdFerramenta::HQ))[3]->isEnabled());
}

TEST(JanelasFerramenta, SemAcaoOBotaoFicaDesabilitado)
{
    QWidget pai;
    // Every lookup gives null and DefineControlador is not called, so the windows have to be
    // built, and their handlers run, with neither actions nor controller.
    TConjuntoFerramentas conjunto(nullptr, [](TAcao) { return nullptr; }, &pai);
    for (QToolButton* b : Botoes(conjunto.Janela(TIdFerramenta::HQ)))
        EXPECT_FALSE(b->isEnabled());
    // Without a controller the own handlers do nothing.
    conjunto.Palheta()->InsereComDuploClique();
    conjunto.Zoom()->cbZoom->setEditText(QStringLiteral("200"));
    conjunto.Zoom()->AplicaTexto();
    // The typed percent can still be read from the bar although there was no controller to apply
    // it to.
    EXPECT_EQ(conjunto.Zoom()->GetZoom(), 200);
}

// --- palette ---

namespace {
// Stands in for the shape dialog. The value comes in as the current shape and goes out as the
// chosen one; a cancelled choice returns false and leaves it untouched.
struct TEscolhaFalsa : IEscolhaFormato {
    std::optional<int> Resposta; // nullopt: cancelled
    std::vector<std::pair<bool, int>> Pedidos;
    bool EscolheFormato(bool quadrinho, int& valor) override
    {
        // Recorded before the value is overwritten, so Pedidos holds the shape that was current
        // when the dialog was asked for, not the answer.
        Pedidos.push_back({quadrinho, valor});
        if (!Resposta)
            return false;
        valor = *Resposta;
        return true;
    }
};
} // namespace

TEST(Palheta, ValoresIniciaisEFerramentaPressionada)
{
    TAmbienteFerramentas a;
    TBarraEdicaoControles* p = a.Conjunto->Palheta();
    EXPECT_EQ(a.Conjunto->GetFormatoBalao(), 1);
    EXPECT_EQ(a.Conjunto->GetFormatoQuadrinho(), 0);
    EXPECT_FALSE(p->FInseridoDuploClique);
    EXPECT_TRUE(p->btCursor->isChecked());
    // The cursor is down at the start and stands last here, so its row checks a real change back
    // from the image tool. In every row exactly one of the five buttons may be down.
    const std::pair<TFerramentaSelecionada, QToolButton*> casos[] = {{feBalao, p->btBalao},
        {feQuadrinho, p->btQuadrinho}, {feTexto, p->btTexto}, {feImagem, p->btImagem}, {feCursor, p->btCursor}};
    for (const auto& [ferramenta, botao] : casos) {
        a.Conjunto->PressionaFerramenta(ferramenta);
        for (QToolButton* b : {p->btCursor, p->btBalao, p->btQuadrinho, p->btTexto, p->btImagem})
            EXPECT_EQ(b->isChecked(), b == botao) << int(ferramenta);
    }
}

TEST(Palheta, BotaoDireitoEscolheFormatoOuCancela)
{
    TAmbienteFerramentas a;
    a.NovoLivro();
    TEscolhaFalsa escolha;
    a.Conjunto->DefineEscolhaFormato(&escolha);
    TBarraEdicaoControles* p = a.Conjunto->Palheta();

    // Cancel: nothing changes.
    const qint64 iconeAntes = p->btQuadrinho->icon().cacheKey();
    QTest::mouseClick(p->btQuadrinho, Qt::RightButton);
    ASSERT_EQ(escolha.Pedidos.size(), 1u);
    // The request carries true for a panel and 0, the shape the panel starts with.
    EXPECT_EQ(escolha.Pedidos[0], std::make_pair(true, 0));
    EXPECT_EQ(a.Conjunto->GetFormatoQuadrinho(), 0);
    EXPECT_EQ(p->btQuadrinho->icon().cacheKey(), iconeAntes);
    EXPECT_NE(a.Vista.Ferramenta, std::optional(feQuadrinho));

    // OK: the shape is taken, the picture redrawn and the tool selected.
    escolha.Resposta = 3;
    QTest::mouseClick(p->btQuadrinho, Qt::RightButton);
    EXPECT_EQ(a.Conjunto->GetFormatoQuadrinho(), 3);
    EXPECT_NE(p->btQuadrinho->icon().cacheKey(), iconeAntes);
    EXPECT_EQ(a.Vista.Ferramenta, std::optional(feQuadrinho));

    escolha.Resposta = 5;
    QTest::mouseClick(p->btBalao, Qt::RightButton);
    // The balloon's request still shows its starting shape 1, so the 3 just chosen for the panel
    // did not spill over: the two shapes are kept apart.
    EXPECT_EQ(escolha.Pedidos.back(), std::make_pair(false, 1));
    EXPECT_EQ(a.Conjunto->GetFormatoBalao(), 5);
    EXPECT_EQ(a.Vista.Ferramenta, std::optional(feBalao));

    // The text button has no shapes.
    QTest::mouseClick(p->btTexto, Qt::RightButton);
    // Two requests came from the panel button and one from the balloon button; the right click on
    // the text button added none.
    EXPECT_EQ(escolha.Pedidos.size(), 3u);
}

TEST(Palheta, DuploCliqueInsereEVoltaAoCursor)
{
    TAmbienteFerramentas a;
    a.NovoLivro();
    TBarraEdicaoControles* p = a.Conjunto->Palheta();
    // As the desktop delivers it: a click, then a double click standing for the second press, then
    // its release.
    QTest::mouseClick(p->btTexto, Qt::LeftButton);
    // Mouse events take positions in the widget's own coordinates, and the centre is certain to
    // lie on the button.
    const QPoint centro = p->btTexto->rect().center();
    // Built by hand so that the button gets exactly press, release, double click, release; the
    // mouseClick above supplied the first pair.
    QMouseEvent duplo(QEvent::MouseButtonDblClick, centro, p->btTexto->mapToGlobal(centro), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p->btTexto, &duplo);
    QTest::mouseRelease(p->btTexto, Qt::LeftButton, {}, centro);
    // The text is inserted once and the cursor ends up as the tool, so the release after the
    // double click must not select the text tool again. The last check shows that no double click
    // is left pending for a later caller.
    EXPECT_EQ(a.Vista.Insercoes, 1);
    EXPECT_EQ(a.Vista.Ferramenta, std::optional(feCursor));
    EXPECT_FALSE(a.Conjunto->ConsomeDuploClique());
    // A single click only selects the tool.
    QTest::mouseClick(p->btBalao, Qt::LeftButton);
    // The insertion count stays at the 1 of the double click, while the balloon tool remains
    // selected instead of falling back to the cursor.
    EXPECT_EQ(a.Vista.Insercoes, 1);
    EXPECT_EQ(a.Vista.Ferramenta, std::optional(feBalao));
}

TEST(Palheta, ImagensDosBotoes)
{
    // The pictures are made by static functions from a shape number alone, here the starting
    // shapes of balloon and panel, so no window is needed.
    const auto balao = TBarraEdicaoControles::ImagemBotaoBalao(1);
    const auto quadrinho = TBarraEdicaoControles::ImagemBotaoQuadrinho(0);
    for (const TBitmap* b : {balao.get(), quadrinho.get()}) {
        EXPECT_EQ(b->Width(), 24);
        EXPECT_EQ(b->Height(), 24);
    }
    // The panel picture stands on the button colour.
    EXPECT_EQ(quadrinho->Canvas().Pixel(0, 0), ColorToRGB(clBtnFace));
}

// --- formatting bar ---

TEST(Formatacao, ValoresIniciaisCarregaEAlinhamento)
{
    TAmbienteFerramentas a;
    TfrmEdicaoFontes* f = a.Conjunto->Formatacao();
    EXPECT_EQ(f->cbNomeFonte->currentText(), QStringLiteral("Arial"));
    // Each family once, by its plain name (the platform tags families shared by two foundries).
    EXPECT_EQ(f->cbNomeFonte->findText(QStringLiteral("Arial"), Qt::MatchExactly), f->cbNomeFonte->currentIndex());
    // Qt writes such a tag as the foundry in brackets after the family name, so an entry ending in
    // a bracket would be a tagged one.
    for (int i = 0; i < f->cbNomeFonte->count(); ++i)
        EXPECT_FALSE(f->cbNomeFonte->itemText(i).endsWith(u']')) << f->cbNomeFonte->itemText(i).toStdString();
    EXPECT_EQ(a.Conjunto->GetTamanhoFonte(), 8);
    EXPECT_EQ(a.Conjunto->GetEstiloFonte(), 0);
    EXPECT_EQ(a.Conjunto->GetCorFonte(), TColor(0));
    // The value 2 is also what the centre button gives, so centred text and no button down read
    // the same.
    EXPECT_EQ(a.Conjunto->GetAlinhamento(), 2); // none down
    QStringList tamanhos;
    for (int i = 0; i < f->cbTamanhoFonte->count(); ++i)
        tamanhos << f->cbTamanhoFonte->itemText(i);
    EXPECT_EQ(tamanhos.join(u' '), QStringLiteral("5 6 7 8 9 10 11 12 14 16 18 20 22 24 26 28 32 36 48 72"));

    TFont fonte;
    fonte.Name = QStringLiteral("Courier New");
    fonte.SetSize(14);
    fonte.Style = fsBold | fsUnderline;
    // A TColor keeps red in its lowest byte, so 0x0000FF is red, not blue.
    fonte.Color = 0x0000FF;
    a.Conjunto->CarregaFonte(fonte);
    EXPECT_EQ(a.Conjunto->GetNomeFonte(), QStringLiteral("Courier New"));
    EXPECT_EQ(a.Conjunto->GetTamanhoFonte(), 14);
    EXPECT_EQ(a.Conjunto->GetEstiloFonte(), fsBold | fsUnderline);
    EXPECT_EQ(a.Conjunto->GetCorFonte(), TColor(0x0000FF));

    // The values 7 and -1 lie outside the range 0 to 2 and read back as 0, the value the row
    // before them had set.
    const struct {
        int Definido, Lido;
    } alinhamentos[] = {{0, 0}, {1, 1}, {2, 2}, {0, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : alinhamentos) {
        a.Conjunto->DefineAlinhamento(c.Definido);
        EXPECT_EQ(a.Conjunto->GetAlinhamento(), c.Lido) << c.Definido;
    }
}

TEST(Formatacao, TamanhoDoTexto)
{
    // A result of 0 means that the text is no usable size. Spaces around the number are dropped,
    // but one stray letter spoils the whole text: "1a" gives 0, not 1.
    const std::pair<const char*, int> casos[] = {{"14", 14}, {" 9 ", 9}, {"1", 1}, {"0", 0}, {"-3", 0}, {"ab", 0},
        {"", 0}, {"1a", 0}, {"99", 99}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(TfrmEdicaoFontes::TamanhoDoTexto(QString::fromUtf8(texto)), esperado) << texto;
}

TEST(Formatacao, AplicaNaSelecao)
{
    TAmbienteFerramentas a;
    THQ& hq = a.NovoLivro();
    TBalao* balao = hq.GetPagina(1)->AdicionaBalao();
    // Makes the balloon the controller's chosen object; what the bar applies below goes to it.
    a.Controlador->ObjetoEscolhido(balao);
    TfrmEdicaoFontes* f = a.Conjunto->Formatacao();
    const int inicial = balao->GetTamanhoFonte();

    // Size: Enter applies an integer of 1 or more; anything else is refused.
    const std::pair<const char*, int> tamanhos[] = {{"14", 14}, {"0", 14}, {"xy", 14}, {"", 14}, {"9", 9}};
    for (const auto& [texto, esperado] : tamanhos) {
        f->cbTamanhoFonte->setEditText(QString::fromUtf8(texto));
        QTest::keyClick(f->cbTamanhoFonte->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(balao->GetTamanhoFonte(), esperado) << texto;
    }
    EXPECT_NE(inicial, 9);
    // Every size a text can have fits the size box (up to 1638), and no more.
    f->cbTamanhoFonte->lineEdit()->clear();
    // The fifth key is dropped, so the box holds four characters and "12345" ends as "1234".
    QTest::keyClicks(f->cbTamanhoFonte->lineEdit(), QStringLiteral("12345"));
    EXPECT_EQ(f->cbTamanhoFonte->currentText(), QStringLiteral("1234"));

    // Choosing a listed size applies it.
    const int indice36 = f->cbTamanhoFonte->findText(QStringLiteral("36"));
    // Setting the index from code does not make a combo box emit activated, which Qt keeps for a
    // choice by the user, so the signal is emitted by hand.
    f->cbTamanhoFonte->setCurrentIndex(indice36);
    emit f->cbTamanhoFonte->activated(indice36);
    EXPECT_EQ(balao->GetTamanhoFonte(), 36);

    f->cbNomeFonte->setEditText(QStringLiteral("Courier New"));
    // Setting the edit text does not count as a choice either, so the handler for choosing a font
    // name is called directly.
    f->cbNomeFonteSelect();
    EXPECT_EQ(balao->GetNomeFonte(), QStringLiteral("Courier New"));

    QTest::mouseClick(f->btNegrito, Qt::LeftButton);
    QTest::mouseClick(f->btItalico, Qt::LeftButton);
    // The style buttons add up: bold and then italic gives both flags, and the second click on
    // bold takes away that flag alone.
    EXPECT_EQ(balao->GetEstiloFonte(), fsBold | fsItalic);
    QTest::mouseClick(f->btNegrito, Qt::LeftButton); // released again
    EXPECT_EQ(balao->GetEstiloFonte(), fsItalic);

    // The stored values do not follow the layout: the bar shows left, centre, right, while the
    // numbers are 0 for left, 1 for right and 2 for centre.
    const std::pair<QToolButton*, int> alinhamentos[] = {
        {f->btAlinharEsquerda, 0}, {f->btAlinharDireita, 1}, {f->btCentralizar, 2}};
    for (const auto& [botao, esperado] : alinhamentos) {
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(balao->GetAlinhamentoHorizontal(), esperado);
        EXPECT_TRUE(botao->isChecked());
    }

    // Font colour through the shared colour dialog; cancelling keeps it.
    a.Interacao.Cores.push_back(TColor(0x00FF00));
    QTest::mouseClick(f->btCorFonte, Qt::LeftButton);
    EXPECT_EQ(balao->GetCorFonte(), TColor(0x00FF00));
    // The chosen colour has to reach both the balloon and the bar, which gives it back as its
    // current font colour.
    EXPECT_EQ(a.Conjunto->GetCorFonte(), TColor(0x00FF00));
    a.Interacao.Cores.push_back(std::nullopt);
    QTest::mouseClick(f->btCorFonte, Qt::LeftButton);
    EXPECT_EQ(a.Conjunto->GetCorFonte(), TColor(0x00FF00));
}

// --- colour bar ---

TEST(BarraCores, ValoresIniciaisECores)
{
    TAmbienteFerramentas a;
    TBarraCores* c = a.Conjunto->Cores();
    EXPECT_EQ(a.Conjunto->GetCorBorda(), TColor(0));
    EXPECT_EQ(a.Conjunto->GetCorPreenchimento(), TColor(0xFFFFFF));
    EXPECT_EQ(a.Conjunto->GetEspessuraBorda(), 1);
    // Widths count from 1 and the buttons from 0, so width 1 is button 0.
    EXPECT_TRUE(c->btEspessura[0]->isChecked());
    // The button's picture depends on the border colour, so a new colour must give the icon a new
    // cache key.
    const qint64 antes = c->btCorBorda->icon().cacheKey();
    a.Conjunto->SetCorBorda(0x0000FF);
    EXPECT_EQ(a.Conjunto->GetCorBorda(), TColor(0x0000FF));
    EXPECT_NE(c->btCorBorda->icon().cacheKey(), antes);
    // Loads border colour, fill colour and width in one call, in that order.
    a.Conjunto->CarregaCores(0x00FF00, 0x123456, 4);
    EXPECT_EQ(a.Conjunto->GetCorBorda(), TColor(0x00FF00));
    EXPECT_EQ(a.Conjunto->GetCorPreenchimento(), TColor(0x123456));
    EXPECT_EQ(a.Conjunto->GetEspessuraBorda(), 4);
}

TEST(BarraCores, EspessuraDaBorda)
{
    TAmbienteFerramentas a;
    TBarraCores* c = a.Conjunto->Cores();
    // A width without a button is still kept: 7 reads back as 7 with none pressed, and so does 0.
    // A negative width is refused, so -1 leaves both the 2 and its pressed button from the row
    // before.
    const struct {
        int Escrita, Lida, Pressionado; // 0: none pressed
    } casos[] = {{3, 3, 3}, {5, 5, 5}, {0, 0, 0}, {1, 1, 1}, {7, 7, 0}, {2, 2, 2}, {-1, 2, 2}};
    for (const auto& caso : casos) {
        a.Conjunto->SetEspessuraBorda(caso.Escrita);
        EXPECT_EQ(a.Conjunto->GetEspessuraBorda(), caso.Lida) << caso.Escrita;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c->btEspessura[i]->isChecked(), i + 1 == caso.Pressionado) << caso.Escrita << " " << i;
    }
    // The buttons can all be released.
    a.Conjunto->SetEspessuraBorda(2);
    // Button 1 is width 2 and is already down, so this click releases it without pressing another,
    // which an exclusive button group would not allow. The next click, on button 3, gives width 4.
    QTest::mouseClick(c->btEspessura[1], Qt::LeftButton);
    EXPECT_FALSE(c->btEspessura[1]->isChecked());
    QTest::mouseClick(c->btEspessura[3], Qt::LeftButton);
    EXPECT_EQ(a.Conjunto->GetEspessuraBorda(), 4);
}

// --- zoom bar ---

TEST(BarraZoom, PercentualDoTexto)
{
    // Blanks and the percent sign are dropped first, so " 9 0 %" reads as 90; a letter, comma or
    // minus left over makes the result 0. A number too long for an int stops at 1000000 instead of
    // overflowing. The zoom range is not applied at this stage: 1000000 is still far above it.
    const std::pair<const char*, int> casos[] = {{"250", 250}, {"250 %", 250}, {" 9 0 %", 90}, {"%", 0}, {"", 0},
        {"abc", 0}, {"12a", 0}, {"1,5", 0}, {"-5", 0}, {"0", 0}, {"99999999999999999999999", 1000000}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(TBarraZoom::PercentualDoTexto(QString::fromUtf8(texto)), esperado) << texto;
}

TEST(BarraZoom, TextoDigitadoELimites)
{
    TAmbienteFerramentas a;
    a.NovoLivro();
    TBarraZoom* z = a.Conjunto->Zoom();
    EXPECT_EQ(z->cbZoom->currentText(), QStringLiteral("100 %"));
    EXPECT_EQ(z->cbZoom->count(), 14);
    // The rows share one controller. Zoom is held between 10 and 600, so "5" becomes 10 and "900
    // %" becomes 600, and the box is rewritten to match. A text that reads as 0 changes neither
    // zoom nor box: "abc" stays visible while the zoom remains at the 600 of the row before, and
    // "0" likewise keeps 10.
    const struct {
        const char* Digitado;
        int Zoom;          // the controller's percent after Enter
        const char* Caixa; // the box's text after Enter
    } casos[] = {
        {"250", 250, "250 %"},
        {"900 %", 600, "600 %"},
        {"abc", 600, "abc"}, // letters change nothing
        {"75", 75, "75 %"},
        {"5", 10, "10 %"},
        {"0", 10, "0"},
        {"99999999999999999999", 600, "600 %"},
        {"120 %", 120, "120 %"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        z->cbZoom->setEditText(QString::fromUtf8(c.Digitado));
        QTest::keyClick(z->cbZoom->lineEdit(), Qt::Key_Return);
        // GetZoom gives a factor, 2.5 for 250 %, and the rounding absorbs the binary error of
        // factors such as 1.2.
        EXPECT_EQ(qRound(double(a.Controlador->GetZoom() * 100)), c.Zoom);
        EXPECT_EQ(z->cbZoom->currentText(), QString::fromUtf8(c.Caixa));
    }
    // At the ends the entry is the chosen one.
    z->cbZoom->setEditText(QStringLiteral("900"));
    QTest::keyClick(z->cbZoom->lineEdit(), Qt::Key_Return);
    // With 14 entries, index 13 is the last one, so a limited zoom selects its entry in the list
    // as well as showing its text.
    EXPECT_EQ(z->cbZoom->currentIndex(), 13);
}

// The percent list opened on the box itself shows every entry whole ("100 %", never
// "1...%"), in both looks and also when the box's font grew after the window was built.
TEST(BarraZoom, ListaAbertaMostraCadaEntradaInteira)
{
    // TipoFormulario is global: it is set before the environment builds its windows and put back
    // at the end, so that later tests find the look they expect.
    const int tipoAntes = TipoFormulario;
    const struct {
        int Tipo;
        int PixelsFonte; // 0: the box's own font
    } casos[] = {{0, 0}, {1, 0}, {0, 16}, {1, 20}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << c.Tipo << ", fonte " << c.PixelsFonte);
        TipoFormulario = c.Tipo;
        TAmbienteFerramentas a;
        TBarraZoom* z = a.Conjunto->Zoom();
        z->show();
        QComboBox* caixa = z->cbZoom;
        // The font is changed after the window was built, so a list width worked out once at
        // construction would be too small for the larger text.
        if (c.PixelsFonte) {
            QFont fonte = caixa->font();
            fonte.setPixelSize(c.PixelsFonte);
            caixa->setFont(fonte);
        }
        // A widget gets the keyboard focus only while its window is the active one, so the window
        // is activated before setFocus.
        QApplication::setActiveWindow(z);
        caixa->setFocus();
        ASSERT_TRUE(caixa->isVisible());
        // what a click on the arrow, F4 or Alt+Down runs on the box
        caixa->showPopup();
        QAbstractItemView* lista = caixa->view();
        // the list's width as it opens: each entry, the list's frame and, with more entries than rows,
        // the scroll bar beside them
        const int barra = caixa->count() > caixa->maxVisibleItems() ? lista->verticalScrollBar()->sizeHint().width() : 0;
        for (int i = 0; i < caixa->count(); ++i) {
            const QModelIndex indice = lista->model()->index(i, 0);
            const QString texto = caixa->itemText(i);
            // The larger of the list's own size hint and the bare text width, so a hint that is
            // itself too narrow cannot let a cut entry pass.
            const int entrada = std::max(lista->sizeHintForIndex(indice).width(), lista->fontMetrics().horizontalAdvance(texto));
            // With an entry of 50 pixels, a frame of 1 and a scroll bar of 16, the list must be at
            // least 50 + 2 + 16 = 68 wide.
            EXPECT_GE(lista->minimumWidth(), entrada + 2 * lista->frameWidth() + barra) << texto.toStdString();
            // The viewport has its real width only once the list is on screen; frame and scroll
            // bar already lie outside it, so the entry alone is compared.
            if (lista->isVisible())
                EXPECT_GE(lista->viewport()->width(), entrada) << texto.toStdString();
        }
        caixa->hidePopup();
    }
    TipoFormulario = tipoAntes;
}

// The percent box shows each of its entries whole in its edit field, in both looks, as the window opens.
TEST(BarraZoom, CaixaMostraCadaEntradaInteira)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        // Saved and put back within each pass, since the look has to be chosen before the
        // environment is built.
        const int tipoAntes = TipoFormulario;
        TipoFormulario = tipo;
        TAmbienteFerramentas a;
        TBarraZoom* z = a.Conjunto->Zoom();
        z->show();
        QComboBox* caixa = z->cbZoom;
        for (int i = 0; i < caixa->count(); ++i) {
            // Selecting an entry puts its text into the edit field, where TextoCortado then looks
            // for a cut; no value means that the text fits.
            caixa->setCurrentIndex(i);
            const std::optional<QString> corte = TextoCortado(*caixa->lineEdit());
            EXPECT_FALSE(corte) << caixa->itemText(i).toStdString() << ": " << corte.value_or(QString()).toStdString();
        }
        TipoFormulario = tipoAntes;
    }
}

// Typed as a user types: the keys go to the box itself (which has the focus), never first to its line edit.
TEST(BarraZoom, DigitadoNaCaixaComEnter)
{
    // Each row has its own environment, so "abc" leaves the starting 100 here, unlike the shared
    // table above, where it keeps an earlier zoom.
    const struct {
        const char* Digitado;
        int Zoom;
        const char* Caixa;
    } casos[] = {
        {"250", 250, "250 %"},
        {"900", 600, "600 %"},
        {"30", 30, "30 %"},
        {"abc", 100, "abc"},
        {"100", 100, "100 %"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        TAmbienteFerramentas a;
        a.NovoLivro();
        TBarraZoom* z = a.Conjunto->Zoom();
        // With the old text selected the first key replaces it; otherwise the digits would be
        // added to "100 %".
        z->cbZoom->lineEdit()->selectAll();
        // The combo box hands the keys on to its edit field, and Enter has to take the same way to
        // apply the percent.
        QTest::keyClicks(z->cbZoom, QString::fromUtf8(c.Digitado));
        QTest::keyClick(z->cbZoom, Qt::Key_Return);
        EXPECT_EQ(qRound(double(a.Controlador->GetZoom() * 100)), c.Zoom);
        EXPECT_EQ(z->cbZoom->currentText(), QString::fromUtf8(c.Caixa));
    }
}

TEST(Formatacao, TamanhoDigitadoNaCaixaComEnterEFonteGrandeMostradaInteira)
{
    // Sizes missing from the list, such as 30, 120 and 1000, are taken as typed; "x" is no size
    // and leaves the 8 given to the balloon below.
    const struct {
        const char* Digitado;
        int Tamanho;
    } casos[] = {{"30", 30}, {"7", 7}, {"120", 120}, {"1000", 1000}, {"x", 8}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        TAmbienteFerramentas a;
        THQ& hq = a.NovoLivro();
        TBalao* balao = hq.GetPagina(1)->AdicionaBalao();
        // A known starting size, set before the balloon is chosen, gives the refused row a fixed
        // value to expect.
        balao->SetTamanhoFonte(8);
        a.Controlador->ObjetoEscolhido(balao);
        TfrmEdicaoFontes* f = a.Conjunto->Formatacao();
        f->cbTamanhoFonte->lineEdit()->selectAll();
        QTest::keyClicks(f->cbTamanhoFonte, QString::fromUtf8(c.Digitado));
        QTest::keyClick(f->cbTamanhoFonte, Qt::Key_Return);
        EXPECT_EQ(balao->GetTamanhoFonte(), c.Tamanho);
    }
    // A 120-point text shows its whole size, and that is what the box gives.
    TAmbienteFerramentas a;
    TFont fonte;
    fonte.SetSize(120);
    TfrmEdicaoFontes* f = a.Conjunto->Formatacao();
    // The list ends at 72, so 120 can only appear as free text in the box, and the getter has to
    // read that text, not a list entry.
    f->CarregaFonte(fonte);
    EXPECT_EQ(f->cbTamanhoFonte->currentText(), QStringLiteral("120"));
    EXPECT_EQ(f->GetTamanhoFonte(), 120);
}

// The list opens wide enough for every entry: none shows cut ("1...%").
TEST(BarraZoom, ListaMostraCadaEntradaInteira)
{
    TAmbienteFerramentas a;
    TBarraZoom* z = a.Conjunto->Zoom();
    QAbstractItemView* lista = z->cbZoom->view();
    // With any other mode the view would shorten a long entry with dots instead of showing it
    // whole.
    EXPECT_EQ(lista->textElideMode(), Qt::ElideNone);
    // The list is not opened here: its minimum width must already fit each text plus 4 pixels
    // before the first popup.
    for (int i = 0; i < z->cbZoom->count(); ++i)
        EXPECT_GE(lista->minimumWidth(), lista->fontMetrics().horizontalAdvance(z->cbZoom->itemText(i)) + 4)
            << z->cbZoom->itemText(i).toStdString();
}

TEST(BarraZoom, PassosEntreEntradas)
{
    // A step goes to the nearest entry strictly above or below, even from a value between entries:
    // 67 goes up to 75 or down to 66. Where no entry lies that way the value stays, so 600 cannot
    // grow and 5 cannot shrink; 700 stays on the way in but comes back to 600 on the way out.
    const struct {
        int De;
        bool Aproxima;
        int Para;
    } casos[] = {{250, true, 300}, {250, false, 200}, {100, true, 120}, {100, false, 90}, {600, true, 600},
        {10, false, 10}, {5, true, 10}, {5, false, 5}, {700, true, 700}, {700, false, 600}, {67, true, 75},
        {67, false, 66}, {27, true, 30}, {27, false, 25}};
    for (const auto& c : casos)
        EXPECT_EQ(TBarraZoom::ProximoZoom(c.De, c.Aproxima), c.Para) << c.De << " " << c.Aproxima;
}

TEST(BarraZoom, BotoesPeloControlador)
{
    TAmbienteFerramentas a;
    a.NovoLivro();
    TBarraZoom* z = a.Conjunto->Zoom();
    z->cbZoom->setEditText(QStringLiteral("250"));
    QTest::keyClick(z->cbZoom->lineEdit(), Qt::Key_Return);
    // Botoes leaves out the box between the two, so button 0 zooms in and button 1 zooms out.
    const QList<QToolButton*> botoes = Botoes(z);
    QTest::mouseClick(botoes[0], Qt::LeftButton);
    EXPECT_EQ(z->cbZoom->currentText(), QStringLiteral("300 %"));
    // The typed 250 was not an entry, so the way back differs from the way up: 300 goes to 200 and
    // then to 150, without passing 250.
    QTest::mouseClick(botoes[1], Qt::LeftButton);
    QTest::mouseClick(botoes[1], Qt::LeftButton);
    EXPECT_EQ(z->cbZoom->currentText(), QStringLiteral("150 %"));
    // AplicaZoom takes a percent, not the factor that GetZoom gives. At 600 the zoom-in button has
    // no further entry, so the text stays.
    a.Controlador->AplicaZoom(600);
    QTest::mouseClick(botoes[0], Qt::LeftButton);
    EXPECT_EQ(z->cbZoom->currentText(), QStringLiteral("600 %"));

    // Choosing an entry applies it.
    z->cbZoom->setCurrentIndex(2);
    emit z->cbZoom->activated(2);
    EXPECT_EQ(qRound(double(a.Controlador->GetZoom() * 100)), 30);

    a.Conjunto->HabilitaZoom(false);
    EXPECT_FALSE(z->cbZoom->isEnabled());
    a.Conjunto->HabilitaZoom(true);
    EXPECT_TRUE(z->cbZoom->isEnabled());
}
