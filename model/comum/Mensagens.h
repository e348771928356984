#pragma once
#include "model/comum/Dialogos.h"
#include <QString>
#include <QStringList>

// How the whole program talks to the user outside its own windows. Every call goes through the hooks of
// Dialogos.h, so the model never needs a widget and tests answer with fakes.

// "Vinhetarium 2.3": the title of every message dialog.
QString TituloAplicacao();

// The message button captions in the order of TMsgDlgBtn ("&Sim", "&Não", "&Ok", ...).
QStringList LegendasBotoes();
// The captions of the buttons in the set, in the order of TMsgDlgBtn.
QStringList LegendasBotoes(TMsgDlgButtons botoes);

// The message dialog of that kind and buttons, titled TituloAplicacao(); gives the modal result of the
// button pressed (mrCancel when the window is closed without a button, or when no dialog is installed).
int MostraDialogo(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes);
// The same with a title and the captions given in order for the buttons of the set.
int MostraDialogoBotoes(
    const QString& titulo, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes, const QStringList& legendas);
// An information dialog with OK only.
void MostraMensagem(const QString& texto);
// A confirmation with "&Sim" and "&Não"; true only for "&Sim".
bool Confirma(const QString& texto);
// The one-line input question. An empty `permitidos` allows every character. On confirmation the
// edited text replaces `texto` and the result is true; otherwise `texto` is unchanged.
bool PerguntaConfirmacao(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
    const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto);
// Opens a file or address with the desktop's default program; failures are ignored.
void AbreDocumento(const QString& documento);
