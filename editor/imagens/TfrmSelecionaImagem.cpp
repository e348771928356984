/*
 * Lets the user choose a picture from a list with a preview or through a file dialog, and keeps
 * the choice for ArquivoSelecionado to report. CarregaPasta and AdicionaArquivosFila fill the
 * list, SelecionaArquivo marks an entry and Executa runs the choice. m_pastaExterna decides where
 * the result is read: while it is empty the selected entry counts, otherwise the path in
 * m_arquivoDialogo. The folder has to be loaded before the queue, because a queued picture is
 * skipped only when its name is already listed.
 */
#include "editor/imagens/TfrmSelecionaImagem.h"
#include "editor/dialogos/TextosComponentes.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/imagens/TPreviaImagem.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/Mensagens.h"
#include "model/comum/NomesImagem.h"
#include "platform/Arquivos.h"
#include "platform/IniFile.h"
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Each entry carries its folder beside its name, as queued pictures may come from folders other
// than the one listed.
constexpr int PapelPasta = Qt::UserRole;
constexpr int PapelNome = Qt::UserRole + 1;

// The list sorts as a desktop file list does: letter case ignored, then the exact name for a tie.
class TItemArquivo : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& outro) const override
    {
        // "a.jpg" and "A.jpg" tie in the first comparison; the exact one then puts "A.jpg" first,
        // so their order does not depend on which was added first.
        const int c = text().compare(outro.text(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : text() < outro.text();
    }
};
} // namespace

// Names here come from a folder listing or the file dialog: ':' and '\' are letters of the name.
QString TImagemEmArquivo::Caminho() const
{
    return CaminhoNaPasta(Pasta, Nome);
}

int TfrmSelecionaImagem::LimitaTamanhoScroller(int tamanho, int larguraTotal)
{
    // Leaves at least 50 pixels on either side: in a width of 600, 20 becomes 50 and 590 becomes
    // 550. The inner max keeps the upper limit from falling below 50 in a narrow window, where
    // std::clamp would have its bounds reversed and no defined result.
    const int maximo = std::max(larguraTotal - 50, 50);
    return std::clamp(tamanho, 50, maximo);
}

TfrmSelecionaImagem::TfrmSelecionaImagem(TIniFile* ini, QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_ini(ini)
{
    setObjectName(QStringLiteral("frmSelecionaImagem"));
    SetRedimensionavel(true);
    auto* corpo = new QVBoxLayout(pnPrincipal);
    corpo->setContentsMargins(8, 8, 8, 8);
    pnAux = new QWidget(pnPrincipal);
    pnAux->setObjectName(QStringLiteral("pnAux"));
    pnAux->setAutoFillBackground(true);
    QPalette branco = pnAux->palette();
    branco.setColor(QPalette::Window, Qt::white);
    pnAux->setPalette(branco);
    corpo->addWidget(pnAux);
    auto* aux = new QHBoxLayout(pnAux);
    aux->setContentsMargins(1, 1, 1, 1);
    Splitter1 = new QSplitter(Qt::Horizontal, pnAux);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(4);
    Splitter1->setChildrenCollapsible(false);
    aux->addWidget(Splitter1);
    pnListaArquivos = new QWidget(Splitter1);
    pnListaArquivos->setObjectName(QStringLiteral("pnListaArquivos"));
    auto* lista = new QVBoxLayout(pnListaArquivos);
    lista->setContentsMargins(0, 0, 0, 0);
    lsArquivos = new QListWidget(pnListaArquivos);
    lsArquivos->setObjectName(QStringLiteral("lsArquivos"));
    lsArquivos->setSortingEnabled(true);
    lista->addWidget(lsArquivos);
    pnPrevia = new QWidget(Splitter1);
    pnPrevia->setObjectName(QStringLiteral("pnPrevia"));
    auto* previa = new QVBoxLayout(pnPrevia);
    previa->setContentsMargins(0, 0, 0, 0);
    prImagem = new TPreviaImagem(pnPrevia);
    prImagem->setObjectName(QStringLiteral("prImagem"));
    prImagem->SetVisualizaPrevia(true);
    previa->addWidget(prImagem);
    Splitter1->addWidget(pnListaArquivos);
    Splitter1->addWidget(pnPrevia);
    // Extra width goes to the preview when the window grows.
    Splitter1->setStretchFactor(1, 1);

    btLocaliza = CriaBotaoRodape(pnRodape, "btLocaliza", Textos::BotaoLocalizar, BibliotecaImagens().ImagemMiniLupa());
    btAdicionarImagens = CriaBotaoRodape(pnRodape, "btAdicionarImagens", Textos::BotaoAdicionarImagens,
        BibliotecaImagens().ImagemAdicionarNovasImagens());
    LayoutRodape()->insertWidget(0, btLocaliza);
    LayoutRodape()->insertWidget(1, btAdicionarImagens);

    // OK and Cancel carry no result of their own here: OK records the choice first.
    disconnect(btOk, &QPushButton::clicked, nullptr, nullptr);
    disconnect(btCancela, &QPushButton::clicked, nullptr, nullptr);
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btCancela, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btLocaliza, &QPushButton::clicked, this, [this] { btLocalizaClick(); });
    connect(btAdicionarImagens, &QPushButton::clicked, this, [this] { btAdicionarImagensClick(); });
    connect(lsArquivos, &QListWidget::itemSelectionChanged, this, [this] { AtualizaPrevia(); });
    // A double click goes through the OK button, so the name is checked in btOkClick as for a
    // normal click.
    connect(lsArquivos, &QListWidget::itemDoubleClicked, this, [this] {
        if (btOk->isEnabled())
            btOk->click();
    });
    resize(616 + 2 * BorderWidth(), 393 + 2 * BorderWidth());

    // The default way to locate a file, which can be replaced by assigning another function. It
    // opens on the given file if there is one, otherwise on the folder, and a cancelled dialog
    // gives an empty path and false.
    AoLocalizar = [this](const QString& pasta, const QString& arquivo, QString& escolhido) {
        const QString inicial = arquivo.isEmpty() ? pasta : arquivo;
        escolhido = QFileDialog::getOpenFileName(this, QString(), inicial, Textos::FiltroImagens);
        return !escolhido.isEmpty();
    };
}

