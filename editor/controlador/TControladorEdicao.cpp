#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "editor/controlador/TInterfacePagina.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"

// The controller's editing commands: clipboard, undo and redo, tools, formatting and colours, the
// inspector's choice and the keys passed to the page surface.

TComponentePagina* TControlador::ComponenteSelecionado() const
{
    const TPagina* pagina = m_vista.PaginaMostrada();
    if (!pagina)
        return nullptr;
    TComponentePagina* s = m_vista.ComponenteSelecionado();
    // Compared by address only: a selection outside the page shown is never touched.
    return (s && pagina->Contem(s)) ? s : nullptr;
}

void TControlador::SelecionaNaVista(TComponentePagina* componente)
{
    m_vista.SelecionaComponente(componente);
    if (componente && m_edicao)
        m_edicao->PreparaAlteracao(componente);
}

void TControlador::RegistraOperacao(TComponentePagina* componente, TTipoOperacao tipo)
{
    if (m_edicao)
        m_edicao->Pilha().RegistraOperacao(componente, tipo);
}

void TControlador::ConfirmaOperacao()
{
    if (m_edicao)
        m_edicao->Pilha().ConfirmaOperacao();
}

void TControlador::Copia()
{
    Comando([&] {
        TComponentePagina* s = ComponenteSelecionado();
        if (s && !dynamic_cast<TPagina*>(s))
            m_recortarColar->Copia(*s);
    });
}

void TControlador::Recorta()
{
    Comando([&] {
        TComponentePagina* s = ComponenteSelecionado();
        if (!s || dynamic_cast<TPagina*>(s))
            return;
        m_recortarColar->Copia(*s);
        ExcluiComponente(s);
    });
}

void TControlador::ExcluiComponente(TComponentePagina* componente)
{
    Comando([&] {
        TPagina* pagina = m_vista.PaginaMostrada();
        if (!m_hq || !pagina || !componente || componente == pagina || !pagina->Contem(componente))
            return;
        if (!m_edicao || !componente->GetPai())
            return;
        m_vista.EsqueceSelecao();
        // The one delete routine: the inspector hears the component and its children leave.
        m_edicao->Exclui(*componente);
        m_vista.AtualizaInspetor();
        m_vista.Redesenha();
    });
}

void TControlador::Cola()
{
    Comando([&] {
        TPagina* pagina = m_vista.PaginaMostrada();
        if (!m_hq || !pagina)
            return;
        if (!m_edicao)
            return;
        TComponentePagina* c = m_recortarColar->Cola(*pagina, PastaImagens(), *m_edicao);
        if (!c)
            return;
        m_vista.RegistraNoInspetor(c);
        SelecionaNaVista(c);
        m_vista.Redesenha();
    });
}

void TControlador::AposDesfazer()
{
    MostraPaginaAtual();
    TComponentePagina* s = ComponenteSelecionado();
    if (!s && m_vista.PaginaMostrada())
        m_vista.EsqueceSelecao();
    // The next property change is undone against the state after this undo, never an older one.
    if (s && m_edicao)
        m_edicao->PreparaAlteracao(s);
}

void TControlador::Desfaz()
{
    Comando([&] {
        if (!m_edicao || !m_edicao->HabilitaDesfazer())
            return;
        // The undo frees or rewrites the component it restores, children included; nothing may still
        // point into them, and a value left in the inspector's editor must not be written back over the
        // restored state when the page is shown again.
        m_vista.LimpaInspetor();
        m_edicao->Desfaz();
        AposDesfazer();
    });
}

void TControlador::Refaz()
{
    Comando([&] {
        if (!m_edicao || !m_edicao->HabilitaRefazer())
            return;
        m_vista.LimpaInspetor();
        m_edicao->Refaz();
        AposDesfazer();
    });
}

void TControlador::SelecionaFerramenta(int ferramenta)
{
    Comando([&] {
        if (!m_hq || !m_hq->GetPaginaAtual())
            return;
        // The click that belongs to a double click (which inserted a component) leaves no drawing tool.
        if (ferramenta != feCursor && m_ferramentas.ConsomeDuploClique())
            ferramenta = feCursor;
        m_vista.SetFerramenta(TFerramentaSelecionada(ferramenta));
    });
}

void TControlador::SelecionaCursor()
{
    SelecionaFerramenta(feCursor);
}
void TControlador::SelecionaBalao()
{
    SelecionaFerramenta(feBalao);
}
void TControlador::SelecionaQuadrinho()
{
    SelecionaFerramenta(feQuadrinho);
}
void TControlador::SelecionaTexto()
{
    SelecionaFerramenta(feTexto);
}
void TControlador::SelecionaImagem()
{
    SelecionaFerramenta(feImagem);
}

void TControlador::InsereComponente()
{
    Comando([&] {
        if (!m_hq || !m_hq->GetPaginaAtual())
            return;
        m_vista.InsereComponente();
        SelecionaCursor();
    });
}

