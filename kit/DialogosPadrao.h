#pragma once
#include "kit/dialogos/ValidacaoTexto.h"
#include "model/comum/Dialogos.h"
#include <QString>
#include <QStringList>
#include <memory>

class QColorDialog;
class QDialog;
class QFont;
class QMessageBox;

// The dialogs the application installs into the model's hooks at start-up: the message dialog, the
// one-line input and the multi-line text editor of the window kit, the shared colour dialog, a font
// dialog and the desktop's "open".
void InstalaDialogosPadrao();

// The message box of a kind with the buttons of the set, in the order of TMsgDlgBtn, captioned in order
// from `legendas` (missing captions keep the standard ones). Built apart from running it so its look can
// be checked without showing it.
std::unique_ptr<QMessageBox> CriaCaixaMensagem(
    const QString& titulo, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes, const QStringList& legendas);
// Runs the box modally and gives the modal result of the button pressed (mrCancel when closed).
int ExecutaCaixaMensagem(QMessageBox& caixa);

// The one-line input (TfrmConfirmacao), built and prepared apart from running it: the edit
// "edConfirmacao" filtering characters by CaractereAceito and limited to `tamanhoMaximo` (0: no limit),
// OK "btOk" enabled while the text may be confirmed (TextoConfirmavel), and Cancel.
std::unique_ptr<QDialog> CriaDialogoPergunta(const QString& rotulo, const QString& titulo,
    const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio,
    const QString& texto);

// A font as the font dialog shows it, and the dialog's choice written back (name, size, styles; the
// colour and the stored charset and pitch stay).
QFont FonteParaDialogo(const TFont& fonte);
void FonteDoDialogo(const QFont& escolhida, TFont& fonte);

// Gives the dialog a fixed border (true) or a sizeable one (false), runs it modally and gives its
// result. Every dialog without a showing routine of its own is shown through it.
int AjustaBordaJanela(QDialog& janela, bool bordaFixa);

// The one colour dialog of the run, so the custom colours a user defines stay until the program ends.
QColorDialog& DialogoCorCompartilhado();
