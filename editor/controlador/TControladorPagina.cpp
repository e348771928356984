#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "editor/controlador/TInterfacePagina.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "editor/leiautes/TLeiautePagina.h"
#include "model/comum/Bitmaps.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"

namespace {
// The hourglass for one command, restored however it ends.
class TEsperaCursor {
public:
    TEsperaCursor() : m_anterior(CursorEspera()) {}
    ~TEsperaCursor() { RestauraCursor(m_anterior); }
    TEsperaCursor(const TEsperaCursor&) = delete;
    TEsperaCursor& operator=(const TEsperaCursor&) = delete;

private:
    QCursor m_anterior;
};
} // namespace

void TControlador::ConfiguraPagina()
{
    Comando([&] {
        TPagina* pagina = m_hq ? m_hq->GetPaginaAtual() : nullptr;
        if (!pagina)
            return;
        // The dialog edits a copy without children; the page is touched only after OK.
        TPagina molde;
        molde.CopiaDe(pagina, false);
        if (!m_interacao.EditaPagina(molde))
            return;
        // One undo step: the page's whole state (children included, as margins may refit them).
        m_vista.LimpaInspetor();
        if (!m_edicao)
            return;
        m_edicao->Altera(*pagina, toAlteracao, [&] {
            pagina->CopiaDe(&molde, false);
            pagina->Invalida();
        });
        AposDesfazer();
    });
}

void TControlador::RedimensionaPagina()
{
    Comando([&] {
        TPagina* pagina = m_hq ? m_hq->GetPaginaAtual() : nullptr;
        if (!pagina)
            return;
        TDadosRedimensiona dados;
        dados.Largura = pagina->GetLarguraUnidade();
        dados.Altura = pagina->GetAlturaUnidade();
        dados.DPI = pagina->GetDPI();
        dados.Unidade = pagina->GetUnidade();
        if (!m_interacao.RedimensionaPagina(dados))
            return;
        if (!dados.Cabe()) {
            m_interacao.Pergunta(TextoPaginaGrandeDemais(), mtInformation, Botao(mbOK));
            return;
        }
        TEsperaCursor espera;
        // No undo step: the scaled components are rewritten in place, not replaced.
        m_vista.LimpaInspetor();
        // The same resize is made on the undo slot's snapshot of the page, so a later undo keeps it.
        const auto redimensiona = [&](TComponentePagina& p) {
            p.Redimensiona(dados.LarguraPixels(), dados.AlturaPixels());
            p.SetDPI(dados.DPIValido());
            p.SetUnidade(dados.Unidade);
            p.Invalida();
        };
        if (m_edicao)
            m_edicao->AlteraSemDesfazer(*pagina, redimensiona);
        MostraPaginaAtual();
    });
}

void TControlador::AplicaLeiaute()
{
    Comando([&] {
        TPagina* pagina = m_hq ? m_hq->GetPaginaAtual() : nullptr;
        if (!pagina)
            return;
        std::unique_ptr<TLeiautePagina> escolhido;
        if (!m_interacao.EscolheLeiaute(*pagina, m_ultimoLeiaute.get(), escolhido) || !escolhido)
            return;
        TEsperaCursor espera;
        m_vista.LimpaInspetor();
        // One undo step of the page with its children, so the panels a layout removes (and what is
        // attached to them) come back with "Desfazer".
        if (!m_edicao)
            return;
        std::vector<std::unique_ptr<TComponentePagina>> removidos;
        m_edicao->Altera(*pagina, toAlteracao, [&] {
            removidos = escolhido->AplicaNaPagina(*pagina, escolhido->Margem);
            pagina->Invalida();
        });
        // The removed panels are freed only once the listeners have heard they left and the page is shown
        // again without them; the selection and the undo slot hold handles, which simply no longer resolve.
        AposDesfazer();
        removidos.clear();
        m_ultimoLeiaute = std::move(escolhido);
    });
}