TfrmSelecionaImagem::~TfrmSelecionaImagem()
{
    LimpaLista();
    // An exception leaving a destructor would end the program. The settings object is used here
    // for the last time, so it must outlive this window.
    try {
        GravaConfiguracao();
    } catch (...) {
        // A settings file that cannot be written loses the list width, nothing else.
    }
}

void TfrmSelecionaImagem::FormCreate()
{
    TVinhetariumFormDialogoConfirmacao::FormCreate();
    m_selecionou = false;
    DefineTitulo(Textos::TituloSelecionaImagem);
    prImagem->SetTexto(Textos::LegendaMostraPrevia);
    prImagem->SetTextoMenu(Textos::MenuVisualiza);
    btOk->setEnabled(false);
    LeConfiguracao();
}

void TfrmSelecionaImagem::LeConfiguracao()
{
    if (!m_ini)
        return;
    CarregaConfiguracao(*m_ini);
    const QString secao = SecaoIni();
    prImagem->SetVisualizaPrevia(m_ini->ReadBool(secao, QStringLiteral("MostraPrevia"), true));
    // The stored width may not suit the window's present width, so it is limited before use; the
    // preview gets the rest, at least one pixel.
    m_tamanhoScroller = LimitaTamanhoScroller(
        m_ini->ReadInteger(secao, QStringLiteral("TamanhoScroller"), TamanhoScrollerPadrao), width());
    Splitter1->setSizes({m_tamanhoScroller, std::max(width() - m_tamanhoScroller, 1)});
}

void TfrmSelecionaImagem::GravaConfiguracao()
{
    if (!m_ini)
        return;
    SalvaConfiguracao(*m_ini);
    const QString secao = SecaoIni();
    m_ini->WriteBool(secao, QStringLiteral("MostraPrevia"), prImagem->VisualizaPrevia());
    const QList<int> tamanhos = Splitter1->sizes();
    // A splitter that has not been laid out can report no sizes or a width of 0. The remembered
    // width is written in that case, so a window that was never shown does not spoil the setting.
    const int tamanho = isVisible() || !tamanhos.isEmpty() ? tamanhos.value(0, m_tamanhoScroller) : m_tamanhoScroller;
    m_ini->WriteInteger(secao, QStringLiteral("TamanhoScroller"),
        LimitaTamanhoScroller(tamanho > 0 ? tamanho : m_tamanhoScroller, width()));
}

void TfrmSelecionaImagem::showEvent(QShowEvent* evento)
{
    TVinhetariumFormDialogoConfirmacao::showEvent(evento);
    // Set again because the splitter has its real width only once the window is shown, and sizes
    // given earlier may have been rescaled.
    Splitter1->setSizes({m_tamanhoScroller, std::max(Splitter1->width() - m_tamanhoScroller, 1)});
    AtualizaPrevia();
}

