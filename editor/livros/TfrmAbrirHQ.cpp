#include "editor/livros/TfrmAbrirHQ.h"
#include "editor/livros/TConteudoAbrirHQ.h"
#include "kit/DialogosPadrao.h"
#include "model/comum/Textos.h"
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmAbrirHQ::TfrmAbrirHQ(const QString& pastaInicial, QWidget* parent)
    : QDialog(parent)
    , m_executor([](QDialog& janela) { return AjustaBordaJanela(janela, false); })
{
    setObjectName(QStringLiteral("frmAbrirHQ"));
    setWindowTitle(Textos::TituloAbrirHQ);
    m_conteudo = new TConteudoAbrirHQ(pastaInicial, this);

    btOk = new QPushButton(Textos::BotaoOk, this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancela = new QPushButton(Textos::BotaoCancela, this);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    for (QPushButton* b : {btOk, btCancela}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(btOk);
    rodape->addWidget(btCancela);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);
    layout->addWidget(m_conteudo, 1);
    layout->addLayout(rodape);
    resize(560, 400);

    connect(m_conteudo, &TConteudoAbrirHQ::SelecaoArquivoMudou, this, &TfrmAbrirHQ::FileListBox1Change);
    connect(m_conteudo, &TConteudoAbrirHQ::ArquivoConfirmado, btOk, &QPushButton::click);
    connect(btOk, &QPushButton::clicked, this, [this] {
        m_arquivo = m_conteudo->ArquivoSelecionado();
        accept();
    });
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmAbrirHQ::Executa()
{
    // The folder is read again: books may have been saved or removed since the window was last open.
    m_conteudo->Atualiza();
    m_conteudo->FileListBox1->clearSelection();
    btOk->setEnabled(false);
    m_conteudo->DirectoryListBox1->setFocus();
    return m_executor(*this) == QDialog::Accepted;
}

void TfrmAbrirHQ::FileListBox1Change()
{
    btOk->setEnabled(!m_conteudo->ArquivoSelecionado().isEmpty());
}
