// The controller's commands that open the book's own dialogs: a new book, the book's settings, the
// options and adding pictures.
#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "kit/aparencia/Aparencia.h"
#include "model/comum/Pastas.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"

void TControlador::NovaHQ()
{
    Comando([&] {
        // The old book is closed now, whatever the book dialog answers afterwards.
        if (!ConfirmaFecharHQ(true))
            return;
        auto hq = std::make_unique<THQ>();
        if (!m_interacao.EditaHQ(*hq, true)) {
            AtualizaTitulo();
            return;
        }
        hq->GetModelo()->SetPastaPadrao(ProcuraPastaPar(hq->GetPasta(), PastasImagens()));
        // Folders that cannot be made leave no book, with the message.
        AssumeNovaHQ(std::move(hq));
    });
}

void TControlador::ConfiguraHQ()
{
    Comando([&] {
        if (!m_hq)
            return;
        // The dialog edits a copy: Cancel, or a dialog that fails, leaves the book untouched.
        THQ molde;
        molde.CopiaDados(*m_hq);
        if (!m_interacao.EditaHQ(molde, false))
            return;
        // The book's settings are no undo step; the one writer marks the book and tells its listeners.
        if (TEdicaoLivro* edicao = Edicao())
            edicao->AlteraSemDesfazer(nullptr, [&] { m_hq->CopiaDados(molde); });
        else
            m_hq->CopiaDados(molde);
        AtualizaTitulo();
    });
}

void TControlador::Opcoes()
{
    Comando([&] {
        TArquivoConfiguracao& ini = ArquivoIni();
        // The dialog shows what the settings file holds, not the look in force.
        int tipo = ini.GetTipoFormulario();
        if (tipo != 0 && tipo != 1)
            tipo = 0;
        bool facil = m_modoFacil;
        if (!m_interacao.EditaOpcoes(tipo, facil))
            return;
        if (tipo != 0 && tipo != 1)
            tipo = 0;
        TipoFormulario = tipo;
        m_tipoFormulario = tipo;
        ini.SetTipoFormulario(tipo);
        // Easy mode takes effect at the next new page.
        m_modoFacil = facil;
        ini.SetModoFacil(facil);
    });
}

void TControlador::AdicionaImagens()
{
    Comando([&] {
        if (m_hq)
            m_interacao.AdicionaImagens(PastaImagens());
    });
}
