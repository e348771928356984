#include "editor/livros/TfrmAbrirHQLista.h"
#include "editor/livros/TConteudoAbrirHQLista.h"
#include "editor/livros/TSeletorArquivoHQ.h"
#include "kit/DialogosPadrao.h"
#include "model/comum/Textos.h"
#include <QHBoxLayout>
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
                lista->setCurrentRow(std::max(0, lista->currentRow()));
                lista->currentItem()->setSelected(true);
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};
} // namespace

TfrmAbrirHQLista::TfrmAbrirHQLista(TIniFile& ini, TSeletorArquivoHQ& navegador, QWidget* parent)
    : QDialog(parent)
    , m_lista(ini)
    , m_navegador(navegador)
    , m_executor([](QDialog& janela) { return AjustaBordaJanela(janela, true); })
{
    setObjectName(QStringLiteral("frmAbrirHQLista"));
    setWindowTitle(Textos::TituloAbrirHQ);
    m_conteudo = new TConteudoAbrirHQLista(this);

    btProcurar = new QPushButton(Textos::BotaoLocalizarHQ, this);
    btProcurar->setObjectName(QStringLiteral("btProcurar"));
    btProcurar->setToolTip(Textos::DicaLocalizarHQ);
    btProcurar->setAutoDefault(false);
    btOk = new QPushButton(Textos::BotaoOk, this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btCancela = new QPushButton(Textos::BotaoCancela, this);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    btCancela->setAutoDefault(false);
    for (QPushButton* b : {btProcurar, btOk, btCancela})
        b->setMinimumWidth(90);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(btProcurar);
    rodape->addStretch(1);
    rodape->addWidget(btOk);
    rodape->addWidget(btCancela);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);
    layout->addWidget(m_conteudo, 1);
    layout->addLayout(rodape);

    QListWidget* lista = m_conteudo->lbListaHQs;
    lista->installEventFilter(new TPrimeiraSeta(lista));
    connect(lista, &QListWidget::itemSelectionChanged, this, &TfrmAbrirHQLista::SelecionaItem);
    connect(lista, &QListWidget::itemDoubleClicked, btOk, &QPushButton::click);
    connect(btOk, &QPushButton::clicked, this, &TfrmAbrirHQLista::btOkClick);
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(btProcurar, &QPushButton::clicked, this, &TfrmAbrirHQLista::btProcurarClick);
}

bool TfrmAbrirHQLista::Executa()
{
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
    btOk->setEnabled(false);
    return m_executor(*this) == QDialog::Accepted;
}

void TfrmAbrirHQLista::SelecionaItem()
{
    const QList<QListWidgetItem*> selecionados = m_conteudo->lbListaHQs->selectedItems();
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
    m_arquivo = m_conteudo->edCaminhoHQ->text();
    accept();
}

void TfrmAbrirHQLista::btProcurarClick()
{
    QString arquivo;
    if (!m_navegador.SelecionaArquivoHQ(arquivo))
        return;
    m_arquivo = arquivo;
    accept();
}
