#include "editor/dialogos/TInstalaDialogosImagem.h"
#include "editor/dialogos/TJanelasComponente.h"
#include "model/comum/Dialogos.h"
#include "platform/Arquivos.h"
#include <QPointer>
#include <QWidget>

void InstalaDialogosImagem(QWidget* dono, std::function<TIniFile*()> ini)
{
    QPointer<QWidget> janela(dono);
    TGanchosDialogo& ganchos = GanchosDialogo();
    ganchos.SelecionaImagem = [janela, ini](const QString& pastaLivro, QString& arquivo, QString& pastaImagem) {
        return TJanelasComponente::SelecionaImagem(janela, ini ? ini() : nullptr, pastaLivro, arquivo, pastaImagem);
    };
    ganchos.SelecionaImagemFila = [janela, ini](const QString& pastaLivro, const QStringList& fila,
                                      QString& arquivo, QString& pastaImagem) {
        return TJanelasComponente::SelecionaImagem(
            janela, ini ? ini() : nullptr, pastaLivro, fila, arquivo, pastaImagem);
    };
    // The plain form gives a full path: the outside folder joined with the name, or the name alone. The
    // path is a file of this system, so it is split at its last '/' only: ':' and '\' are letters of a name.
    ganchos.EscolheImagem = [janela, ini](QString& arquivo) {
        QString nome = NomeNoSistema(arquivo);
        QString pasta;
        const QString livro = PastaNoSistema(arquivo);
        if (!TJanelasComponente::SelecionaImagem(janela, ini ? ini() : nullptr, livro, nome, pasta))
            return false;
        arquivo = pasta.isEmpty() ? (livro.isEmpty() ? nome : livro + nome) : pasta + nome;
        return true;
    };
}
