#include "ProgramaPonta.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "model/comum/Textos.h"
#include "model/componentes/TImagem.h"
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <typeinfo>
#include <gtest/gtest.h>

namespace {

struct TProgramaPonta {
    TInteracaoPonta Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    explicit TProgramaPonta(const TPastaProgramaPonta& pasta)
    {
        Interacao.Escolha.ArquivoIni = pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Aventuras");
        Programa = std::make_unique<TProgramaEditor>(pasta.Ini(), &Interacao);
        Principal().show();
        QApplication::setActiveWindow(&Principal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Principal()));
    }
    TfrmPrincipal& Principal() const { return Programa->Principal(); }
    TfrmPagina& Pagina() const { return Programa->Pagina(); }
    TAreaEdicao* Area() const { return Pagina().GetAreaEdicao(); }
    TInteracaoSuperficie& Nucleo() const { return Pagina().GetNucleo(); }
    TPagina* PaginaAtual() const
    {
        THQ* hq = Programa->Controlador().HQ();
        return hq ? hq->GetPaginaAtual() : nullptr;
    }
    void Executa(TAcao a) const
    {
        QAction* acao = Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
    // Selects by a plain click (no move) at the component's centre.
    void Clica(const TComponentePagina& c) const
    {
        const QPoint centro = CentroNaTela(*Programa, c);
        EnviaMouse(Area(), QEvent::MouseButtonPress, centro);
        EnviaMouse(Area(), QEvent::MouseButtonRelease, centro);
    }
};

// Everything a save must keep of a page, one line per component (in tree order).
QStringList Descreve(const TComponentePagina* c, int nivel = 0)
{
    QStringList l;
    for (int i = 0; c && i < c->QuantidadeFilhos(); ++i) {
        const TComponentePagina* f = c->GetFilho(i);
        QString linha = QStringLiteral("%1%2 %3 %4,%5 %6x%7")
                            .arg(QString(nivel, u' '), QString::fromLatin1(typeid(*f).name()), f->GetNome())
                            .arg(f->GetEsquerda())
                            .arg(f->GetTopo())
                            .arg(f->GetLargura())
                            .arg(f->GetAltura());
        if (auto* b = dynamic_cast<const TBalao*>(f))
            linha += QStringLiteral(" seta %1 %2,%3 %4,%5")
                         .arg(b->GetUsaSeta())
                         .arg(b->GetXInicioSeta())
                         .arg(b->GetYInicioSeta())
                         .arg(b->GetXFimSeta())
                         .arg(b->GetYFimSeta());
        l << linha << Descreve(f, nivel + 1);
    }
    return l;
}

// Where each tool window is: "section docked hidden".
QStringList Leiaute(const TProgramaEditor& p)
{
    QStringList l;
    for (const TJanelaLeiaute& j : p.Janelas())
        l << QStringLiteral("%1 %2 %3").arg(j.Secao).arg(p.Principal().DocadoEm(j.Doca)).arg(j.Doca->isHidden());
    return l;
}

// The inspector's row with that title, or -1.
int LinhaDoInspetor(const TfrmPropriedadesObjetos& inspetor, const QString& titulo)
{
    for (int i = 0; i < inspetor.QuantidadeLinhas(); ++i)
        if (inspetor.ItemDaLinha(i)->GetTitulo() == titulo)
            return i;
    return -1;
}

TEST(Ponta, UmaSessaoDeEdicaoInteiraVoltaDepoisDeReiniciar)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    QStringList esperado, leiaute;
    {
        TProgramaPonta s(pasta);
        // The book is opened the way a user does: "Abrir HQ", then the book chosen from the recent list.
        s.Executa(TAcao::acAbrirHQ);
        ASSERT_EQ(s.Interacao.Escolha.Chamadas, 1);
        TPagina* pagina = s.PaginaAtual();
        ASSERT_NE(pagina, nullptr);
        ASSERT_TRUE(s.Pagina().isVisible());
        ASSERT_EQ(s.Nucleo().GetPagina(), pagina);
        auto* balao = dynamic_cast<TBalao*>(Filho(pagina, QStringLiteral("balao")));
        auto* quadro = Filho(pagina, QStringLiteral("quadro"));
        ASSERT_TRUE(balao && quadro);

        // The balloon, picked with the mouse and dragged 30 right, 20 down.
        const QPoint centro = CentroNaTela(*s.Programa, *balao);
        Arrasta(s.Area(), centro, centro + QPoint(30, 20));
        EXPECT_EQ(s.Nucleo().GetSelecao(), balao);
        EXPECT_EQ(QPoint(balao->GetEsquerda(), balao->GetTopo()), QPoint(290, 60));

        // Nudged right with the arrow key: the press steps once, three ticks of the timer three more, the
        // auto-repeated release is ignored and the real one applies the whole nudge as one step.
        EnviaTecla(&s.Pagina(), QEvent::KeyPress, Qt::Key_Right);
        EXPECT_GT(s.Pagina().GetTimerTeclado().interval(), 0);
        for (int i = 0; i < 3; ++i)
            s.Nucleo().TickTeclado();
        EnviaTecla(&s.Pagina(), QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, true);
        EnviaTecla(&s.Pagina(), QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, true);
        EXPECT_EQ(balao->GetEsquerda(), 290);
        EnviaTecla(&s.Pagina(), QEvent::KeyRelease, Qt::Key_Right);
        EXPECT_EQ(QPoint(balao->GetEsquerda(), balao->GetTopo()), QPoint(294, 60));
        EXPECT_FALSE(s.Pagina().GetTimerTeclado().isActive());

        // The panel, resized by its bottom-right handle.
        s.Clica(*quadro);
        ASSERT_EQ(s.Nucleo().GetSelecao(), quadro);
        const QPoint canto = CentroAlca(s.Nucleo().GetAlcas()->InferiorDireita);
        Arrasta(s.Area(), canto, canto + QPoint(40, 30));
        EXPECT_EQ(QRect(quadro->GetEsquerda(), quadro->GetTopo(), quadro->GetLargura(), quadro->GetAltura()),
            QRect(20, 20, 240, 180));

        // The tail's end, dragged by its diamond handle.
        s.Clica(*balao);
        ASSERT_EQ(s.Nucleo().GetSelecao(), balao);
        const QPoint ponta = CentroAlca(s.Nucleo().GetAlcas()->SetaFim);
        Arrasta(s.Area(), ponta, ponta + QPoint(-20, 15));
        EXPECT_EQ(QPoint(balao->GetXFimSeta(), balao->GetYFimSeta()), QPoint(-30, 95));
        EXPECT_EQ(QPoint(balao->GetXInicioSeta(), balao->GetYInicioSeta()), QPoint(0, 30));

        // Undo takes the tail back, redo brings the drag again; the selection survives both.
        s.Executa(TAcao::acDesfazer);
        balao = dynamic_cast<TBalao*>(Filho(s.PaginaAtual(), QStringLiteral("balao")));
        ASSERT_NE(balao, nullptr);
        EXPECT_EQ(QPoint(balao->GetXFimSeta(), balao->GetYFimSeta()), QPoint(-10, 80));
        s.Executa(TAcao::acRefazer);
        balao = dynamic_cast<TBalao*>(Filho(s.PaginaAtual(), QStringLiteral("balao")));
        ASSERT_NE(balao, nullptr);
        EXPECT_EQ(QPoint(balao->GetXFimSeta(), balao->GetYFimSeta()), QPoint(-30, 95));
        quadro = Filho(s.PaginaAtual(), QStringLiteral("quadro"));
        ASSERT_NE(quadro, nullptr);
        EXPECT_EQ(quadro->GetLargura(), 240);
        EXPECT_EQ(balao->GetEsquerda(), 294);

        // The balloon's name, typed in the inspector.
        s.Clica(*balao);
        ASSERT_EQ(s.Nucleo().GetSelecao(), balao);
        TfrmPropriedadesObjetos& inspetor = s.Programa->Propriedades();
        ASSERT_EQ(inspetor.ObjetoAtual(), balao);
        const int linha = LinhaDoInspetor(inspetor, Textos::PropNome);
        ASSERT_GE(linha, 0);
        inspetor.SelecionaLinha(linha);
        ASSERT_EQ(inspetor.EditorAtual(), inspetor.edControleString);
        inspetor.edControleString->selectAll();
        QTest::keyClicks(inspetor.edControleString, QStringLiteral("fala"));
        QTest::keyClick(inspetor.edControleString, Qt::Key_Return);
        EXPECT_EQ(balao->GetNome(), QStringLiteral("fala"));
        EXPECT_TRUE(s.Principal().Acao(TAcao::acDesfazer)->isEnabled());

        // Copy and paste: a second balloon with the same tail.
        s.Executa(TAcao::acCopiar);
        s.Executa(TAcao::acColar);
        ASSERT_EQ(s.PaginaAtual()->QuantidadeFilhos(), 4);
        auto* copia = dynamic_cast<TBalao*>(s.PaginaAtual()->GetFilho(3));
        ASSERT_NE(copia, nullptr);
        EXPECT_NE(copia, balao);
        EXPECT_EQ(QPoint(copia->GetXFimSeta(), copia->GetYFimSeta()), QPoint(-30, 95));
        EXPECT_EQ(QSize(copia->GetLargura(), copia->GetAltura()), QSize(120, 80));

        s.Executa(TAcao::acSalvar);
        EXPECT_FALSE(s.Programa->Controlador().HQ()->GetModificado());
        EXPECT_TRUE(s.Interacao.Perguntas.empty()) << s.Interacao.TextosPerguntas().join(u'|').toStdString();

        // One change more, kept by answering "Sim" to the question on closing.
        s.Clica(*quadro);
        EnviaTecla(&s.Pagina(), QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        EnviaTecla(&s.Pagina(), QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(quadro->GetAltura(), 181);
        esperado = Descreve(s.PaginaAtual());

        // A layout of our own: the inspector in the left bar, the exit window closed.
        s.Principal().DocaJanela(s.Programa->Doca(QStringLiteral("Form Propriedades")), TfrmPrincipal::NaBarraLateral);
        s.Programa->Doca(QStringLiteral("Form Sair"))->close();
        leiaute = Leiaute(*s.Programa);

        s.Interacao.Respostas = {mrYes};
        EXPECT_TRUE(s.Principal().close());
        ASSERT_EQ(s.Interacao.Perguntas.size(), 1u);
        EXPECT_EQ(s.Programa->Controlador().HQ(), nullptr);
    }
    {
        TProgramaPonta s(pasta);
        EXPECT_EQ(Leiaute(*s.Programa), leiaute);
        EXPECT_EQ(s.Programa->Principal().DocadoEm(s.Programa->Doca(QStringLiteral("Form Propriedades"))),
            TfrmPrincipal::NaBarraLateral);
        s.Executa(TAcao::acAbrirHQ);
        ASSERT_NE(s.PaginaAtual(), nullptr);
        EXPECT_EQ(Descreve(s.PaginaAtual()), esperado);
        // The pieces one by one, for a readable failure.
        const TComponentePagina* fala = Filho(s.PaginaAtual(), QStringLiteral("fala"));
        const TComponentePagina* quadro = Filho(s.PaginaAtual(), QStringLiteral("quadro"));
        ASSERT_TRUE(fala && quadro);
        EXPECT_EQ(QPoint(fala->GetEsquerda(), fala->GetTopo()), QPoint(294, 60));
        EXPECT_EQ(QSize(quadro->GetLargura(), quadro->GetAltura()), QSize(240, 181));
        EXPECT_EQ(dynamic_cast<const TBalao*>(fala)->GetXFimSeta(), -30);
        EXPECT_EQ(s.PaginaAtual()->QuantidadeFilhos(), 4);
        EXPECT_TRUE(s.Principal().close());
    }
}

// Types a value into the inspector's row with that title and presses Enter.
void DigitaNoInspetor(TfrmPropriedadesObjetos& inspetor, const QString& titulo, const QString& valor)
{
    const int linha = LinhaDoInspetor(inspetor, titulo);
    ASSERT_GE(linha, 0) << titulo.toStdString();
    inspetor.SelecionaLinha(linha);
    QLineEdit* campo = nullptr;
    if (inspetor.EditorAtual() == inspetor.edReal)
        campo = inspetor.edReal->EditDecimal();
    else if (inspetor.EditorAtual() == inspetor.edControleString)
        campo = inspetor.edControleString;
    ASSERT_NE(campo, nullptr) << titulo.toStdString();
    campo->selectAll();
    QTest::keyClicks(campo, valor);
    QTest::keyClick(campo, Qt::Key_Return);
}

// Undo and redo right after an inspector edit. The inspector lets go of what the undo frees (a pasted copy
// taken back) and never writes the value left in its editor back over the state the undo restored.
TEST(Ponta, DesfazerDepoisDoInspetorRestauraENaoLeComponentesLiberados)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    TProgramaPonta s(pasta);
    s.Executa(TAcao::acAbrirHQ);
    ASSERT_NE(s.PaginaAtual(), nullptr);
    auto balao = [&] { return Filho(s.PaginaAtual(), QStringLiteral("balao")); };
    ASSERT_NE(balao(), nullptr);
    TfrmPropriedadesObjetos& inspetor = s.Programa->Propriedades();

    s.Clica(*balao());
    ASSERT_EQ(inspetor.ObjetoAtual(), balao());
    DigitaNoInspetor(inspetor, Textos::PropEsquerda, QStringLiteral("123"));
    ASSERT_EQ(balao()->GetEsquerda(), 123);
    s.Executa(TAcao::acDesfazer);
    ASSERT_NE(balao(), nullptr);
    EXPECT_EQ(balao()->GetEsquerda(), 260);
    s.Executa(TAcao::acRefazer);
    EXPECT_EQ(balao()->GetEsquerda(), 123);

    // A pasted copy, shown in the inspector with a name half typed, taken back by the undo: the copy is
    // freed and the typed name goes with it.
    s.Clica(*balao());
    s.Executa(TAcao::acCopiar);
    s.Executa(TAcao::acColar);
    ASSERT_EQ(s.PaginaAtual()->QuantidadeFilhos(), 4);
    ASSERT_EQ(inspetor.ObjetoAtual(), s.PaginaAtual()->GetFilho(3));
    const int linhaNome = LinhaDoInspetor(inspetor, Textos::PropNome);
    ASSERT_GE(linhaNome, 0);
    inspetor.SelecionaLinha(linhaNome);
    inspetor.edControleString->selectAll();
    QTest::keyClicks(inspetor.edControleString, QStringLiteral("meio"));
    s.Executa(TAcao::acDesfazer);
    ASSERT_EQ(s.PaginaAtual()->QuantidadeFilhos(), 3);
    for (int i = 0; i < s.PaginaAtual()->QuantidadeFilhos(); ++i)
        EXPECT_NE(s.PaginaAtual()->GetFilho(i)->GetNome(), QStringLiteral("meio"));
    s.Executa(TAcao::acRefazer);
    ASSERT_EQ(s.PaginaAtual()->QuantidadeFilhos(), 4);
    EXPECT_NE(s.PaginaAtual()->GetFilho(3)->GetNome(), QStringLiteral("meio"));
}

// The about box and the list of a page's load errors were opened as modal windows straight from the
// program; both now go through the interaction interface like every other dialog.
TEST(Ponta, SobreEErrosDeCargaPassamPelaInteracao)
{
    TPastaProgramaPonta pasta;
    {
        THQ hq;
        hq.SetNome(QStringLiteral("Aventuras"));
        hq.SetPasta(pasta.Pasta.path());
        hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
        TImagem* imagem = hq.NovaPagina()->AdicionaImagem();
        imagem->SetLargura(50);
        imagem->SetAltura(50);
        imagem->SetArquivo(QStringLiteral("nao_existe.jpg"));
        ASSERT_TRUE(hq.Salva());
        TIniFile ini(pasta.Ini());
        TListaHQs(ini).AdicionaHQ(hq);
    }
    TProgramaPonta s(pasta);
    s.Executa(TAcao::acAjudaSobre);
    EXPECT_EQ(s.Interacao.ChamadasSobre, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    s.Executa(TAcao::acAbrirHQ);
    ASSERT_NE(s.PaginaAtual(), nullptr);
    ASSERT_TRUE(s.Principal().AvisoVisivel());
    s.Principal().DuploCliqueMensagem();
    ASSERT_EQ(s.Interacao.Ocorrencias.size(), 1u);
    EXPECT_FALSE(s.Interacao.Ocorrencias[0].Linhas.isEmpty());
    EXPECT_TRUE(s.Interacao.Ocorrencias[0].Linhas.join(u' ').contains(QStringLiteral("nao_existe.jpg")))
        << s.Interacao.Ocorrencias[0].Linhas.join(u'|').toStdString();
    s.Interacao.Respostas = {mrNo};
    s.Principal().close();
}

} // namespace
