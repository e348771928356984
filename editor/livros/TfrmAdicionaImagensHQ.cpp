/*
 * Queues pictures from a folder for copying or moving into a book's picture folder, and runs that
 * queue. The left grid is filled from the folder chosen in Pastas; ticked rows go through
 * Enfileira into m_imagens, which holds the queue and the lines shown in the right grid.
 * Right-hand rows store an index into m_imagens.Linhas(), so PreencheImagensHQ must run after each
 * change to those lines. RodaFila does the file work, called either by OK for a book on disk or by
 * ExecutaFila for a book still being created.
 */
#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "kit/janelas/DonoJanela.h"
#include "editor/livros/TConteudoAbrirHQ.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/dialogos/TfrmProgresso.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/imagens/TPreviaImagem.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/tabela/TVinhetariumGridTabela.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Mensagens.h"
#include "platform/Arquivos.h"
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

namespace T {
inline const QString Titulo = QStringLiteral("Adicionar Imagens à HQ");
inline const QString SelecaoPastas = QStringLiteral("Seleção de Pastas");
inline const QString ImagensPastaAtual = QStringLiteral("Imagens na pasta atual");
inline const QString ImagensDisponiveis = QStringLiteral("Imagens disponíveis na HQ");
inline const QString Copiar = QStringLiteral("Copiar Selecionados");
inline const QString Mover = QStringLiteral("Mover Selecionados");
inline const QString Excluir = QStringLiteral("Excluir Selecionados");
inline const QString LegendaCopiar = QStringLiteral("Azul - Arquivos a copiar");
inline const QString LegendaMover = QStringLiteral("Vermelho - Arquivos a mover");
inline const QString MostraPrevia = QStringLiteral("Mostra Prévia");
inline const QString SelecionarTodos = QStringLiteral("Selecionar Todos");
inline const QString LimparSelecao = QStringLiteral("Limpar Seleção");
inline const QString CopiandoArquivos = QStringLiteral("Copiando arquivos...");
} // namespace T

