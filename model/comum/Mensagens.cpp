/*
 * Sends messages, questions and requests to open a document through installed hooks, and settles
 * the answer when a hook is empty: mrCancel, false, or nothing done. MostraMensagem and Confirma
 * go through MostraDialogo, which adds the title and captions, down to MostraDialogoBotoes, the
 * one place here that calls the message hook.
 */
#include "model/comum/Mensagens.h"
#include "model/comum/Textos.h"

QString TituloAplicacao()
{
    return Textos::NomeProduto + u' ' + Textos::Versao;
}

QStringList LegendasBotoes()
{
    // In the order of TMsgDlgBtn.
    return {Textos::BotaoSim, Textos::BotaoNao, Textos::BotaoOk, Textos::BotaoCancela, Textos::BotaoAborta,
        Textos::BotaoTentaDeNovo, Textos::BotaoIgnora, Textos::BotaoTodos, Textos::BotaoNaoParaTodos,
        Textos::BotaoSimParaTodos, Textos::BotaoAjuda};
}

QStringList LegendasBotoes(TMsgDlgButtons botoes)
{
    const QStringList todas = LegendasBotoes();
    QStringList legendas;
    // `b` is both the button and the index of its caption, so the enum must start at 0 with mbYes
    // and the eleven captions must cover it up to mbHelp. The result follows the enum's order,
    // however the set was put together.
    for (int b = mbYes; b <= mbHelp; ++b) {
        if (botoes & Botao(TMsgDlgBtn(b)))
            legendas << todas[b];
    }
    return legendas;
}

int MostraDialogo(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes)
{
    return MostraDialogoBotoes(TituloAplicacao(), texto, tipo, botoes, LegendasBotoes(botoes));
}

int MostraDialogoBotoes(
    const QString& titulo, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes, const QStringList& legendas)
{
    const auto& gancho = GanchosDialogo().MostraDialogoBotoes;
    if (!gancho)
        return mrCancel;
    return gancho(titulo, texto, tipo, botoes, legendas);
}

void MostraMensagem(const QString& texto)
{
    MostraDialogo(texto, mtInformation, Botao(mbOK));
}

bool Confirma(const QString& texto)
{
    // Closing the window or having no dialog installed gives mrCancel, which differs from mrYes
    // and so counts as a no.
    return MostraDialogo(texto, mtConfirmation, Botao(mbYes) | Botao(mbNo)) == mrYes;
}

bool PerguntaConfirmacao(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
    const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto)
{
    const auto& gancho = GanchosDialogo().PerguntaConfirmacao;
    if (!gancho)
        return false;
    // The dialog edits a copy: a cancelled question leaves the caller's text as it was.
    QString editado = texto;
    if (!gancho(rotulo, titulo, permitidos, proibidos, tamanhoMaximo, permiteVazio, editado))
        return false;
    texto = editado;
    return true;
}

void AbreDocumento(const QString& documento)
{
    const auto& gancho = GanchosDialogo().AbreDocumento;
    if (gancho)
        gancho(documento);
}
