#pragma once
#include "platform/Canvas.h"
#include "platform/Cores.h"
#include <QString>
#include <QStringList>
#include <bitset>
#include <functional>

class TListaElementos;

// The model never includes a widget header. Where it must ask the user something it calls one of these
// hooks; the application installs the real dialogs at start-up (kit/ and editor/), tests install fakes.
// A hook left empty answers "cancelled".

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = unsigned; // bit (1u << TMsgDlgBtn)
constexpr TMsgDlgButtons Botao(TMsgDlgBtn b) { return 1u << b; }

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                    mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10 };

// Characters by their Windows-1252 code.
using TConjuntoCaracteres = std::bitset<256>;

struct TGanchosDialogo {
    // The message dialog: title, text, kind, buttons (in the order of TMsgDlgBtn) and their captions
    // in that order; gives the modal result (closing the window gives mrCancel).
    std::function<int(const QString& titulo, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes,
                      const QStringList& legendas)>
        MostraDialogoBotoes;
    // The one-line input question; on true `texto` holds the confirmed text.
    std::function<bool(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
                       const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto)>
        PerguntaConfirmacao;
    // The multi-line text editor; on true `linhas` holds the edited lines.
    std::function<bool(QStringList& linhas)> EditaMemo;
    // The shared colour dialog and a font dialog; on true the argument holds the choice (the font dialog
    // gives false too when it was confirmed with nothing changed).
    std::function<bool(TColor& cor)> EscolheCor;
    std::function<bool(TFont& fonte)> EscolheFonte;
    // The image picker: on true `arquivo` holds the chosen picture file.
    std::function<bool(QString& arquivo)> EscolheImagem;
    // The image picker run for a picture component: lists the book's picture folder `pastaLivro`, with
    // `arquivo` (a name) preselected and `pastaImagem` the picture's own folder (empty for the book's).
    // On true `arquivo` holds the chosen name and `pastaImagem` the outside folder it came from (empty
    // when it came from the book's folder).
    std::function<bool(const QString& pastaLivro, QString& arquivo, QString& pastaImagem)> SelecionaImagem;
    // The same picker with `fila` listed too: full paths of pictures a book being created will copy into
    // its folder once it exists. Unset: SelecionaImagem runs without them.
    std::function<bool(const QString& pastaLivro, const QStringList& fila, QString& arquivo, QString& pastaImagem)>
        SelecionaImagemFila;
    // The custom balloon editor, working on the drawing in place (it has no cancel).
    std::function<void(TListaElementos& desenho)> EditaBalaoPersonalizado;
    // Opens a file or address with the desktop's default program.
    std::function<void(const QString& documento)> AbreDocumento;
};

// The hooks in force (one set for the whole run).
TGanchosDialogo& GanchosDialogo();
