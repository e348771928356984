#pragma once
#include "editor/dialogos/IJanelasComponente.h"
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TIniFile;
class TfrmConfiguraBalao;
class TfrmConfiguraImagem;
class TfrmConfiguraQuadrinho;
class TfrmConfiguraTexto;

// The real windows: the four component dialogs, made once on first use and reused (each keeps its
// active tab), the image picker and the attach dialog made for one use, and the popup menus.
class TJanelasComponente : public IJanelasComponente {
public:
    // `dono`: the window the dialogs belong to. `ini`: the settings file the picker keeps its layout in.
    TJanelasComponente(QWidget* dono, std::function<TIniFile*()> ini);
    ~TJanelasComponente() override;

    bool EditaMolde(TComponentePagina& molde) override;
    bool EscolheImagem(const QString& pastaLivro, QString& arquivo, QString& pasta) override;
    bool EscolheQuadrinho(
        const TComponentePagina& pagina, const TComponentePagina* atual, TAlcaComponente& escolhido) override;
    TItemMenuSuperficie EscolheItemMenu(
        const std::vector<TEntradaMenuSuperficie>& entradas, const QPoint& posicaoTela) override;

    // The picker as the model's hooks and the picture dialog's "&Troca" run it.
    // The add-pictures window behind the picker's "Adicionar Imagens" (installed by the program; none in
    // tests, where the button does nothing).
    static std::function<void(const QString& pasta)>& AdicionaImagens();
    static bool SelecionaImagem(
        QWidget* dono, TIniFile* ini, const QString& pastaLivro, QString& arquivo, QString& pastaImagem);
    // The same, with the pictures still waiting to be copied into a book being created listed beside the
    // folder's (full paths).
    static bool SelecionaImagem(QWidget* dono, TIniFile* ini, const QString& pastaLivro, const QStringList& fila,
        QString& arquivo, QString& pastaImagem);
    // The add-pictures window's waiting pictures while a new book's dialog is open (installed by the
    // program; none in tests), so the picker lists what "Adicionar Imagens" queued there.
    static std::function<QStringList()>& FilaImagens();

private:
    QPointer<QWidget> m_dono;
    std::function<TIniFile*()> m_ini;
    std::unique_ptr<TfrmConfiguraImagem> m_imagem;
    std::unique_ptr<TfrmConfiguraTexto> m_texto;
    std::unique_ptr<TfrmConfiguraBalao> m_balao;
    std::unique_ptr<TfrmConfiguraQuadrinho> m_quadrinho;
};
