#pragma once
#include "editor/controlador/TInteracaoUsuario.h"

class TEscolhaHQ;

// The controller's questions answered by the program's real dialogs: the message and input hooks the
// application installs (model/comum/Dialogos.h), the shared colour dialog, the grid dialog and, until
// the open-book window is given, a file browser for book files.
class TInteracaoPadrao : public TInteracaoUsuario {
public:
    // `escolha` (not owned) asks which book to open; none: the desktop's file browser.
    explicit TInteracaoPadrao(TEscolhaHQ* escolha = nullptr) : m_escolha(escolha) {}
    int Pergunta(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes) override;
    bool PerguntaTexto(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
        const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto) override;
    bool EscolheCor(TColor& cor) override;
    bool ConfiguraGrade(int& valor, bool& usa) override;
    bool EscolheArquivoHQ(QString& caminho) override;

private:
    TEscolhaHQ* m_escolha;
};
