#include "ProgramaPonta.h"
#include "DialogosAleatorios.h"
#include "editor/desenhista/EditorBalao.h"
#include "editor/desenhista/TfrmPoligonos.h"
#include "editor/dialogos/IJanelasComponente.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraImagem.h"
#include "editor/dialogos/TfrmConfiguraQuadrinho.h"
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "editor/ferramentas/IEscolhaFormato.h"
#include "editor/ferramentas/TConjuntoFerramentas.h"
#include "editor/inspetor/TPanelPropriedades.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "kit/edicao/TBotaoGiro.h"
#include "kit/edicao/TBoundedEditButton.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "model/componentes/TImagem.h"
#include "kit/edicao/TNumericLeveledEdit.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "model/comum/Textos.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <cstdio>
#include <random>
#include <vector>
#include <unistd.h>

namespace {

// Every question answered at random: any of the buttons offered, a text or a cancel, a colour, a grid.
struct TInteracaoAleatoria : TInteracaoUsuario {
    std::mt19937& Sorteio;
    QString Livro;
    bool Aleatoria = true; // false: "No" to everything (the end of the run)
    int Perguntas = 0;
    explicit TInteracaoAleatoria(std::mt19937& sorteio) : Sorteio(sorteio) {}

    int Numero(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(Sorteio); }
    int Pergunta(const QString&, TMsgDlgType, TMsgDlgButtons botoes) override
    {
        ++Perguntas;
        if (!Aleatoria)
            return (botoes & Botao(mbNo)) ? mrNo : mrOk;
        static const std::pair<TMsgDlgBtn, int> pares[] = {{mbYes, mrYes}, {mbNo, mrNo}, {mbOK, mrOk},
            {mbCancel, mrCancel}, {mbAbort, mrAbort}, {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll},
            {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll}};
        std::vector<int> possiveis {mrCancel}; // closing the dialog
        for (const auto& [b, r] : pares)
            if (botoes & Botao(b))
                possiveis.push_back(r);
        return possiveis[Numero(0, int(possiveis.size()) - 1)];
    }
    bool PerguntaTexto(const QString&, const QString&, const TConjuntoCaracteres&, const TConjuntoCaracteres&, int,
        bool, QString& texto) override
    {
        ++Perguntas;
        if (!Aleatoria)
            return false;
        switch (Numero(0, 4)) {
        case 0: return false;
        case 1: texto = QString::number(Numero(-3, 12)); return true;
        case 2: texto = QString(); return true;
        case 3: texto = QStringLiteral("macaco %1").arg(Numero(0, 3)); return true;
        default: texto = QStringLiteral("../fora/ä\\b:c"); return true;
        }
    }
    bool EscolheCor(TColor& cor) override
    {
        ++Perguntas;
        if (!Aleatoria || Numero(0, 2) == 0)
            return false;
        cor = TColor(Numero(0, 0xFFFFFF));
        return true;
    }
    bool ConfiguraGrade(int& valor, bool& usa) override
    {
        ++Perguntas;
        if (!Aleatoria || Numero(0, 2) == 0)
            return false;
        valor = Numero(1, 60);
        usa = Numero(0, 1) == 1;
        return true;
    }
    bool EscolheArquivoHQ(QString& caminho) override
    {
        ++Perguntas;
        if (!Aleatoria)
            return false;
        switch (Numero(0, 2)) {
        case 0: return false;
        case 1: caminho = Livro; return true;
        default: caminho = Livro + QStringLiteral(".nao-existe"); return true;
        }
    }
    void MostraSobre() override { ++Perguntas; }
    void MostraOcorrencias(const QString&, const QString&, const QStringList&) override { ++Perguntas; }
    // The controller's dialogs, opened for real and worked at random (none: cancelled).
    TDialogosAleatorios* Dialogos = nullptr;
    bool EditaPagina(TPagina& pagina) override { return Aleatoria && Dialogos && Dialogos->EditaPagina(pagina); }
    bool RedimensionaPagina(TDadosRedimensiona& dados) override
    {
        return Aleatoria && Dialogos && Dialogos->RedimensionaPagina(dados);
    }
    bool EscolheLeiaute(const TPagina& pagina, const TLeiautePagina* ultimo,
        std::unique_ptr<TLeiautePagina>& escolhido) override
    {
        return Aleatoria && Dialogos && Dialogos->EscolheLeiaute(pagina, ultimo, escolhido);
    }
    bool EditaHQ(THQ& hq, bool nova) override { return Aleatoria && Dialogos && Dialogos->EditaHQ(hq, nova); }
    bool EditaOpcoes(int& tipo, bool& facil) override { return Aleatoria && Dialogos && Dialogos->EditaOpcoes(tipo, facil); }
};

struct TEscolhaFormatoAleatoria : IEscolhaFormato {
    std::mt19937& Sorteio;
    explicit TEscolhaFormatoAleatoria(std::mt19937& s) : Sorteio(s) {}
    bool EscolheFormato(bool, int& valor) override
    {
        valor = std::uniform_int_distribution<int>(-1, 12)(Sorteio);
        return valor >= 0;
    }
};

// Random presses, moves and releases on the outline editor's drawing box, with its tool buttons, popup
// menu and element dialogs answered at random; gives the window's closing result.
int ExecucoesEditorBalao = 0;

int MexeNoEditorBalao(TfrmPoligonos& j, std::mt19937& s)
{
    ++ExecucoesEditorBalao;
    auto sorteia = [&s](int a, int b) { return std::uniform_int_distribution<int>(a, b)(s); };
    j.ExecutaModal = [sorteia](QDialog&) mutable { return sorteia(0, 1) ? int(mrOk) : int(mrCancel); };
    j.EscolheArquivoGravar = [](QWidget*, const QString&, QString&) { return false; };
    j.EscolheArquivoCarregar = [](QWidget*, const QString&, QString&) { return false; };
    j.ExecutaMenu = [sorteia](QMenu& menu, const QPoint&) mutable {
        const QList<QAction*> acoes = menu.actions();
        QAction* a = acoes.value(sorteia(0, int(acoes.size())));
        if (a && !a->isSeparator())
            a->trigger();
    };
    const QList<QToolButton*> botoes = {j.spSeta, j.spReta, j.spElipse, j.spRect, j.spCurva, j.spTexto, j.spFecha,
        j.spPreenchimento, j.spDesenha};
    QWidget* caixa = j.pbDesenho;
    for (int i = 0; i < 60; ++i) {
        const QPoint p(sorteia(-5, caixa->width() + 5), sorteia(-5, caixa->height() + 5));
        switch (sorteia(0, 5)) {
        case 0: botoes.value(sorteia(0, int(botoes.size()) - 1))->click(); break;
        case 1: EnviaMouse(caixa, QEvent::MouseButtonPress, p, sorteia(0, 3) ? Qt::LeftButton : Qt::RightButton); break;
        case 2: EnviaMouse(caixa, QEvent::MouseButtonRelease, p); break;
        case 3: EnviaMouse(caixa, QEvent::MouseMove, p); break;
        case 4: j.udRedimensiona->BotaoBaixo()->click(); break;
        default: EnviaTecla(&j, QEvent::KeyPress, Qt::Key_Escape); break;
        }
    }
    return sorteia(0, 1) ? int(mrOk) : int(mrCancel);
}
// The component dialogs worked at random without being shown (a few controls set, then OK or cancel),
// the picker, the attach dialog and the popup menus answered at random.
struct TJanelasAleatorias : IJanelasComponente {
    std::mt19937& Sorteio;
    TfrmConfiguraImagem Imagem;
    TfrmConfiguraTexto Texto;
    TfrmConfiguraBalao Balao;
    TfrmConfiguraQuadrinho Quadrinho;
    int Dialogos = 0;

