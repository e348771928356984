/*
 * Runs the modal windows of the page surface. For a component, the class of the mould picks one of
 * four cached dialogs, which loads the mould, runs, and writes back only when accepted. The image
 * picker, the attach dialog and the menu are built anew for each call. The picker sits in static
 * functions so that it can run without an instance, and it takes its two program-wide callbacks
 * afresh each time it opens.
 */
#include "editor/dialogos/TJanelasComponente.h"
#include "editor/dialogos/TfrmAssociarAoQuadrinho.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraQuadrinho.h"
#include "editor/imagens/TfrmSelecionaImagem.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "kit/janelas/DonoJanela.h"
#include <QAction>
#include <QMenu>

// The settings getter is stored, not its result, so each picker asks for the file when it opens;
// with an empty getter it receives nullptr. The owner pointer turns null by itself if the window
// is destroyed first.
TJanelasComponente::TJanelasComponente(QWidget* dono, std::function<TIniFile*()> ini)
    : m_dono(dono)
    , m_ini(std::move(ini))
{
}

// Defined here because deleting the unique_ptr members needs the complete dialog types, which the
// header only declares.
TJanelasComponente::~TJanelasComponente() = default;

namespace {
// One dialog per slot, so another TJanelasComponente has its own set. `dono` matters only on the
// first call; later calls return the existing dialog as it is.
template <class Dialogo> Dialogo& Singleton(std::unique_ptr<Dialogo>& dialogo, QWidget* dono)
{
    if (!dialogo) {
        // Owned by this set alone, so it may outlive the window it opens over.
        dialogo = std::make_unique<Dialogo>();
        AssociaDono(*dialogo, dono);
        dialogo->Inicializa();
    }
    return *dialogo;
}

template <class Dialogo> bool Edita(Dialogo& dialogo, TComponentePagina& molde)
{
    // Needed on each run: a reused dialog would otherwise still hold the previous component's
    // values.
    dialogo.Carrega(molde);
    if (!dialogo.Executa())
        return false;
    dialogo.Grava(molde);
    return true;
}
} // namespace

bool TJanelasComponente::EditaMolde(TComponentePagina& molde)
{
    // The panel and balloon classes are not subclasses of the picture and text classes in the model,
    // so each class is matched on its own.
    if (dynamic_cast<TQuadrinho*>(&molde))
        return Edita(Singleton(m_quadrinho, m_dono), molde);
    if (dynamic_cast<TBalao*>(&molde))
        return Edita(Singleton(m_balao, m_dono), molde);
    if (dynamic_cast<TImagem*>(&molde))
        return Edita(Singleton(m_imagem, m_dono), molde);
    if (dynamic_cast<TTexto*>(&molde))
        return Edita(Singleton(m_texto, m_dono), molde);
    return false;
}

std::function<void(const QString& pasta)>& TJanelasComponente::AdicionaImagens()
{
    // Built at the first call, so it can be assigned at any point of the start-up. Until then it
    // is an empty function.
    static std::function<void(const QString&)> adiciona;
    return adiciona;
}

std::function<QStringList()>& TJanelasComponente::FilaImagens()
{
    static std::function<QStringList()> fila;
    return fila;
}

bool TJanelasComponente::SelecionaImagem(
    QWidget* dono, TIniFile* ini, const QString& pastaLivro, QString& arquivo, QString& pastaImagem)
{
    return SelecionaImagem(dono, ini, pastaLivro, QStringList(), arquivo, pastaImagem);
}

bool TJanelasComponente::SelecionaImagem(QWidget* dono, TIniFile* ini, const QString& pastaLivro,
    const QStringList& fila, QString& arquivo, QString& pastaImagem)
{
    TfrmSelecionaImagem seletor(ini);
    AssociaDono(seletor, dono);
    seletor.Inicializa();
    seletor.AoAdicionarImagens = AdicionaImagens();
    seletor.AoListarFila = FilaImagens();
    seletor.CarregaPasta(pastaLivro);
    seletor.AdicionaArquivosFila(fila);
    // Comes after the folder and the queue are listed, so the current picture can be found among
    // them.
    if (!arquivo.isEmpty())
        seletor.SelecionaArquivo(arquivo);
    if (!seletor.Executa(pastaImagem))
        return false;
    const QString escolhido = seletor.ArquivoSelecionado();
    // Accepting with nothing selected counts as a cancel, and `arquivo` keeps its old name.
    if (escolhido.isEmpty())
        return false;
    arquivo = escolhido;
    pastaImagem = seletor.PastaExterna();
    return true;
}

bool TJanelasComponente::EscolheImagem(const QString& pastaLivro, QString& arquivo, QString& pasta)
{
    return SelecionaImagem(m_dono, m_ini ? m_ini() : nullptr, pastaLivro, arquivo, pasta);
}

bool TJanelasComponente::EscolheQuadrinho(
    const TComponentePagina& pagina, const TComponentePagina* atual, TAlcaComponente& escolhido)
{
    TfrmAssociarAoQuadrinho dialogo;
    AssociaDono(dialogo, m_dono);
    dialogo.Inicializa();
    dialogo.Carrega(pagina);
    if (atual)
        dialogo.SelecionaQuadrinho(atual);
    // Accepting without a panel also gives false and leaves `escolhido` untouched.
    if (!dialogo.Executa() || dialogo.QuadrinhoSelecionado.Vazia())
        return false;
    escolhido = dialogo.QuadrinhoSelecionado;
    return true;
}

TItemMenuSuperficie TJanelasComponente::EscolheItemMenu(
    const std::vector<TEntradaMenuSuperficie>& entradas, const QPoint& posicaoTela)
{
    std::unique_ptr<QMenu> menu = CriaMenuSuperficie(entradas);
    QAction* escolhida = menu->exec(posicaoTela);
    // A menu dismissed without a choice gives a null action, which becomes Separador; otherwise
    // the action's data carries the item as an int.
    return escolhida ? TItemMenuSuperficie(escolhida->data().toInt()) : TItemMenuSuperficie::Separador;
}
