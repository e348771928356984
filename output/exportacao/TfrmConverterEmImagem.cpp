/*
 * Drives the image export dialog: Executa prepares the window and reports the outcome, while
 * btOkClick validates the shared controls and calls Converte. Converte collects the pages and
 * options and runs ExportaImagens inside ExportaComProgresso. Only a pointer to the book is kept,
 * so the book must outlive the window's use of it.
 */
#include "output/exportacao/TfrmConverterEmImagem.h"
#include "kit/DialogosPadrao.h"
#include "kit/dialogos/TfrmOcorrencias.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Mensagens.h"
#include "model/livro/THQ.h"
#include "output/exportacao/DesligamentoDono.h"
#include "output/exportacao/TControlesExportacao.h"
#include "output/exportacao/TProgressoJanela.h"
#include "output/exportacao/TextosExportacao.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace T = TextosExportacao;

void MostraFalhasOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas)
{
    TfrmOcorrencias ocorrencias;
    ocorrencias.Inicializa();
    ocorrencias.Mostra(titulo, mensagem, linhas);
}

TfrmConverterEmImagem::TfrmConverterEmImagem(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmConverterEmImagem"));
    setWindowTitle(T::TituloImagem);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(12, 12, 12, 12);
    Controles = new TControlesExportacao(pnPrincipal);
    layout->addWidget(Controles);
    // OK runs the export and closes the window only when it succeeded.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    // The null slot above drops every connection from the button's click to this window, so this
    // one must be made after it.
    connect(btOk, &QPushButton::clicked, this, &TfrmConverterEmImagem::btOkClick);
}

TfrmConverterEmImagem::~TfrmConverterEmImagem()
{
    DesligaFilhosDoDono(this);
}

void TfrmConverterEmImagem::DefineSelecao(const std::vector<int>& paginas)
{
    Controles->DefineSelecao(paginas);
}

bool TfrmConverterEmImagem::Prepara(const THQ& hq, const QString& pasta)
{
    m_hq = &hq;
    m_pasta = pasta;
    // Cleared on each preparation, so a window used again can't report an earlier success.
    m_sucesso = false;
    if (hq.QuantidadePaginas() == 0) {
        MostraMensagem(T::SemPaginas);
        return false;
    }
    Controles->Prepara(&hq, QStringLiteral("%P"));
    return true;
}

bool TfrmConverterEmImagem::Executa(const THQ& hq, const QString& pasta)
{
    if (!Prepara(hq, pasta))
        return false;
    AjustaBordaJanela(*this, true);
    return m_sucesso;
}

void TfrmConverterEmImagem::btOkClick()
{
    if (!Controles->Valida())
        return;
    if (Converte()) {
        m_sucesso = true;
        done(mrOk);
    }
}

bool TfrmConverterEmImagem::Converte()
{
    if (!m_hq)
        return false;
    // Pages and options are taken before the run, because the progress window processes events
    // during it. The lambda may capture them by reference since ExportaComProgresso returns only
    // after the export has ended.
    const std::vector<TPagina*> paginas = Controles->Paginas();
    const TOpcoesImagem opcoes = Controles->Opcoes();
    const QString nomeLivro = m_hq->GetNome();
    const TResultadoExportacao r = ExportaComProgresso(this, int(paginas.size()), T::ProgressoImagem,
        [&](IProgressoExportacao& progresso) { return ExportaImagens(paginas, nomeLivro, opcoes, m_pasta, &progresso); });
    // An empty std::function would throw when called, hence the second test. A run can also end
    // unsuccessfully with no failures listed, and then nothing is shown.
    if (!r.Falhas.isEmpty() && MostraFalhas)
        MostraFalhas(T::FalhaImagem, T::ArquivosNaoConvertidos, LinhasFalhas(r));
    return r.Sucesso;
}