void TfrmSelecionaImagem::LimpaLista()
{
    lsArquivos->clear();
}

void TfrmSelecionaImagem::CarregaPasta(const QString& pasta)
{
    // An empty or missing folder leaves both the list and m_pasta untouched. Entries are added to
    // those already there, so a caller wanting a fresh list clears it first.
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        return;
    // Regular files only (a FIFO named like a picture would hold the preview waiting for a writer),
    // hidden ones left out as a desktop file list does.
    for (const TEntradaPasta& e : LeEntradasPasta(pasta))
        if (e.Regular && !e.Nome.startsWith(u'.') && ExtensaoImagemValida(e.Nome))
            AdicionaArquivo(CaminhoNaPasta(pasta, e.Nome));
    m_pasta = pasta;
}

void TfrmSelecionaImagem::AdicionaArquivo(const QString& caminho)
{
    const QString nome = NomeNoSistema(caminho);
    auto* item = new TItemArquivo(nome);
    item->setData(PapelPasta, PastaNoSistema(caminho));
    item->setData(PapelNome, nome);
    // The list owns the item from here on and sorts it into place, so its row is not necessarily
    // the last.
    lsArquivos->addItem(item);
    btOk->setEnabled(ItemSelecionado() != nullptr);
}

void TfrmSelecionaImagem::AdicionaArquivosFila(const QStringList& caminhos)
{
    // The full queue is kept, skipped names included, so that btAdicionarImagensClick can list it
    // again when AoListarFila is not set.
    m_fila = caminhos;
    for (const QString& caminho : caminhos) {
        // A queued picture whose name is already listed would be copied over nothing: the folder's file
        // is the one the name will find.
        const QString nome = NomeNoSistema(caminho);
        // The two flags together ask for the whole name with its exact letter case, so "Capa.jpg"
        // does not keep out "capa.jpg". Of two queued files with the same name, the first is
        // listed.
        if (nome.isEmpty() || !lsArquivos->findItems(nome, Qt::MatchFixedString | Qt::MatchCaseSensitive).isEmpty())
            continue;
        AdicionaArquivo(caminho);
    }
}

QListWidgetItem* TfrmSelecionaImagem::ItemSelecionado() const
{
    const QList<QListWidgetItem*> itens = lsArquivos->selectedItems();
    return itens.isEmpty() ? nullptr : itens.first();
}

void TfrmSelecionaImagem::SelecionaArquivo(const QString& nome)
{
    m_arquivoDialogo = nome;
    QListWidgetItem* achado = nullptr;
    // The exact name wins: "a.jpg" and "A.jpg" may both lie in the folder. A Windows path an old book
    // stored ("C:\Fotos\capa.jpg") is then looked for by its name part, as the picture finds its file.
    for (const QString& procurado : NomesProcuraImagem(nome)) {
        for (int i = 0; i < lsArquivos->count() && !achado; ++i)
            if (lsArquivos->item(i)->text() == procurado)
                achado = lsArquivos->item(i);
        for (int i = 0; i < lsArquivos->count() && !achado; ++i)
            if (lsArquivos->item(i)->text().compare(procurado, Qt::CaseInsensitive) == 0)
                achado = lsArquivos->item(i);
    }
    // Cleared first, so a name that is not found leaves nothing selected instead of the previous
    // entry.
    lsArquivos->clearSelection();
    if (achado) {
        lsArquivos->setCurrentItem(achado);
        achado->setSelected(true);
    }
    // Called directly, as the selection signal does not come when the selection stays the same.
    AtualizaPrevia();
}

void TfrmSelecionaImagem::AtualizaPrevia()
{
    QListWidgetItem* item = ItemSelecionado();
    // OK follows the selection alone, not whether the preview could be loaded. This method also
    // runs from a Qt signal, through which a loading error must not escape, hence the catch below.
    btOk->setEnabled(item != nullptr);
    if (!item) {
        prImagem->OcultaImagem();
        return;
    }
    const TImagemEmArquivo arquivo {item->data(PapelPasta).toString(), item->data(PapelNome).toString()};
    try {
        prImagem->OcultaImagem();
        prImagem->CarregaArquivo(arquivo.Caminho());
    } catch (...) {
        // A file that cannot be read shows the cross; choosing it is still the user's call.
        prImagem->OcultaImagem();
    }
}

