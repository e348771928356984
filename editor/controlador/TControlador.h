#pragma once
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/controlador/TRecortarColar.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Canvas.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class THQ;
class TComponentePagina;
class TPagina;
class TInteracaoUsuario;
class TInterfacePrincipal;
class TJanelasFerramenta;
class TInterfacePagina;
class THQsRecentes;
class TLeiautePagina;

// The one road by which the editor changes the open book: book, page, view and editing commands, the
// one-step undo, the clipboard, the grid, ruler and zoom settings and the settings file. Windows reach
// it through their actions and are reached through small interfaces, so every command runs headless.
//
// A book exists exactly when its undo slot exists. Every public command catches what it throws, shows
// the message and brings the editor back to a consistent state (actions, caption and page shown derived
// again from the book), so no command leaves the program half-changed.
class TControlador {
public:
    TControlador(TInterfacePrincipal& principal, TInterfacePagina& vista, TJanelasFerramenta& ferramentas,
        TInteracaoUsuario& interacao, THQsRecentes* recentes = nullptr);
    ~TControlador();
    TControlador(const TControlador&) = delete;
    TControlador& operator=(const TControlador&) = delete;

    // --- settings file ---
    // Where the settings file is (empty: the program's, CaminhoArquivoConfiguracao); takes effect at the
    // next opening.
    void DefineCaminhoArquivoIni(const QString& caminho) { m_caminhoIni = caminho; }
    // Opens the settings file object on first use; later calls give the same object until it is closed.
    TArquivoConfiguracao& ArquivoIni();
    void AbreArquivoIni();
    void FechaArquivoIni();
    bool ArquivoIniAberto() const { return m_ini != nullptr; }
    // Start-up: options, grid and ruler from the settings file, zoom 100 %, every book and page action
    // off, a new empty clipboard.
    void Inicializa();
    // Shut-down: grid and ruler to the settings file; any failure is swallowed.
    void SalvaConfiguracoes();

    // --- data ---
    THQ* HQ() const { return m_hq.get(); }
    TPilhaOperacoes* PilhaOperacoes() const { return m_edicao ? &m_edicao->Pilha() : nullptr; }
    // The one writer of the open book (null without a book).
    TEdicaoLivro* Edicao() const { return m_edicao.get(); }
    // Windows that hear every book's edit road (the inspector, the page window); kept across books.
    void AdicionaOuvinteEdicao(IOuvinteEdicao* ouvinte);
    void RemoveOuvinteEdicao(IOuvinteEdicao* ouvinte);
    TRecortarColar& RecortarColar() { return *m_recortarColar; }
    // The open book's picture folder (its "Imagens" or the alternative); empty without a book.
    QString PastaImagens() const;
    long double GetZoom() const { return m_zoom; }
    int GetValorGrade() const { return m_valorGrade; }
    bool GetUsaGrade() const { return m_usaGrade; }
    bool GetUsaRegua() const { return m_usaRegua; }
    bool GetModoFacil() const { return m_modoFacil; }
    int GetTipoFormulario() const { return m_tipoFormulario; }
    // Runs after a new page in easy mode: the layout chooser.
    std::function<void()> AoPedirLeiaute;

    // --- book ---
    void AbreHQ();
    // Opens that book file (the open-book dialog's choice); true when it is open and shown.
    bool AbreArquivoHQ(const QString& caminho);
    // Takes a new book (the book dialog's), makes its folders and shows its first page, adding one when
    // it has none; false (and no book) when its folders cannot be made.
    bool AssumeNovaHQ(std::unique_ptr<THQ> hq);
    void FechaHQ();
    bool SalvaHQ();
    bool SalvaHQComo();
    bool ConfirmaFecharHQ(bool fechar);
    // Raises EVinhetariumCriarDiretorio naming the book's folder.
    void CriaPastasHQ();
    static bool CriaPastas(const QString& base, const QString& nome, const QStringList& alternativas);
    void RegistraHQRecente();
    void HabilitaAcoesHQ(bool habilita);
    void HabilitaAcoesPagina(bool habilita);
    void HabilitaHQ() { HabilitaAcoesHQ(true); }
    void HabilitaPagina() { HabilitaAcoesPagina(true); }
    void DesabilitaPagina() { HabilitaAcoesPagina(false); }
    void DesabilitaTudo();
    void MostraPaginaAtual();
    void EscondePagina();
    void AtualizaTitulo();
    QString Titulo() const;
    void AtualizaDesfazer();
    void AtualizaRecortarColar();

    // --- book dialogs ---
    // A new book through the book dialog, after the open one was closed (with the save question).
    void NovaHQ();
    // The open book's name, author, genre, year, template page and print settings.
    void ConfiguraHQ();
    // The window look and the easy mode, stored in the settings file.
    void Opcoes();
    // Pictures copied or moved into the open book's picture folder.
    void AdicionaImagens();