    explicit TJanelasAleatorias(std::mt19937& sorteio) : Sorteio(sorteio)
    {
        Imagem.Inicializa();
        Texto.Inicializa();
        Balao.Inicializa();
        Quadrinho.Inicializa();
    }
    int Numero(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(Sorteio); }
    void MexeBase(TfrmConfiguraComponente& d)
    {
        if (Numero(0, 2) == 0)
            d.edLargura->SetValor(Numero(0, 900));
        if (Numero(0, 2) == 0)
            d.edX->SetValor(Numero(-50, 500));
        if (Numero(0, 3) == 0) {
            d.cbUnidadeMedida->setCurrentIndex(Numero(0, 2));
            d.cbUnidadeMedidaSelect();
        }
        if (Numero(0, 3) == 0)
            d.edNome->setText(QStringLiteral("nome %1").arg(Numero(0, 9)));
        d.SaiuDoControle();
    }
    void MexeTexto(TfrmConfiguraTexto& d)
    {
        static const char* const tamanhos[] = {"12", "0", "12a", "", "72", "1"};
        if (Numero(0, 1))
            d.meTexto->setPlainText(Numero(0, 1) ? QStringLiteral("uma\nduas") : QString());
        d.cbTamanhoFonte->setEditText(QString::fromLatin1(tamanhos[Numero(0, 5)]));
        if (Numero(0, 2) == 0)
            d.btNegrito->click();
    }
    bool EditaMolde(TComponentePagina& molde) override
    {
        ++Dialogos;
        TfrmConfiguraComponente* d = nullptr;
        if (dynamic_cast<TQuadrinho*>(&molde))
            d = &Quadrinho;
        else if (dynamic_cast<TBalao*>(&molde))
            d = &Balao;
        else if (dynamic_cast<TImagem*>(&molde))
            d = &Imagem;
        else if (dynamic_cast<TTexto*>(&molde))
            d = &Texto;
        if (!d)
            return false;
        d->Carrega(molde);
        d->Prepara();
        MexeBase(*d);
        if (d == &Texto || d == &Balao)
            MexeTexto(static_cast<TfrmConfiguraTexto&>(*d));
        if (d == &Balao) {
            if (Numero(0, 1))
                Balao.chTemSeta->click();
            Balao.lstFormatoBalao->setCurrentRow(Numero(-1, Balao.lstFormatoBalao->count() - 1));
            Balao.edXFim->SetValor(Numero(-100, 100));
        }
        if (d == &Quadrinho) {
            if (Numero(0, 3) == 0)
                Quadrinho.btLimpar->click();
            Quadrinho.lstFormatoBalao->setCurrentRow(Numero(-1, Quadrinho.lstFormatoBalao->count() - 1));
            Quadrinho.edEspessuraBorda->SetValor(Numero(0, 8));
        }
        if (Numero(0, 2) == 0)
            return false;
        d->Grava(molde);
        return true;
    }
    bool EscolheImagem(const QString&, QString& arquivo, QString& pasta) override
    {
        if (Numero(0, 1))
            return false;
        arquivo = Numero(0, 1) ? QStringLiteral("nao-existe.jpg") : QString();
        pasta.clear();
        return true;
    }
    bool EscolheQuadrinho(const TComponentePagina& pagina, const TComponentePagina*, TAlcaComponente& escolhido) override
    {
        if (pagina.QuantidadeFilhos() == 0 || Numero(0, 2) == 0)
            return false;
        // Any child, panel or not: the surface must refuse what is not a panel.
        escolhido = TAlcaComponente(pagina.GetFilho(Numero(0, pagina.QuantidadeFilhos() - 1)));
        return true;
    }
    TItemMenuSuperficie EscolheItemMenu(const std::vector<TEntradaMenuSuperficie>& entradas, const QPoint&) override
    {
        const std::vector<TItemMenuSuperficie> itens = ItensVisiveis(entradas);
        return itens[size_t(Numero(0, int(itens.size()) - 1))];
    }
};

// The model's own dialogs answered at random too; restored afterwards.
struct TGanchosAleatorios {
    TGanchosDialogo Antigos = GanchosDialogo();
    explicit TGanchosAleatorios(std::mt19937& sorteio)
    {
        std::mt19937* s = &sorteio;
        auto sim = [s] { return std::uniform_int_distribution<int>(0, 1)(*s) == 1; };
        TGanchosDialogo& g = GanchosDialogo();
        g.MostraDialogoBotoes = [s](const QString&, const QString&, TMsgDlgType, TMsgDlgButtons,
                                    const QStringList&) { return std::uniform_int_distribution<int>(1, 7)(*s); };
        g.PerguntaConfirmacao = [sim](const QString&, const QString&, const TConjuntoCaracteres&,
                                    const TConjuntoCaracteres&, int, bool, QString& texto) {
            texto = QStringLiteral("x");
            return sim();
        };
        g.EditaMemo = [sim](QStringList& linhas) {
            linhas = {QStringLiteral("linha")};
            return sim();
        };
        g.EscolheCor = [s](TColor& cor) {
            cor = TColor(std::uniform_int_distribution<int>(0, 0xFFFFFF)(*s));
            return true;
        };
        g.EscolheFonte = [](TFont&) { return false; };
        g.EscolheImagem = [](QString&) { return false; };
        g.SelecionaImagem = [](const QString&, QString&, QString&) { return false; };
        // The outline editor opens and takes random mouse input, tool clicks and menu choices; it is
        // closed with "&Fecha" or the close box at random.
        g.EditaBalaoPersonalizado = [s](TListaElementos& desenho) { EditaBalaoNoEditor(desenho, [s](TfrmPoligonos& j) {
            return MexeNoEditorBalao(j, *s);
        }); };
        g.AbreDocumento = [](const QString&) {};
    }
    ~TGanchosAleatorios() { GanchosDialogo() = Antigos; }
};

// Anything modal that opens during the run is noted and closed, so the run never blocks; a modal dialog
// is a fault (every question goes through the interaction interface). Menus that pop up are closed.
struct TVigiaModal {
    QTimer Timer;
    QStringList Modais;
    TVigiaModal()
    {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                Modais << QString::fromLatin1(m->metaObject()->className()) + QStringLiteral(" ") + m->windowTitle();
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
        });
        Timer.start();
    }
};