QString TfrmSelecionaImagem::ArquivoSelecionado() const
{
    // For an outside file the name is cut from the dialog's path; otherwise it is the selected
    // entry's, or empty with none selected.
    if (!m_pastaExterna.isEmpty())
        return NomeNoSistema(m_arquivoDialogo);
    QListWidgetItem* item = ItemSelecionado();
    return item ? item->data(PapelNome).toString() : QString();
}

bool TfrmSelecionaImagem::LocalizaArquivo()
{
    QString inicial;
    if (!m_pastaExterna.isEmpty()) {
        const QString nome = ArquivoSelecionado();
        // The dialog opens on the earlier outside file only while that file still exists,
        // otherwise on its folder.
        if (!nome.isEmpty() && FileExists(CaminhoNaPasta(m_pastaExterna, nome)))
            inicial = CaminhoNaPasta(m_pastaExterna, nome);
    }
    QString escolhido;
    if (!AoLocalizar || !AoLocalizar(m_pastaExterna.isEmpty() ? m_pasta : m_pastaExterna, inicial, escolhido)
        || escolhido.isEmpty())
        return false;
    // Changed only after a real choice, so a cancelled dialog keeps the previous path.
    m_arquivoDialogo = escolhido;
    return true;
}

bool TfrmSelecionaImagem::Executa(const QString& pastaExterna)
{
    m_selecionou = false;
    m_pastaExterna = pastaExterna;
    // The window is run only when it has entries to show and no outside folder was given;
    // otherwise the file dialog opens at once. After the window, m_selecionou holds the answer and
    // the code returned by exec is not used.
    if (lsArquivos->count() > 0 && pastaExterna.isEmpty()) {
        exec();
        return m_selecionou;
    }
    // The order matters: LocalizaArquivo writes the path that AceitaEscolha then checks.
    const bool ok
        = LocalizaArquivo() && AceitaEscolha(NomeNoSistema(m_arquivoDialogo), PastaNoSistema(m_arquivoDialogo));
    // Choosing "/fotos/capa.jpg" stores "/fotos" here, and ArquivoSelecionado then returns
    // "capa.jpg". A cancel or a refusal empties it, so the result is read from the list again.
    m_pastaExterna = ok ? PastaNoSistema(m_arquivoDialogo) : QString();
    return ok;
}

bool TfrmSelecionaImagem::AceitaEscolha(const QString& nome, const QString& pastaExterna)
{
    const QString motivo = MotivoImagemRecusada(nome, pastaExterna);
    // An empty reason means the name is accepted. A refusal is shown to the user here, so callers
    // only have to stop.
    if (motivo.isEmpty())
        return true;
    MostraDialogo(TextosNomesImagem::EscolhaRecusada.arg(motivo), mtError, Botao(mbOK));
    return false;
}

void TfrmSelecionaImagem::btOkClick()
{
    QListWidgetItem* item = ItemSelecionado();
    // A name the book file cannot hold keeps the window open on it, so another can be chosen.
    if (!item || !AceitaEscolha(item->data(PapelNome).toString(), QString()))
        return;
    // Emptied so that ArquivoSelecionado reads the list entry and not an outside file located
    // earlier.
    m_pastaExterna.clear();
    m_selecionou = true;
    done(mrOk);
}

void TfrmSelecionaImagem::btLocalizaClick()
{
    // LocalizaArquivo overwrites the path before it is checked, so the old one is kept to be put
    // back after a refusal.
    const QString anterior = m_arquivoDialogo;
    if (!LocalizaArquivo())
        return;
    const QString escolhido = m_arquivoDialogo;
    if (!AceitaEscolha(NomeNoSistema(escolhido), PastaNoSistema(escolhido))) {
        m_arquivoDialogo = anterior;
        return;
    }
    m_pastaExterna = PastaNoSistema(escolhido);
    SelecionaArquivo(NomeNoSistema(escolhido));
    // SelecionaArquivo keeps only the name; the outside file's full path is what the result reads.
    m_arquivoDialogo = escolhido;
    m_selecionou = true;
    done(mrOk);
}

void TfrmSelecionaImagem::btAdicionarImagensClick()
{
    if (!AoAdicionarImagens)
        return;
    // The selected name is read before the list is cleared, as it would be lost with its item. The
    // folder is then read again so that newly added files appear, the queue follows so the
    // folder's files win over equal names, and the name is selected last, once all entries are in.
    const QString lembrado = ArquivoSelecionado();
    LimpaLista();
    AoAdicionarImagens(m_pasta);
    CarregaPasta(m_pasta);
    AdicionaArquivosFila(AoListarFila ? AoListarFila() : m_fila);
    SelecionaArquivo(lembrado);
}