template <class Acao> void TControlador::AplicaNaSelecao(bool (*aceita)(const TComponentePagina&), Acao acao)
{
    Comando([&] {
        TComponentePagina* s = ComponenteSelecionado();
        // Another kind of component is left alone, and the book is not marked modified.
        if (!s || !m_edicao || !aceita(*s))
            return;
        // Formatting and colours leave no undo step of their own. The undo slot's snapshot of the
        // selection takes the same formatting, so an inspector edit committed before or after it is
        // undone without taking the formatting back.
        bool aplicado = false;
        bool primeira = true;
        m_edicao->AlteraSemDesfazer(*s, [&](TComponentePagina& c) {
            const bool feito = acao(c);
            if (primeira)
                aplicado = feito;
            primeira = false;
        });
        if (!aplicado)
            return;
        m_vista.Redesenha();
        // The inspector shows the new value at once; a stale row would write the old one back.
        m_ferramentas.AtualizaValoresInspetor();
    });
}

namespace {
bool TemFonte(const TComponentePagina& c)
{
    return dynamic_cast<const TBalao*>(&c) || dynamic_cast<const TTexto*>(&c);
}

bool TemCores(const TComponentePagina& c)
{
    return dynamic_cast<const TBalao*>(&c) || dynamic_cast<const TQuadrinho*>(&c);
}

// Applies a font setting to a balloon or a text; false for anything else.
template <class Setter> bool AplicaFonte(TComponentePagina& c, Setter setter)
{
    if (auto* b = dynamic_cast<TBalao*>(&c)) {
        setter(*b);
        return true;
    }
    if (auto* t = dynamic_cast<TTexto*>(&c)) {
        setter(*t);
        return true;
    }
    return false;
}
} // namespace

void TControlador::AplicaNomeFonte(const QString& nome)
{
    AplicaNaSelecao(TemFonte, [&](TComponentePagina& c) { return AplicaFonte(c, [&](auto& x) { x.SetNomeFonte(nome); }); });
}

void TControlador::AplicaTamanhoFonte(int tamanho)
{
    AplicaNaSelecao(TemFonte,
        [&](TComponentePagina& c) { return AplicaFonte(c, [&](auto& x) { x.SetTamanhoFonte(tamanho); }); });
}

void TControlador::AplicaEstiloFonte(TFontStyles estilo)
{
    AplicaNaSelecao(TemFonte, [&](TComponentePagina& c) { return AplicaFonte(c, [&](auto& x) { x.SetEstiloFonte(estilo); }); });
}

void TControlador::AplicaCorFonte(TColor cor)
{
    AplicaNaSelecao(TemFonte, [&](TComponentePagina& c) { return AplicaFonte(c, [&](auto& x) { x.SetCorFonte(cor); }); });
}

void TControlador::AplicaAlinhamento(int alinhamento)
{
    AplicaNaSelecao(TemFonte, [&](TComponentePagina& c) {
        return AplicaFonte(c, [&](auto& x) { x.SetAlinhamentoHorizontal(alinhamento); });
    });
}

void TControlador::EscolheCorBorda()
{
    Comando([&] {
        TColor cor = m_ferramentas.GetCorBorda();
        if (m_interacao.EscolheCor(cor))
            m_ferramentas.SetCorBorda(cor);
        // Cancelled or not, the colour window's border colour goes to the selection.
        const TColor aplicada = m_ferramentas.GetCorBorda();
        AplicaNaSelecao(TemCores, [&](TComponentePagina& c) {
            if (auto* b = dynamic_cast<TBalao*>(&c))
                b->SetCorBorda(aplicada);
            else if (auto* q = dynamic_cast<TQuadrinho*>(&c))
                q->SetCorBorda(aplicada);
            else
                return false;
            return true;
        });
    });
}

void TControlador::EscolheCorPreenchimento()
{
    Comando([&] {
        TColor cor = m_ferramentas.GetCorPreenchimento();
        if (m_interacao.EscolheCor(cor))
            m_ferramentas.SetCorPreenchimento(cor);
        const TColor aplicada = m_ferramentas.GetCorPreenchimento();
        AplicaNaSelecao(TemCores, [&](TComponentePagina& c) {
            if (!dynamic_cast<TBalao*>(&c) && !dynamic_cast<TQuadrinho*>(&c))
                return false;
            c.SetCor(aplicada);
            return true;
        });
    });
}

void TControlador::AplicaEspessuraBorda(int valor)
{
    Comando([&] {
        if (valor > 0) {
            m_ferramentas.SetEspessuraBorda(valor);
            return;
        }
        const int espessura = m_ferramentas.GetEspessuraBorda();
        AplicaNaSelecao(TemCores, [&](TComponentePagina& c) {
            if (auto* b = dynamic_cast<TBalao*>(&c))
                b->SetEspessura(espessura);
            else if (auto* q = dynamic_cast<TQuadrinho*>(&c))
                q->SetEspessuraBorda(espessura);
            else
                return false;
            return true;
        });
    });
}

void TControlador::ObjetoEscolhido(TComponentePagina* objeto)
{
    Comando([&] {
        const TPagina* pagina = m_vista.PaginaMostrada();
        if (objeto && pagina && pagina->Contem(objeto))
            SelecionaNaVista(objeto);
        else
            m_vista.SelecionaComponente(nullptr);
    });
}

void TControlador::TeclaPressionada(int tecla, Qt::KeyboardModifiers modificadores)
{
    Comando([&] {
        if (!m_principal.TemControleAtivo())
            m_vista.TeclaPressionada(tecla, modificadores);
    });
}

void TControlador::TeclaSolta(int tecla, Qt::KeyboardModifiers modificadores)
{
    Comando([&] { m_vista.TeclaSolta(tecla, modificadores); });
}