// Both grids share this layout, counted from 1: tick, name, type, size. Marcadas, MarcaTodas,
// Enfileira and the preview read cells by these numbers, so moving a column means changing them as
// well.
TVinhetariumGridTabela* CriaGrade(QTableWidget* grade, QObject* dono)
{
    auto* tabela = new TVinhetariumGridTabela(grade, dono);
    tabela->DefineColunas({QString(), QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Tamanho")});
    tabela->AdicionaTipoColuna(1, TGridTabela::tcCheckBox);
    tabela->HabilitaEdicao();
    tabela->DefineLarguraColuna(1, 24);
    tabela->DefineLarguraColuna(3, 60);
    tabela->DefineLarguraColuna(4, 70);
    // The name takes the width left over by the three fixed columns.
    tabela->AjustaColunaRestante(2);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    return tabela;
}

} // namespace

TfrmAdicionaImagensHQ::TfrmAdicionaImagensHQ(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmAdicionaImagensHQ"));
    DefineTitulo(T::Titulo);
    QWidget* p = pnPrincipal;

    auto* grupoPastas = new TVinhetariumGroupBox(p);
    grupoPastas->setTitle(T::SelecaoPastas);
    Pastas = new TConteudoAbrirHQ(QDir::homePath(), grupoPastas);
    // The grid below lists the folder's pictures instead, so only the folder part of this shared
    // browser is needed.
    Pastas->FileListBox1->hide();
    // The tree shares the left column with the folder's pictures: it asks for less height than in the
    // book browser, where it has the window's height to itself.
    Pastas->DirectoryListBox1->setMinimumHeight(120);
    (new QVBoxLayout(grupoPastas))->addWidget(Pastas);

    auto* pnPrevia = new TVinhetariumPanel(p);
    Previa = new TPreviaImagem(pnPrevia);
    Previa->SetTexto(T::MostraPrevia);
    (new QVBoxLayout(pnPrevia))->addWidget(Previa);

    auto* grupoPasta = new TVinhetariumGroupBox(p);
    grupoPasta->setTitle(T::ImagensPastaAtual);
    grPastaAtual = new QTableWidget(grupoPasta);
    grPastaAtual->setObjectName(QStringLiteral("grPastaAtual"));
    btCopiar = new QPushButton(T::Copiar, grupoPasta);
    btCopiar->setObjectName(QStringLiteral("btCopiar"));
    btMover = new QPushButton(T::Mover, grupoPasta);
    btMover->setObjectName(QStringLiteral("btMover"));
    auto* botoesPasta = new QHBoxLayout;
    botoesPasta->addWidget(btCopiar);
    botoesPasta->addWidget(btMover);
    botoesPasta->addStretch(1);
    auto* lp = new QVBoxLayout(grupoPasta);
    lp->addWidget(grPastaAtual, 1);
    lp->addLayout(botoesPasta);

    auto* grupoHQ = new TVinhetariumGroupBox(p);
    grupoHQ->setTitle(T::ImagensDisponiveis);
    grImagensDiponiveis = new QTableWidget(grupoHQ);
    grImagensDiponiveis->setObjectName(QStringLiteral("grImagensDiponiveis"));
    btExcluir = new QPushButton(T::Excluir, grupoHQ);
    btExcluir->setObjectName(QStringLiteral("btExcluir"));
    // The glyph may be null, in which case the button keeps only its text. The bitmap is freed at
    // the end of the if, once the icon has been made from it.
    if (std::unique_ptr<TBitmap> glifo = BibliotecaImagens().ImagemLixo2())
        btExcluir->setIcon(IconeGlifo(*glifo));
    auto* lbCopiar = new QLabel(T::LegendaCopiar, grupoHQ);
    lbCopiar->setStyleSheet(QStringLiteral("color: #0000FF;"));
    auto* lbMover = new QLabel(T::LegendaMover, grupoHQ);
    lbMover->setStyleSheet(QStringLiteral("color: #FF0000;"));
    auto* legendas = new QVBoxLayout;
    legendas->addWidget(lbCopiar, 0, Qt::AlignRight);
    legendas->addWidget(lbMover, 0, Qt::AlignRight);
    auto* botoesHQ = new QHBoxLayout;
    botoesHQ->addWidget(btExcluir);
    botoesHQ->addStretch(1);
    botoesHQ->addLayout(legendas);
    auto* lh = new QVBoxLayout(grupoHQ);
    lh->addWidget(grImagensDiponiveis, 1);
    lh->addLayout(botoesHQ);

    auto* grade = new QGridLayout(p);
    grade->setContentsMargins(10, 10, 10, 10);
    grade->setSpacing(8);
    grade->addWidget(grupoPastas, 0, 0);
    grade->addWidget(pnPrevia, 0, 1);
    grade->addWidget(grupoPasta, 1, 0);
    grade->addWidget(grupoHQ, 1, 1);
    grade->setRowStretch(0, 2);
    grade->setRowStretch(1, 3);

    GradePasta = CriaGrade(grPastaAtual, this);
    GradeHQ = CriaGrade(grImagensDiponiveis, this);
    for (auto [tabela, widget] : {std::pair {GradePasta, grPastaAtual}, std::pair {GradeHQ, grImagensDiponiveis}}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        // The structured bindings are copied into named captures, because C++17 does not let a
        // lambda capture them directly. Each menu thus keeps the pointers of its own grid after
        // the loop ends.
        connect(widget, &QWidget::customContextMenuRequested, this, [this, tabela = tabela, widget = widget](const QPoint& pos) {
            QMenu menu;
            menu.addAction(T::SelecionarTodos, this, [this, tabela] { MarcaTodas(tabela, true); });
            menu.addAction(T::LimparSelecao, this, [this, tabela] { MarcaTodas(tabela, false); });
            // A scroll area reports this position in the coordinates of its viewport. Mapping it
            // through the table itself would shift the menu by the size of the headers.
            menu.exec(widget->viewport()->mapToGlobal(pos));
        });
    }

    btOk->setDefault(false);
    btOk->setAutoDefault(false);
    // Drops the base's connections from OK to this window; btOkClick has to run the queue before
    // anything closes it.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmAdicionaImagensHQ::btOkClick);
    connect(btCopiar, &QPushButton::clicked, this, &TfrmAdicionaImagensHQ::btCopiarClick);
    connect(btMover, &QPushButton::clicked, this, &TfrmAdicionaImagensHQ::btMoverClick);
    connect(btExcluir, &QPushButton::clicked, this, &TfrmAdicionaImagensHQ::btExcluirClick);
    // Qt counts rows and columns from 0 and the grid helper from 1, so cell row 0 is data row 1.
    // Column 0 holds the tick box, where quick clicks are meant for the tick and must not queue
    // the picture.
    connect(grPastaAtual, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        if (coluna == 0 || linha < 0 || linha >= GradePasta->NumeroLinhas())
            return;
        grPastaAtualDblClick(linha + 1);
    });
    // With no current cell Qt reports row -1, which becomes 0 here and is turned away by
    // AtualizaPrevia.
    connect(grPastaAtual, &QTableWidget::currentCellChanged, this, [this](int linha) { AtualizaPrevia(false, linha + 1); });
    connect(grImagensDiponiveis, &QTableWidget::currentCellChanged, this, [this](int linha) { AtualizaPrevia(true, linha + 1); });
    // The folder list moves on a double click, Enter or another drive; the left list follows.
    connect(Pastas->DirectoryListBox1, &QTreeWidget::itemDoubleClicked, this, [this] { PreenchePastaAtual(); });
    connect(Pastas->DriveComboBox1, &QComboBox::activated, this, [this] { PreenchePastaAtual(); });
    // On platforms where a double click also activates the item, the list is filled twice.
    // PreenchePastaAtual clears the grid first, so no row appears double.
    connect(Pastas->DirectoryListBox1, &QTreeWidget::itemActivated, this, [this] { PreenchePastaAtual(); });

    resize(754 + 2 * BorderWidth(), 508 + 2 * BorderWidth());
}

