/*
 * Lets the user pick a recent book, or any other through the browser, and leaves its path in
 * m_arquivo. Executa reads the entries, fills the list box and runs the window through m_executor;
 * choosing a row copies that entry's details into the edits, and OK takes the path from there. The
 * row number is the only link between the list box and m_entradas, so both must keep the same
 * order. With no entries the browser is asked at once and the window is not shown.
 */
#include "editor/livros/TfrmAbrirHQLista.h"
#include "editor/livros/TConteudoAbrirHQLista.h"
#include "editor/livros/TSeletorArquivoHQ.h"
#include "kit/DialogosPadrao.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A list with nothing chosen yet: the first arrow key chooses the item under the cursor (the first one
// when the list has just taken the focus), as Ctrl+A, Down, Return opens the first book.
class TPrimeiraSeta : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* lista = qobject_cast<QListWidget*>(objeto);
        if (lista && evento->type() == QEvent::KeyPress && lista->count() > 0 && lista->selectedItems().isEmpty()) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Down || tecla == Qt::Key_Up) {
                // currentRow() is -1 when no item is current, so the maximum turns that into row
                // 0.
                lista->setCurrentRow(std::max(0, lista->currentRow()));
                lista->currentItem()->setSelected(true);
                // The key is swallowed here; passed on, it would move the selection from the row
                // just chosen to its neighbour.
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};
} // namespace

TfrmAbrirHQLista::TfrmAbrirHQLista(TIniFile& ini, TSeletorArquivoHQ& navegador, QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_lista(ini)
    , m_navegador(navegador)
    , m_executor([](QDialog& janela) { return AjustaBordaJanela(janela, true); })
{
    setObjectName(QStringLiteral("frmAbrirHQLista"));
    DefineTitulo(Textos::TituloAbrirHQ);
    m_conteudo = new TConteudoAbrirHQLista(pnPrincipal);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_conteudo, 1);

    btProcurar = CriaBotaoRodape(pnRodape, "btProcurar", Textos::BotaoLocalizarHQ, BibliotecaImagens().ImagemMiniLupa());
    btProcurar->setToolTip(Textos::DicaLocalizarHQ);
    btProcurar->setAutoDefault(false);
    LayoutRodape()->insertWidget(0, btProcurar);
    btCancela->setAutoDefault(false);
    setTabOrder(btProcurar, btOk);

    QListWidget* lista = m_conteudo->lbListaHQs;
    lista->installEventFilter(new TPrimeiraSeta(lista));
    connect(lista, &QListWidget::itemSelectionChanged, this, &TfrmAbrirHQLista::SelecionaItem);
    connect(lista, &QListWidget::itemDoubleClicked, btOk, &QPushButton::click);
    // Drops whatever connections the base made from OK to this window, so that btOkClick alone
    // decides whether a click closes it.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmAbrirHQLista::btOkClick);
    connect(btProcurar, &QPushButton::clicked, this, &TfrmAbrirHQLista::btProcurarClick);
}

bool TfrmAbrirHQLista::Executa()
{
    Inicializa();
    m_entradas = m_lista.ListaEntradas();
    if (m_entradas.empty()) {
        QString arquivo;
        if (!m_navegador.SelecionaArquivoHQ(arquivo))
            return false;
        m_arquivo = arquivo;
        return true;
    }
    QListWidget* lista = m_conteudo->lbListaHQs;
    lista->clear();
    for (const TEntradaHQ& e : m_entradas)
        lista->addItem(e.Nome);
    // The edits may still show the details of an earlier choice; the disabled OK is what keeps
    // btOkClick from taking that old path.
    btOk->setEnabled(false);
    // The base's footer buttons come first in the focus chain; the keys belong to the list (Ctrl+A, Down,
    // Return opens the first book).
    lista->setFocus();
    return m_executor(*this) == mrOk;
}

void TfrmAbrirHQLista::SelecionaItem()
{
    const QList<QListWidgetItem*> selecionados = m_conteudo->lbListaHQs->selectedItems();
    // No selection becomes -1, which the range check below turns into a disabled OK. Clearing the
    // list can lead here too.
    const int linha = selecionados.isEmpty() ? -1 : m_conteudo->lbListaHQs->row(selecionados.first());
    if (linha < 0 || linha >= int(m_entradas.size())) {
        btOk->setEnabled(false);
        return;
    }
    const TEntradaHQ& e = m_entradas[size_t(linha)];
    btOk->setEnabled(true);
    m_conteudo->edCaminhoHQ->setText(e.Caminho);
    m_conteudo->edAutorHQ->setText(e.Autor);
    m_conteudo->edAno->setText(e.Ano);
    m_conteudo->edGenero->setText(e.Genero);
    for (QLineEdit* campo : {m_conteudo->edCaminhoHQ, m_conteudo->edAutorHQ, m_conteudo->edAno, m_conteudo->edGenero})
        campo->setCursorPosition(0);
}

void TfrmAbrirHQLista::btOkClick()
{
    // Enter reaches the default OK even while it is disabled (nothing chosen yet).
    if (!btOk->isEnabled() || m_conteudo->edCaminhoHQ->text().isEmpty())
        return;
    m_arquivo = m_conteudo->edCaminhoHQ->text();
    done(mrOk);
}

void TfrmAbrirHQLista::btProcurarClick()
{
    QString arquivo;
    // A cancelled browser returns to the window with the list and its selection untouched.
    if (!m_navegador.SelecionaArquivoHQ(arquivo))
        return;
    m_arquivo = arquivo;
    done(mrOk);
}
