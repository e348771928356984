#include "editor/livros/TfrmAbrirHQ.h"
#include "editor/livros/TConteudoAbrirHQ.h"
#include "kit/DialogosPadrao.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmAbrirHQ::TfrmAbrirHQ(const QString& pastaInicial, QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_executor([](QDialog& janela) { return AjustaBordaJanela(janela, false); })
{
    setObjectName(QStringLiteral("frmAbrirHQ"));
    DefineTitulo(Textos::TituloAbrirHQ);
    SetRedimensionavel(true);
    m_conteudo = new TConteudoAbrirHQ(pastaInicial, pnPrincipal);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_conteudo, 1);

    // Enter belongs to the lists: it opens a folder, or presses OK from the file list.
    btOk->setDefault(false);
    btOk->setAutoDefault(false);
    btCancela->setAutoDefault(false);
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmAbrirHQ::btOkClick);
    connect(m_conteudo, &TConteudoAbrirHQ::SelecaoArquivoMudou, this, &TfrmAbrirHQ::FileListBox1Change);
    connect(m_conteudo, &TConteudoAbrirHQ::ArquivoConfirmado, btOk, &QPushButton::click);
    resize(560 + 2 * BorderWidth(), 400 + 2 * BorderWidth());
}

bool TfrmAbrirHQ::Executa()
{
    Inicializa();
    // The folder is read again: books may have been saved or removed since the window was last open.
    m_conteudo->Atualiza();
    m_conteudo->FileListBox1->clearSelection();
    btOk->setEnabled(false);
    m_conteudo->DirectoryListBox1->setFocus();
    return m_executor(*this) == mrOk;
}

void TfrmAbrirHQ::FileListBox1Change()
{
    btOk->setEnabled(!m_conteudo->ArquivoSelecionado().isEmpty());
}

void TfrmAbrirHQ::btOkClick()
{
    // A disabled OK (no file selected) cannot be pressed by the mouse, but Enter in an empty file list
    // still asks for it.
    const QString arquivo = m_conteudo->ArquivoSelecionado();
    if (!btOk->isEnabled() || arquivo.isEmpty())
        return;
    m_arquivo = arquivo;
    done(mrOk);
}
