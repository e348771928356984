#pragma once
#include "editor/controlador/TInteracaoUsuario.h"

// The benchmarks ask no question of a user: every one is answered "no" or left unanswered.
struct TInteracaoMuda : TInteracaoUsuario {
    int Pergunta(const QString&, TMsgDlgType, TMsgDlgButtons) override { return mrNo; }
    bool PerguntaTexto(const QString&, const QString&, const TConjuntoCaracteres&, const TConjuntoCaracteres&, int,
        bool, QString&) override
    {
        return false;
    }
    bool EscolheCor(TColor&) override { return false; }
    bool ConfiguraGrade(int&, bool&) override { return false; }
    bool EscolheArquivoHQ(QString&) override { return false; }
    void MostraSobre() override { }
    void MostraOcorrencias(const QString&, const QString&, const QStringList&) override { }
};