    // --- pages and view ---
    void NovaPagina();
    void PrimeiraPagina();
    void PaginaAnterior();
    void ProximaPagina();
    void UltimaPagina();
    void IrParaPagina(THQ* hq = nullptr);
    bool PerguntaNumeroPagina(int& numero);
    void ClonaPagina(TPagina* pagina);
    void ExcluiPagina();
    // The surface lets go of the page when it is the one it shows (before the page is freed).
    void LiberaPagina(TPagina* pagina);
    // Kept within 10 % to 600 %.
    void AplicaZoom(long double porcento);
    void AproximaZoom();
    void AfastaZoom();
    void ConfiguraGrade();
    void AlternaRegua();
    void ExibeBarraEstatus(bool visivel);
    // The page dialog, the page resize dialog and the layout chooser on the current page.
    void ConfiguraPagina();
    void RedimensionaPagina();
    void AplicaLeiaute();
    // The layout applied last (offered again by the chooser until another page is shown), or null.
    const TLeiautePagina* UltimoLeiaute() const { return m_ultimoLeiaute.get(); }

    // --- editing ---
    void Recorta();
    void Copia();
    void Cola();
    void Desfaz();
    void Refaz();
    void SelecionaCursor();
    void SelecionaBalao();
    void SelecionaQuadrinho();
    void SelecionaTexto();
    void SelecionaImagem();
    void InsereComponente();
    void AplicaNomeFonte(const QString& nome);
    void AplicaTamanhoFonte(int tamanho);
    void AplicaEstiloFonte(TFontStyles estilo);
    void AplicaCorFonte(TColor cor);
    void AplicaAlinhamento(int alinhamento);
    void EscolheCorBorda();
    void EscolheCorPreenchimento();
    void AplicaEspessuraBorda(int valor);
    // The inspector's chosen object (null: none); selected only when it lies in the page shown.
    void ObjetoEscolhido(TComponentePagina* objeto);
    void TeclaPressionada(int tecla, Qt::KeyboardModifiers modificadores);
    void TeclaSolta(int tecla, Qt::KeyboardModifiers modificadores);
    // The surface's selection when it lies in the page shown, else null.
    TComponentePagina* ComponenteSelecionado() const;
    // Deletes a component of the page shown (not the page), with its undo step (the surface's Delete).
    void ExcluiComponente(TComponentePagina* componente);
    // The undo slot driven by hand (nothing without a book): the editor's own changes go through the
    // edit road (Edicao()); these are kept for checks of the slot's protocol.
    void RegistraOperacao(TComponentePagina* componente, TTipoOperacao tipo);
    void ConfirmaOperacao();

    // --- status bar ---
    void MostraMensagem(const QString& texto, const QImage* aviso = nullptr, std::function<void()> aoDuploClique = {});
    void LimpaMensagem();
    void MostraPosicao(int x, int y);
    void LimpaPosicao();

    // Gives the focus back to the page (or the main window without one), as a tool-window box does
    // once Enter committed its value.
    void DevolveFoco();

private:
    // Runs a command at its boundary: what it throws is shown, and the editor's state is derived again.
    template <class F> void Comando(F&& f);
    template <class F> bool ComandoBool(F&& f);
    void MostraErro(const QString& texto);
    // An error no command handles itself, shown the way the program shows uncaught errors.
    void MostraExcecao(const QString& texto);
    void Reconcilia();
    // The book and its undo slot come and go together.
    void AssumeLivro(std::unique_ptr<THQ> hq);
    void LiberaLivro();
    static void CriaPastasDe(const THQ& hq);
    bool SalvaInterno(bool perguntaNome);
    // Asks the book's file name until it is valid inside the book's folder (and, for another book's
    // file, replacing it is confirmed); the full path, or false when cancelled.
    bool PerguntaCaminhoArquivo(const QString& inicial, QString& caminho);
    void SelecionaNaVista(TComponentePagina* componente);
    void SelecionaFerramenta(int ferramenta);
    // After undo or redo: the page shown again, the selection checked, a fresh pending snapshot.
    void AposDesfazer();
    template <class Acao> void AplicaNaSelecao(bool (*aceita)(const TComponentePagina&), Acao acao);

    TInterfacePrincipal& m_principal;
    TInterfacePagina& m_vista;
    TJanelasFerramenta& m_ferramentas;
    TInteracaoUsuario& m_interacao;
    THQsRecentes* m_recentes;

    QString m_caminhoIni;
    std::unique_ptr<TArquivoConfiguracao> m_ini;
    std::unique_ptr<THQ> m_hq;
    std::unique_ptr<TEdicaoLivro> m_edicao; // declared after the book: freed before it
    class TOuvinteControlador;
    std::vector<IOuvinteEdicao*> m_ouvintesEdicao;
    std::unique_ptr<IOuvinteEdicao> m_ouvinteEdicao;
    std::unique_ptr<TRecortarColar> m_recortarColar;
    int m_valorGrade = 10;
    bool m_usaGrade = false;
    bool m_usaRegua = true;
    long double m_zoom = 1.0L;
    bool m_modoFacil = true;
    int m_tipoFormulario = 0;
    bool m_acoesHQ = false;
    bool m_acoesPagina = false;
    std::shared_ptr<TLeiautePagina> m_ultimoLeiaute;
};

template <class F> void TControlador::Comando(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        MostraExcecao(e.Message());
        Reconcilia();
    } catch (const std::exception& e) {
        MostraExcecao(TextoExcecao(e));
        Reconcilia();
    }
}

template <class F> bool TControlador::ComandoBool(F&& f)
{
    bool resultado = false;
    Comando([&] { resultado = f(); });
    return resultado;
}