TfrmAdicionaImagensHQ::~TfrmAdicionaImagensHQ() = default;

void TfrmAdicionaImagensHQ::SetHQExistente(bool existente)
{
    m_imagens.SetHQExistente(existente);
}

// Changes the destination and redraws the right grid at once, so its rows match the new folder's
// lines.
void TfrmAdicionaImagensHQ::SetPastaImagensHQ(const QString& pasta)
{
    m_imagens.SetPastaImagensHQ(pasta);
    PreencheImagensHQ();
}

void TfrmAdicionaImagensHQ::SetPastaAtual(const QString& pasta)
{
    Pastas->DefinePasta(pasta);
    // Needed here because the signals connected in the constructor come from the user's clicks and
    // keys, not from a folder set by code.
    PreenchePastaAtual();
}

QStringList TfrmAdicionaImagensHQ::ListaArquivosFila() const
{
    return m_imagens.ListaArquivosFila();
}

void TfrmAdicionaImagensHQ::LimpaFila()
{
    // The order matters: the queue is emptied, the lines are rebuilt without it, and only then is
    // the grid filled from those lines.
    m_imagens.LimpaFila();
    m_imagens.RecarregaLinhas();
    PreencheImagensHQ();
}

// Brings the reused window up to date with the disk and hides the picture left from the last
// preview. LimpaFila is not called here, so a caller starting on another book has to call it.
void TfrmAdicionaImagensHQ::Prepara()
{
    Inicializa();
    Previa->OcultaImagem();
    PreenchePastaAtual();
    m_imagens.RecarregaLinhas();
    PreencheImagensHQ();
    setEnabled(true);
}

void TfrmAdicionaImagensHQ::Executa()
{
    Prepara();
    exec();
}

void TfrmAdicionaImagensHQ::PreenchePastaAtual()
{
    GradePasta->IniciaAtualizacao();
    GradePasta->Limpa();
    // Only the folder is passed, not the queue, so a picture already queued may be listed again
    // after a refill; Enfileira then answers that it is already there. A refill also loses the
    // ticks.
    for (const TOperacaoArquivo& o : ListaImagensPasta(Pastas->Pasta(), TOperacaoArquivo::Copiar))
        GradePasta->AdicionaLinha({TGridTabela::CheckLimpo, o.Nome, o.Tipo, o.Tamanho});
    GradePasta->FinalizaAtualizacao();
}

void TfrmAdicionaImagensHQ::PreencheImagensHQ()
{
    GradeHQ->IniciaAtualizacao();
    GradeHQ->Limpa();
    const auto& linhas = m_imagens.Linhas();
    for (size_t i = 0; i < linhas.size(); ++i) {
        const TOperacaoArquivo& o = linhas[i];
        GradeHQ->AdicionaLinha({TGridTabela::CheckLimpo, o.Nome, o.Tipo, o.Tamanho});
        // The row just added is the last one, so its number equals the row count. The index stored
        // in it is how deletion, colouring and preview get back to the entry.
        GradeHQ->DefineObjetoLinha(GradeHQ->NumeroLinhas(), QVariant(int(i)));
    }
    GradeHQ->FinalizaAtualizacao();
    // Queued copies in blue, moves in red.
    for (int n = 1; n <= GradeHQ->NumeroLinhas(); ++n) {
        // n counts from 1 and the table's items from 0: data row 3 is coloured through item row 2.
        // Entries already in the folder keep the normal text colour.
        const int i = GradeHQ->ObjetoLinha(n).toInt();
        if (i < 0 || size_t(i) >= linhas.size() || linhas[size_t(i)].Operacao == TOperacaoArquivo::NaPasta)
            continue;
        const QColor cor = linhas[size_t(i)].Operacao == TOperacaoArquivo::Mover ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF);
        for (int c = 0; c < grImagensDiponiveis->columnCount(); ++c)
            if (QTableWidgetItem* item = grImagensDiponiveis->item(n - 1, c))
                item->setForeground(cor);
    }
}