int Ambiente(const char* nome, int padrao)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nome, &ok);
    return ok && v > 0 ? v : padrao;
}

// The process's resident memory, for the long runs' progress lines (0 where it cannot be read).
long MemoriaResidenteMB()
{
    long paginas = 0, residentes = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2)
            residentes = 0;
        std::fclose(f);
    }
    return residentes * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
}

// Every component below c (c excluded).
int Descendentes(const TComponentePagina* c)
{
    int n = 0;
    for (int i = 0; i < c->QuantidadeFilhos(); ++i)
        n += 1 + Descendentes(c->GetFilho(i));
    return n;
}

// The largest rectangle, in pixels, of the book's pages and components (a balloon's tail included).
// Typed values clamp at a hundred million pixels a component, and such a page takes a second or more to
// redraw under the sanitizers.
// The book as text: every page's components with name, place and size, children sorted (a deleted
// component that an undo brings back lies on top of its siblings).
QString ArvoreTexto(const TComponentePagina* c)
{
    QString s = QStringLiteral("%1@%2,%3+%4x%5").arg(c->GetNome()).arg(c->GetEsquerda()).arg(c->GetTopo())
                    .arg(c->GetLargura()).arg(c->GetAltura());
    QStringList filhos;
    for (int i = 0; i < c->QuantidadeFilhos(); ++i)
        filhos << ArvoreTexto(c->GetFilho(i));
    filhos.sort();
    return filhos.isEmpty() ? s : s + u'[' + filhos.join(u';') + u']';
}

