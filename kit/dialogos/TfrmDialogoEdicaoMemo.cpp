/*
 * Edits a list of strings as plain text, one entry to a line. DefineLinhas joins the list into the
 * memo and Linhas splits it again; TVinhetariumMemoEdit wraps both around a modal run of the
 * dialog.
 */
#include "TfrmDialogoEdicaoMemo.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/janelas/DonoJanela.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TextosJanelas.h"
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDialogoEdicaoMemo::TfrmDialogoEdicaoMemo(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmDialogoEdicaoMemo"));
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(14, 14, 14, 14);
    Memo = new TVinhetariumMemo(pnPrincipal);
    Memo->setObjectName(QStringLiteral("Memo"));
    // Without wrapping, each line on screen is one entry of the list.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo);
    btLimpeza = CriaBotaoRodape(pnRodape, "btLimpeza", Textos::BotaoLimpa, nullptr);
    LayoutRodape()->insertWidget(0, btLimpeza);
    setTabOrder(btCancela, btLimpeza);
    connect(btLimpeza, &QPushButton::clicked, this, &TfrmDialogoEdicaoMemo::btLimpezaClick);
    setWindowTitle(Textos::TituloEditandoTexto);
    resize(438 + 2 * BorderWidth(), 300);
}

void TfrmDialogoEdicaoMemo::DefineLinhas(const QStringList& linhas)
{
    Memo->setPlainText(linhas.join(QLatin1Char('\n')));
}

QStringList TfrmDialogoEdicaoMemo::Linhas() const
{
    const QString texto = Memo->toPlainText();
    // Splitting an empty text would give a list with one empty entry, so it is handled apart. A
    // trailing line break does count: "a" followed by one gives two entries, the second empty.
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TfrmDialogoEdicaoMemo::btLimpezaClick()
{
    Memo->clear();
}

bool TVinhetariumMemoEdit::Executa()
{
    TfrmDialogoEdicaoMemo dialogo;
    AssociaDono(dialogo, JanelaDonaAtual());
    dialogo.Inicializa();
    dialogo.DefineLinhas(Linhas);
    // Any result but OK leaves Linhas as the caller filled it.
    if (dialogo.exec() != mrOk)
        return false;
    Linhas = dialogo.Linhas();
    return true;
}
