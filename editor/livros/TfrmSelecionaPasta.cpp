/*
 * Lets the user pick a folder by placing a TConteudoAbrirHQ browser inside a confirmation dialog.
 * The browser holds the current folder: SetPasta moves it, GetPasta reads it, and CriaPasta makes
 * a folder below it and moves there. No other copy is kept, so GetPasta follows each move whether
 * or not OK was pressed; call SetPasta before Executa and use the folder only when Executa returns
 * true.
 */
#include "editor/livros/TfrmSelecionaPasta.h"
#include "editor/livros/TConteudoAbrirHQ.h"
#include "editor/livros/TextosLivros.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Mensagens.h"
#include "platform/Arquivos.h"
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int TamanhoMaximoNomePasta = 255;
}

TfrmSelecionaPasta::TfrmSelecionaPasta(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmSelecionaPasta"));
    m_conteudo = new TConteudoAbrirHQ(QDir::homePath(), pnPrincipal);
    // Only folders are chosen here.
    m_conteudo->FileListBox1->hide();

    btCriaPasta = new QToolButton(pnPrincipal);
    btCriaPasta->setObjectName(QStringLiteral("btCriaPasta"));
    btCriaPasta->setToolTip(TextosLivros::DicaCriaPasta);
    btCriaPasta->setAutoRaise(true);
    // The picture may be missing, and the button then has only its tooltip. The bitmap is owned
    // here and freed at the end of the block, after the icon is made from it.
    if (std::unique_ptr<TBitmap> glifo = BibliotecaImagens().ImagemNovaPasta()) {
        btCriaPasta->setIcon(IconeGlifo(*glifo));
        btCriaPasta->setIconSize(QSize(glifo->Width(), glifo->Height()));
    }

    auto* topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(btCriaPasta);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(12, 8, 12, 12);
    layout->setSpacing(4);
    layout->addLayout(topo);
    layout->addWidget(m_conteudo, 1);

    // Clearing the default alone is not enough: Qt can still hand Enter to an auto-default button
    // of a dialog, so that flag goes off on both.
    btOk->setDefault(false);
    btOk->setAutoDefault(false);
    btCancela->setAutoDefault(false);
    connect(btCriaPasta, &QToolButton::clicked, this, [this] { CriaPasta(); });
    DefineTitulo(TextosLivros::TituloSelecionaPasta);
    resize(300 + 2 * BorderWidth(), 380 + 2 * BorderWidth());
}

void TfrmSelecionaPasta::SetPasta(const QString& pasta)
{
    if (pasta.isEmpty() || !DirectoryExists(pasta))
        return;
    m_conteudo->DefinePasta(pasta);
}

QString TfrmSelecionaPasta::GetPasta() const
{
    return m_conteudo->Pasta();
}

bool TfrmSelecionaPasta::Executa()
{
    Inicializa();
    m_conteudo->DirectoryListBox1->setFocus();
    return exec() == mrOk;
}

bool TfrmSelecionaPasta::CriaPasta()
{
    // With no hook installed there is no way to ask, so the answer is false without a message, as
    // when the user cancels.
    const auto& pergunta = GanchosDialogo().PerguntaConfirmacao;
    if (!pergunta)
        return false;
    QString nome;
    if (!pergunta(TextosLivros::RotuloCriaPasta, TextosLivros::TituloCriaPasta, TConjuntoCaracteres(),
            CaracteresArquivoInvalidos, TamanhoMaximoNomePasta, false, nome))
        return false;
    nome = nome.trimmed();
    // Built before the checks because the error message shows the full path, even for a name that
    // is refused.
    const QString nova = JuntaCaminho(GetPasta(), nome);
    // A blank name, "." or ".." would name the current folder or its parent, not a new one.
    if (nome.isEmpty() || nome == QStringLiteral(".") || nome == QStringLiteral("..") || !ForceDirectories(nova)
        || !DirectoryExists(nova)) {
        MostraDialogo(TextosLivros::FalhaCriarPasta.arg(QDir::toNativeSeparators(nova)), mtError, Botao(mbOK));
        return false;
    }
    // Reached only with the folder on disk. The browser is refreshed before it is moved there.
    m_conteudo->Atualiza();
    m_conteudo->DefinePasta(nova);
    return true;
}