QString LivroTexto(const THQ& hq)
{
    QStringList paginas;
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n)
        paginas << ArvoreTexto(hq.GetPagina(n));
    return paginas.join(QStringLiteral(" | "));
}

// The text an item of the component shows under that caption, or null when it has none.
std::optional<QString> TextoDoItem(const TComponentePagina& c, const QString& titulo)
{
    for (const TPropertyItem* item : c.GetItens())
        if (item->GetTitulo() == titulo)
            return item->GetTexto();
    return std::nullopt;
}

qint64 MaiorAreaPixels(const THQ& hq)
{
    qint64 maior = 0;
    std::vector<const TComponentePagina*> pilha;
    for (int p = 1; p <= hq.QuantidadePaginas(); ++p)
        pilha.push_back(hq.GetPagina(p));
    while (!pilha.empty()) {
        const TComponentePagina* c = pilha.back();
        pilha.pop_back();
        const TRect r = c->GetRetangulo();
        maior = std::max(maior, qint64(r.Right - r.Left) * qint64(r.Bottom - r.Top));
        for (int i = 0; i < c->QuantidadeFilhos(); ++i)
            pilha.push_back(c->GetFilho(i));
    }
    return maior;
}

// Actions the run never takes: leaving the program, and the manual (a program of the desktop).
bool Excluida(TAcao a)
{
    return a == TAcao::acSair || a == TAcao::acManualOnline;
}

