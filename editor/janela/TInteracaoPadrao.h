#pragma once
#include "editor/controlador/TInteracaoUsuario.h"
#include <memory>

class QWidget;
class TEscolhaHQ;
class TfrmLeiautePagina;
class TfrmAdicionaImagensHQ;
struct TJanelasSaida;

// The controller's questions answered by the program's real dialogs: the message and input hooks the
// application installs (model/comum/Dialogos.h), the shared colour dialog, the grid dialog and, until
// the open-book window is given, a file browser for book files.
class TInteracaoPadrao : public TInteracaoUsuario {
public:
    // `escolha` (not owned) asks which book to open; none: the desktop's file browser. `dono`: the window
    // the about box and the occurrence list open over.
    explicit TInteracaoPadrao(TEscolhaHQ* escolha = nullptr, QWidget* dono = nullptr)
        : m_escolha(escolha)
        , m_dono(dono)
    {
    }
    int Pergunta(const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes) override;
    bool PerguntaTexto(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
        const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto) override;
    bool EscolheCor(TColor& cor) override;
    bool ConfiguraGrade(int& valor, bool& usa) override;
    bool EscolheArquivoHQ(QString& caminho) override;
    void MostraSobre() override;
    void MostraOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas) override;
    void MostraErroNaoTratado(const QString& texto) override;
    bool EditaPagina(TPagina& pagina) override;
    bool RedimensionaPagina(TDadosRedimensiona& dados) override;
    bool EscolheLeiaute(const TPagina& pagina, const TLeiautePagina* ultimo,
        std::unique_ptr<TLeiautePagina>& escolhido) override;
    bool EditaHQ(THQ& hq, bool nova) override;
    bool EditaOpcoes(int& tipoFormulario, bool& modoFacil) override;
    void AdicionaImagens(const QString& pastaImagens) override;
    ~TInteracaoPadrao() override;
    // The page dialog with the pictures a new book has queued offered as background pictures.
    bool EditaPaginaComFila(TPagina& pagina, const QStringList& fila);
    // The add-pictures window as the picker's "Adicionar Imagens" opens it: queued while a new book's
    // dialog is open, copied at once otherwise.
    void MostraJanelaImagens(const QString& pastaImagens);
    // The pictures waiting in that window's queue while a new book's dialog is open; none otherwise.
    QStringList FilaImagens();
    // The output layer's windows the book dialog opens (the print settings), as the program installed
    // them; not owned.
    void DefineJanelasSaida(const TJanelasSaida* saida) { m_saida = saida; }

private:
    // The one add-pictures window of the run, made on first use: its queue outlives each book dialog.
    TfrmAdicionaImagensHQ& JanelaImagens();

    TEscolhaHQ* m_escolha;
    QWidget* m_dono;
    // The layout chooser is made on first use and kept, with the gap the user last set.
    std::shared_ptr<TfrmLeiautePagina> m_leiaute;
    std::shared_ptr<TfrmAdicionaImagensHQ> m_imagens; // shared: the class is only declared here
    bool m_criandoHQ = false; // a new book's dialog is open
    const TJanelasSaida* m_saida = nullptr;
};