// Returns the ticked data rows, counted from 1 in ascending order; Enfileira relies on that order
// when it walks them backwards.
std::vector<int> TfrmAdicionaImagensHQ::Marcadas(TVinhetariumGridTabela* grade) const
{
    std::vector<int> linhas;
    for (int n = 1; n <= grade->NumeroLinhas(); ++n)
        if (grade->Celula(1, n) == TGridTabela::CheckMarcado)
            linhas.push_back(n);
    return linhas;
}

void TfrmAdicionaImagensHQ::MarcaTodas(TVinhetariumGridTabela* grade, bool marca)
{
    for (int n = 1; n <= grade->NumeroLinhas(); ++n)
        grade->DefineCelula(1, n, marca ? TGridTabela::CheckMarcado : TGridTabela::CheckLimpo);
}

// Asks in one of two forms: Yes and No with their "to all" variants when several files may need
// the same answer, otherwise OK and Cancel. The button's result goes back unchanged for the caller
// to interpret.
int TfrmAdicionaImagensHQ::Pergunta(const QString& texto, bool comTodos)
{
    if (comTodos)
        return MostraDialogo(
            texto, mtConfirmation, Botao(mbYes) | Botao(mbNo) | Botao(mbNoToAll) | Botao(mbYesToAll));
    return MostraDialogo(texto, mtInformation, Botao(mbOK) | Botao(mbCancel));
}

// Queues the ticked rows from the bottom up and removes from the left grid those that were
// accepted. With rows 2, 5 and 7 ticked and 5 refused, OK in the message goes on to 2; then 7 and
// 2 are removed and 5 stays, still ticked. Cancel stops at 5, but 7 is queued already and is still
// removed.
void TfrmAdicionaImagensHQ::Enfileira(uint8_t operacao)
{
    const std::vector<int> marcadas = Marcadas(GradePasta);
    std::vector<int> enfileiradas;
    for (auto i = marcadas.rbegin(); i != marcadas.rend(); ++i) {
        TOperacaoArquivo o;
        o.Nome = GradePasta->Celula(2, *i);
        o.Tipo = GradePasta->Celula(3, *i);
        o.Tamanho = GradePasta->Celula(4, *i);
        if (m_imagens.Enfileira(Pastas->Pasta(), o, operacao)) {
            enfileiradas.push_back(*i);
            continue;
        }
        if (MostraDialogo(MotivoNaoEnfileirou(o), mtInformation, Botao(mbOK) | Botao(mbCancel)) != mrOk)
            break;
    }
    // Highest first, so the numbers of the rows still to go stay right.
    for (int linha : enfileiradas)
        GradePasta->RemoveLinha(linha);
    PreencheImagensHQ();
}

// Turns a refusal by m_imagens.Enfileira into a message. An empty reason from MotivoRecusa means
// the name itself is acceptable, which leaves a picture of that name already being there.
QString TfrmAdicionaImagensHQ::MotivoNaoEnfileirou(const TOperacaoArquivo& arquivo)
{
    const QString motivo = TImagensHQ::MotivoRecusa(arquivo);
    return motivo.isEmpty() ? TextosImagensHQ::JaExiste.arg(arquivo.Nome) : motivo;
}

void TfrmAdicionaImagensHQ::grPastaAtualDblClick(int linha)
{
    // That one picture is queued for copying; the ticks of the other rows stay as the user left them.
    TOperacaoArquivo o;
    o.Nome = GradePasta->Celula(2, linha);
    o.Tipo = GradePasta->Celula(3, linha);
    o.Tamanho = GradePasta->Celula(4, linha);
    if (m_imagens.Enfileira(Pastas->Pasta(), o, TOperacaoArquivo::Copiar))
        GradePasta->RemoveLinha(linha);
    else
        MostraDialogo(MotivoNaoEnfileirou(o), mtInformation, Botao(mbOK));
    PreencheImagensHQ();
}

void TfrmAdicionaImagensHQ::btCopiarClick()
{
    Enfileira(TOperacaoArquivo::Copiar);
}

