/*
 * Edits a drawing through copies: the installed hook fills the editor window from a working copy,
 * takes the result back when the window ends, and only then is it written to the caller's drawing.
 */
#include "EditorBalao.h"
#include "TfrmPoligonos.h"
#include "model/comum/Dialogos.h"
#include "model/desenhos/TListaElementos.h"

bool EditaCopiaDesenho(TListaElementos& desenho, const std::function<bool(TListaElementos&)>& edita)
{
    TListaElementos copia;
    copia.CopiaDe(desenho);
    copia.SetNome(desenho.GetNome());
    if (!edita || !edita(copia))
        return false;
    // Kept aside and set again after the copy, so a name changed on the copy does not reach the
    // drawing.
    const QString nome = desenho.GetNome();
    desenho.CopiaDe(copia);
    desenho.SetNome(nome);
    return true;
}

bool EditaBalaoNoEditor(TListaElementos& desenho, const std::function<int(TfrmPoligonos&)>& executa)
{
    return EditaCopiaDesenho(desenho, [&](TListaElementos& copia) {
        TfrmPoligonos editor;
        editor.Inicializa();
        editor.Desenho().CopiaDe(copia);
        editor.Nucleo().Redesenha();
        // The editor has no cancel: "&Fecha" and the close box both keep what was drawn.
        if (executa)
            executa(editor);
        else
            editor.exec();
        copia.CopiaDe(editor.Desenho());
        return true;
    });
}

void InstalaEditorBalaoPersonalizado(std::function<int(TfrmPoligonos&)> executa)
{
    // `executa` is captured by value, because the hook outlives this call.
    GanchosDialogo().EditaBalaoPersonalizado = [executa](TListaElementos& desenho) {
        EditaBalaoNoEditor(desenho, executa);
    };
}
