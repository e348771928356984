/*
 * Shows a read-only list of text lines under a message until the user closes the dialog. The
 * constructor builds the fixed parts, Prepara fills in title, message and lines, and Mostra does
 * that and then blocks in a modal loop. Nothing is returned, since the dialog only informs.
 */
#include "TfrmOcorrencias.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOcorrencias::TfrmOcorrencias(QWidget* dono)
    : TVinhetariumFormDialogo(dono)
{
    setObjectName(QStringLiteral("frmOcorrencias"));
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(24, 14, 24, 14);
    layout->setSpacing(3);
    lbMensagem = new QLabel(pnPrincipal);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    layout->addWidget(lbMensagem);
    meOcorrencias = new TVinhetariumMemo(pnPrincipal);
    meOcorrencias->setObjectName(QStringLiteral("meOcorrencias"));
    meOcorrencias->setReadOnly(true);
    meOcorrencias->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meOcorrencias->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The stretch factor gives the memo the extra height when the dialog grows, while the message
    // keeps its own.
    layout->addWidget(meOcorrencias, 1);
    btOK = CriaBotaoRodape(pnRodape, "btOK", Textos::BotaoOk, BibliotecaImagens().ImagemOk());
    btOK->setDefault(true);
    LayoutRodape()->addWidget(btOK);
    connect(btOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    setWindowTitle(QString());
    resize(530, 300);
}

void TfrmOcorrencias::Prepara(const QString& titulo, const QString& mensagem, const QStringList& linhas)
{
    Inicializa();
    DefineTitulo(titulo);
    lbMensagem->setText(mensagem);
    // Entries are joined by line breaks, so one that holds a break itself takes up several lines.
    meOcorrencias->setPlainText(linhas.join(QLatin1Char('\n')));
    // The list may be long: this dialog can be resized.
    SetRedimensionavel(true);
    // Focus on the button rather than the memo lets the keyboard close the dialog at once.
    btOK->setFocus();
}

void TfrmOcorrencias::Mostra(const QString& titulo, const QString& mensagem, const QStringList& linhas)
{
    Prepara(titulo, mensagem, linhas);
    exec();
}