void TfrmAdicionaImagensHQ::btMoverClick()
{
    Enfileira(TOperacaoArquivo::Mover);
}

void TfrmAdicionaImagensHQ::btExcluirClick()
{
    // These are indices into Linhas(), not grid rows. They are all gathered before the call
    // because deleting entries changes the lines they point into.
    std::vector<int> indices;
    for (int n : Marcadas(GradeHQ))
        indices.push_back(GradeHQ->ObjetoLinha(n).toInt());
    m_imagens.Exclui(indices, [this](const QString& texto, bool comTodos) { return Pergunta(texto, comTodos); });
    PreencheImagensHQ();
}

// True only when the queue ran to its end. Both a cancelled and an aborted run give false, which
// keeps the book dialog open, whereas btOkClick below stays open only for an aborted one.
bool TfrmAdicionaImagensHQ::ExecutaFila()
{
    return RodaFila() == TImagensHQ::Concluida;
}

// Runs the queue behind a progress window with one step per queued file, then redraws the right
// grid from what is left.
TImagensHQ::TResultado TfrmAdicionaImagensHQ::RodaFila()
{
    int total = 0;
    for (const TOperacaoArquivo& o : m_imagens.Fila())
        total += o.Operacao != TOperacaoArquivo::NaPasta;
    // With nothing queued the call is still made, for the folder's sake, but no progress window
    // flashes up. The callbacks can be empty because there is no file to announce or ask about.
    if (total == 0)
        return m_imagens.CriaPastaEProcessaFila({}, {});
    TfrmProgresso progresso(nullptr, total, T::CopiandoArquivos, true, true, false, 0);
    AssociaDono(progresso, this);
    progresso.Mostra(false);
    bool primeiro = true;
    const TImagensHQ::TResultado resultado = m_imagens.CriaPastaEProcessaFila(
        [&](const QString& mensagem) {
            // A message announces a file before it is handled, so the step counted here belongs to
            // the previous one. With three files the bar stands at 0, 1 and 2 as each is
            // announced, and Completa fills in the last.
            if (!primeiro)
                progresso.Incrementa(1);
            primeiro = false;
            progresso.AtualizaMensagem(mensagem);
            // False asks the queue to stop; Cancel is therefore noticed between files, when the
            // next one is announced.
            return !progresso.Cancelado;
        },
        [this](const QString& texto, bool comTodos) { return Pergunta(texto, comTodos); });
    progresso.Completa();
    PreencheImagensHQ();
    return resultado;
}

void TfrmAdicionaImagensHQ::btOkClick()
{
    // The window stays disabled while the queue runs, so that no click can change the lines being
    // processed. It has to be enabled again before activateWindow, and before staying open for
    // another try.
    setEnabled(false);
    m_imagens.MontaFila();
    TImagensHQ::TResultado resultado = TImagensHQ::Concluida;
    // For a book being created the queue is only assembled here; the window closes and the book
    // dialog runs it later through ExecutaFila.
    if (m_imagens.HQExistente())
        resultado = RodaFila();
    setEnabled(true);
    activateWindow();
    // Only Cancel in the copy-failure message keeps the window open, on what is left; a run stopped in
    // the progress window, or whose failures were passed over with OK, is over and the window closes.
    if (resultado != TImagensHQ::Abortada)
        done(mrOk);
}

// Shows the picture of one data row, counted from 1, unless the preview is switched off. Rows of
// the right grid lead to the file through their stored index, rows of the left one through the
// folder and the name in column 2.
void TfrmAdicionaImagensHQ::AtualizaPrevia(bool daHQ, int linha)
{
    if (!Previa->VisualizaPrevia() || linha < 1)
        return;
    QString arquivo;
    if (daHQ) {
        const QVariant indice = GradeHQ->ObjetoLinha(linha);
        const auto& linhas = m_imagens.Linhas();
        // The current cell can change while the grid is being refilled, before a row has its index
        // or after the lines have shrunk, so the index is checked before use.
        if (!indice.isValid() || indice.toInt() < 0 || size_t(indice.toInt()) >= linhas.size())
            return;
        arquivo = linhas[size_t(indice.toInt())].Caminho();
    } else {
        arquivo = CaminhoNaPasta(Pastas->Pasta(), GradePasta->Celula(2, linha));
    }
    try {
        Previa->CarregaArquivo(arquivo);
    } catch (const std::exception&) {
        Previa->OcultaImagem(); // a damaged picture shows nothing
    }
}