TEST(Macaco, EntradasAleatoriasNaoDerrubamOProgramaEOLivroAindaSalvaECarrega)
{
    const int eventos = Ambiente("VH_MONKEY_EVENTOS", 2000);
    const unsigned semente = unsigned(Ambiente("VH_MONKEY_SEMENTE", 20261217));
    std::mt19937 sorteio(semente);
    auto numero = [&](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(sorteio); };

    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    TGanchosAleatorios ganchos(sorteio);
    TInteracaoAleatoria interacao(sorteio);
    interacao.Livro = pasta.Livro();
    TDialogosAleatorios dialogos(sorteio);
    dialogos.PastaLivros = pasta.Pasta.filePath(QStringLiteral("livros"));
    ASSERT_TRUE(QDir().mkpath(dialogos.PastaLivros));
    {
        // A file where a new book's folder would have to be made.
        QFile arquivo(dialogos.PastaLivros + QStringLiteral("/arquivo.txt"));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    interacao.Dialogos = &dialogos;
    TEscolhaFormatoAleatoria formato(sorteio);
    TVigiaModal vigia;
    QElapsedTimer relogio;
    relogio.start();

    TProgramaEditor programa(pasta.Ini(), &interacao);
    programa.Ferramentas().DefineEscolhaFormato(&formato);
    TJanelasAleatorias janelas(sorteio);
    programa.DefineJanelasComponente(&janelas);
    TfrmPrincipal& principal = programa.Principal();
    principal.show();
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    ASSERT_TRUE(programa.Controlador().AbreArquivoHQ(pasta.Livro()));

    std::vector<TAcao> acoes;
    for (int i = 0; i < QuantidadeAcoes; ++i)
        if (!Excluida(TAcao(i)))
            acoes.push_back(TAcao(i));
    const Qt::Key setas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    const Qt::Key letras[] = {Qt::Key_Z, Qt::Key_Y, Qt::Key_C, Qt::Key_V, Qt::Key_X};
    int reaberturas = 0, comandos = 0, recomecos = 0, meioDigitados = 0;

    for (int n = 0; n < eventos; ++n) {
        // A run that closed the book (or failed to open one) gets it back, as a user would.
        if (!programa.Controlador().HQ()) {
            ++reaberturas;
            if (!programa.Controlador().AbreArquivoHQ(pasta.Livro())) {
                // The random saves may have left no readable book: start from a fresh one.
                pasta.CriaLivro();
                ASSERT_TRUE(programa.Controlador().AbreArquivoHQ(pasta.Livro()));
            }
        }
        // A random dialog is made the active window while it is open; offscreen there is no window manager
        // to hand the activation back to the main window when it closes, as a desktop does, and without it
        // the main window's shortcuts (Ctrl+Z among them) never fire.
        if (!QApplication::activeWindow() && principal.isVisible())
            QApplication::setActiveWindow(&principal);
        TfrmPagina& janela = programa.Pagina();
        TAreaEdicao* area = janela.GetAreaEdicao();
        // Anywhere on the area, or where the user mostly aims: on a component, on a handle of the selection.
        auto ponto = [&]() -> QPoint {
            TInteracaoSuperficie& nucleo = janela.GetNucleo();
            const int alvo = numero(0, 3);
            if (alvo == 1 && nucleo.GetPagina()) {
                std::vector<const TComponentePagina*> todos;
                std::vector<const TComponentePagina*> pilha {nucleo.GetPagina()};
                while (!pilha.empty()) {
                    const TComponentePagina* c = pilha.back();
                    pilha.pop_back();
                    for (int i = 0; i < c->QuantidadeFilhos(); ++i) {
                        todos.push_back(c->GetFilho(i));
                        pilha.push_back(c->GetFilho(i));
                    }
                }
                if (!todos.empty()) {
                    const TRect r = nucleo.GetVista().RetanguloNaTela(*todos[size_t(numero(0, int(todos.size()) - 1))]);
                    return QPoint(numero(r.Left, std::max(r.Left, r.Right - 1)), numero(r.Top, std::max(r.Top, r.Bottom - 1)));
                }
            }
            if (alvo == 2) {
                if (const auto a = nucleo.GetAlcas()) {
                    const TRect alcas[] = {a->SuperiorEsquerda, a->SuperiorDireita, a->InferiorEsquerda,
                        a->InferiorDireita, a->SetaInicio, a->SetaFim};
                    return CentroAlca(alcas[numero(0, 5)]) + QPoint(numero(-2, 2), numero(-2, 2));
                }
            }
            return QPoint(numero(-10, area->width() + 10), numero(-10, area->height() + 10));
        };
        const Qt::MouseButton botao = numero(0, 5) == 0 ? Qt::RightButton : Qt::LeftButton;
        const Qt::KeyboardModifiers shift = numero(0, 3) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        const int tipo = numero(0, 99);
        if (tipo < 25) {
            const QPoint p = ponto();
            EnviaMouse(area, QEvent::MouseButtonPress, p, botao, shift);
            EnviaMouse(area, QEvent::MouseButtonRelease, p, botao, shift);
        } else if (tipo < 45) {
            const QPoint de = ponto();
            Arrasta(area, de, numero(0, 1) ? ponto() : de + QPoint(numero(-40, 40), numero(-40, 40)), numero(1, 5),
                shift);
        } else if (tipo < 52) {
            // Qt's order: press, release, double click, release.
            const QPoint p = ponto();
            EnviaMouse(area, QEvent::MouseButtonPress, p, botao);
            EnviaMouse(area, QEvent::MouseButtonRelease, p, botao);
            EnviaMouse(area, QEvent::MouseButtonDblClick, p, botao);
            EnviaMouse(area, QEvent::MouseButtonRelease, p, botao);
        } else if (tipo < 70) {
            // An arrow held for a few ticks, sometimes with auto-repeated events, sometimes another key
            // pressed before the release.
            const Qt::Key k = setas[numero(0, 3)];
            EnviaTecla(&janela, QEvent::KeyPress, k, shift);
            for (int t = numero(0, 8); t > 0; --t) {
                janela.GetNucleo().TickTeclado();
                if (numero(0, 2) == 0) {
                    EnviaTecla(&janela, QEvent::KeyRelease, k, shift, true);
                    EnviaTecla(&janela, QEvent::KeyPress, k, shift, true);
                }
            }
            if (numero(0, 4) == 0)
                EnviaTecla(&janela, QEvent::KeyPress, setas[numero(0, 3)], shift);
            EnviaTecla(&janela, QEvent::KeyRelease, k, shift);
        } else if (tipo < 75) {
            QTest::keyClick(&janela, numero(0, 1) ? Qt::Key_Delete : Qt::Key_Escape);
        } else if (tipo < 85) {
            // The edit keys, as shortcuts of the main window's actions.
            QTest::keyClick(&janela, letras[numero(0, 4)], Qt::ControlModifier);
        } else if (tipo < 86) {
            // An entry of the inspector's list chosen, a row typed into and left without Enter, then the
            // page touched by the mouse or the keys. The typed value never reaches the book, and when
            // the touch changed the book one undo brings back the book as it was before it.
            TfrmPropriedadesObjetos& inspetor = programa.Propriedades();
            THQ* hq = programa.Controlador().HQ();
            if (inspetor.cbObjetos->count() > 0 && numero(0, 1) == 0) {
                const int i = numero(0, inspetor.cbObjetos->count() - 1);
                inspetor.cbObjetos->setCurrentIndex(i);
                emit inspetor.cbObjetos->activated(i);
            }
            TComponentePagina* objeto = inspetor.ObjetoAtual();
            if (!hq || !objeto || inspetor.QuantidadeLinhas() == 0)
                continue;
            const int linha = numero(0, inspetor.QuantidadeLinhas() - 1);
            inspetor.SelecionaLinha(linha);
            QLineEdit* campo = nullptr;
            QString digitado;
            if (inspetor.EditorAtual() == inspetor.edInteiro) {
                campo = inspetor.edInteiro->EditNumerico();
                digitado = QStringLiteral("4321");
            } else if (inspetor.EditorAtual() == inspetor.edReal) {
                campo = inspetor.edReal->EditDecimal();
                digitado = QStringLiteral("4321");
            } else if (inspetor.EditorAtual() == inspetor.edControleString) {
                campo = inspetor.edControleString;
                digitado = QStringLiteral("Meio digitado");
            }
            if (!campo || !inspetor.ItemDaLinha(linha))
                continue;
            const QString titulo = inspetor.ItemDaLinha(linha)->GetTitulo();
            const std::optional<QString> antes = TextoDoItem(*objeto, titulo);
            if (!antes || antes->contains(digitado.left(2)))
                continue;
            const TAlcaComponente alca(objeto);
            ++meioDigitados;
            campo->selectAll();
            QTest::keyClicks(campo, digitado);
            const QString livroAntes = LivroTexto(*hq);
            const int gesto = numero(0, 3);
            if (gesto == 0) {
                const QPoint p = ponto();
                EnviaMouse(area, QEvent::MouseButtonPress, p, Qt::LeftButton);
                EnviaMouse(area, QEvent::MouseButtonRelease, p, Qt::LeftButton);
            } else if (gesto == 1) {
                const QPoint de = ponto();
                Arrasta(area, de, de + QPoint(numero(-40, 40), numero(-40, 40)), numero(1, 5), shift);
            } else if (gesto == 2) {
                const Qt::Key k = setas[numero(0, 3)];
                EnviaTecla(&janela, QEvent::KeyPress, k, shift);
                EnviaTecla(&janela, QEvent::KeyRelease, k, shift);
            } else {
                QTest::keyClick(&janela, Qt::Key_Delete);
            }
            const auto semDigitado = [&](const char* quando) {
                if (TComponentePagina* c = alca.Resolve(*programa.Controlador().HQ())) {
                    EXPECT_NE(TextoDoItem(*c, titulo).value_or(QString()), digitado)
                        << quando << ": " << titulo.toStdString() << " evento " << n;
                }
            };
            semDigitado("depois do gesto");
            THQ* depois = programa.Controlador().HQ();
            if (depois == hq && LivroTexto(*hq) != livroAntes) {
                EXPECT_TRUE(programa.Controlador().Edicao()->HabilitaDesfazer()) << "evento " << n;
                QTest::keyClick(&janela, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(LivroTexto(*hq).toStdString(), livroAntes.toStdString()) << "gesto " << gesto << " evento " << n;
                semDigitado("depois de desfazer");
            }
        } else if (tipo < 89) {
            // A row of the inspector edited: a typed value (sometimes nonsense) and Enter or Escape, a
            // tick box clicked, a list entry taken, or the row's button.
            TfrmPropriedadesObjetos& inspetor = programa.Propriedades();
            if (inspetor.QuantidadeLinhas() > 0) {
                int linha = numero(0, inspetor.QuantidadeLinhas() - 1);
                // A balloon's custom outline row is aimed at now and then, so the outline editor is reached.
                if (numero(0, 2) == 0)
                    for (int i = 0; i < inspetor.QuantidadeLinhas(); ++i)
                        if (inspetor.ItemDaLinha(i)->GetTitulo() == Textos::PropPoligonoPersonalizado)
                            linha = i;
                inspetor.SelecionaLinha(linha);
                QWidget* editor = inspetor.EditorAtual();
                QWidget* teclado = editor;
                if (editor == inspetor.edInteiro)
                    teclado = inspetor.edInteiro->EditNumerico();
                else if (editor == inspetor.edReal)
                    teclado = inspetor.edReal->EditDecimal();
                else if (editor == inspetor.edBotao)
                    teclado = inspetor.edBotao->BoundEdit();
                static const char* const textos[] = {"0", "-1", "7", "250", "99999999999", "1,5", "abc", "Vermelho",
                    "clRed", "$00FF00", "", "Nome novo"};
                if (editor == inspetor.cbControleLista && inspetor.cbControleLista->count() > 0) {
                    inspetor.cbControleLista->setCurrentIndex(numero(0, inspetor.cbControleLista->count() - 1));
                    inspetor.AplicaEdicao();
                } else if (editor == inspetor.edBotao && numero(0, 2) == 0) {
                    inspetor.ClicaBotaoEditor();
                } else if (TPanelPropriedades* celula = inspetor.CelulaValor(linha); celula && celula->TemCheckBox()) {
                    celula->CheckBox()->click();
                } else if (auto* campo = qobject_cast<QLineEdit*>(teclado)) {
                    campo->selectAll();
                    QTest::keyClicks(campo, QString::fromUtf8(textos[numero(0, 11)]));
                    QTest::keyClick(campo, numero(0, 4) == 0 ? Qt::Key_Escape : Qt::Key_Return);
                }
            }
        } else {
            std::vector<QAction*> habilitadas;
            for (TAcao a : acoes)
                if (QAction* q = principal.Acao(a); q && q->isEnabled())
                    habilitadas.push_back(q);
            if (!habilitadas.empty()) {
                ++comandos;
                habilitadas[size_t(numero(0, int(habilitadas.size()) - 1))]->trigger();
            }
        }
        if (n % 50 == 0)
            QCoreApplication::processEvents();
        // A book grown past the size of an A3 page at 300 DPI (typed sizes, resolutions) has been drawn
        // once already; kept, every later redraw would cost seconds and a long run would never end. The
        // run starts over from a fresh book, as a user who made a mess closes it without saving.
        if (const THQ* hq = programa.Controlador().HQ(); hq && MaiorAreaPixels(*hq) > 40'000'000) {
            ++recomecos;
            interacao.Aleatoria = false;
            pasta.CriaLivro();
            ASSERT_TRUE(programa.Controlador().AbreArquivoHQ(pasta.Livro()));
            interacao.Aleatoria = true;
        }
        // Long runs say how far they are and how big the book has grown.
        if ((n + 1) % 1000 == 0 && eventos > 2000) {
            int componentes = 0, paginas = 0;
            if (const THQ* hq = programa.Controlador().HQ()) {
                paginas = hq->QuantidadePaginas();
                for (int p = 1; p <= paginas; ++p)
                    componentes += Descendentes(hq->GetPagina(p));
            }
            std::fprintf(stderr, "[macaco] %d/%d paginas=%d componentes=%d %lld ms %ld MB\n", n + 1, eventos, paginas,
                componentes, relogio.elapsed(), MemoriaResidenteMB());
        }
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(vigia.Modais.isEmpty()) << vigia.Modais.join(u'|').toStdString();
    EXPECT_GT(janelas.Dialogos, 0);
    EXPECT_GT(dialogos.Abertos, 0);

    // The book still saves and loads: the same pages with as many components.
    if (!programa.Controlador().HQ()) {
        ASSERT_TRUE(programa.Controlador().AbreArquivoHQ(pasta.Livro()));
    }
    THQ* hq = programa.Controlador().HQ();
    ASSERT_NE(hq, nullptr);
    QTemporaryDir destino;
    hq->SetPasta(destino.path());
    hq->SetNomeArquivo(QStringLiteral("macaco.hq"));
    ASSERT_TRUE(hq->Salva());
    THQ lido;
    ASSERT_NO_THROW(lido.Carrega(destino.filePath(QStringLiteral("macaco.hq"))));
    ASSERT_EQ(lido.QuantidadePaginas(), hq->QuantidadePaginas());
    for (int p = 1; p <= hq->QuantidadePaginas(); ++p)
        EXPECT_EQ(Descendentes(lido.GetPagina(p)), Descendentes(hq->GetPagina(p))) << "página " << p;

    const int paginas = hq->QuantidadePaginas();
    interacao.Aleatoria = false;
    EXPECT_TRUE(principal.close());
    EXPECT_GT(meioDigitados, 0);
    std::printf("[macaco] eventos=%d semente=%u comandos=%d perguntas=%d reaberturas=%d recomecos=%d paginas=%d "
                "editorbalao=%d meiodigitados=%d dialogos=%d/%d tempo=%lld ms\n",
        eventos, semente, comandos, interacao.Perguntas, reaberturas, recomecos, paginas, ExecucoesEditorBalao,
        meioDigitados, dialogos.Confirmados, dialogos.Abertos, relogio.elapsed());
}

} // namespace
