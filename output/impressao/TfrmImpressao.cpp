/*
 * Collects what to print from a book and hands it to the preview window, which also does the
 * printing when no preview is wanted. Executa calls Prepara, which remembers the book and copies
 * its settings, then runs the window. On OK the range is validated, MontaLista turns the radio
 * choice into page numbers, and the list goes to the preview form with the settings copy. The
 * settings button changes only that copy. DefineSelecao has to come before Executa, because
 * Prepara decides from the stored selection whether that radio is enabled.
 */
#include "TfrmImpressao.h"
#include "TAlvoImpressao.h"
#include "kit/janelas/DonoJanela.h"
#include "TServicosImpressao.h"
#include "TextosImpressao.h"
#include "TfrmConfiguraImpressaoPagina.h"
#include "TfrmPreviaImpressao.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/componentes/TPagina.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Dialogos.h"
#include "model/livro/THQ.h"
#include "platform/ExcecoesPlataforma.h"
#include <QHBoxLayout>
#include <algorithm>

TfrmImpressao::TfrmImpressao(QWidget* dono, TServicosImpressao& servicos)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_servicos(servicos)
{
    setObjectName(QStringLiteral("frmImpressao"));
    QWidget* p = pnPrincipal;
    gbPaginas = new TVinhetariumGroupBox(p);
    gbPaginas->setObjectName(QStringLiteral("gbPaginas"));
    gbPaginas->setTitle(TextosImpressao::GrupoPaginas);
    gbPaginas->setGeometry(12, 8, 244, 126);
    // All four radios share gbPaginas as parent, which is what makes Qt treat them as mutually
    // exclusive.
    auto radio = [this](const char* nome, const QString& texto, int topo) {
        auto* rb = new QRadioButton(texto, gbPaginas);
        rb->setObjectName(QLatin1String(nome));
        rb->setGeometry(12, topo, 100, 19);
        return rb;
    };
    rbTodas = radio("rbTodas", TextosImpressao::Todas, 22);
    rbPaginaAtual = radio("rbPaginaAtual", TextosImpressao::PaginaAtual, 46);
    rbPaginaAtual->setFixedWidth(200);
    rbIntervalo = radio("rbIntervalo", TextosImpressao::Intervalo, 70);
    // It ends before the first edit of the range, which stands on its row.
    rbIntervalo->setFixedWidth(90);
    edPaginaInicial = new TVinhetariumNumericEdit(gbPaginas);
    edPaginaInicial->setObjectName(QStringLiteral("edPaginaInicial"));
    edPaginaInicial->setGeometry(106, 68, 52, 22);
    lbA = new QLabel(TextosImpressao::RotuloA, gbPaginas);
    lbA->setObjectName(QStringLiteral("lbA"));
    lbA->setAlignment(Qt::AlignCenter);
    lbA->setGeometry(160, 71, 22, 16);
    edPaginaFim = new TVinhetariumNumericEdit(gbPaginas);
    edPaginaFim->setObjectName(QStringLiteral("edPaginaFim"));
    edPaginaFim->setGeometry(184, 68, 52, 22);
    edPaginaInicial->SetValor(1);
    edPaginaFim->SetValor(1);
    rbSelecao = radio("rbSelecao", TextosImpressao::Selecao, 94);
    rbTodas->setChecked(true);

    chPapelParaDesenho = new TVinhetariumCheckBox(p);
    chPapelParaDesenho->setObjectName(QStringLiteral("chPapelParaDesenho"));
    chPapelParaDesenho->setText(TextosImpressao::PapelParaDesenho);
    chPapelParaDesenho->setGeometry(266, 30, 150, 19);
    chVerPrevia = new TVinhetariumCheckBox(p);
    chVerPrevia->setObjectName(QStringLiteral("chVerPrevia"));
    chVerPrevia->setText(TextosImpressao::Previa);
    chVerPrevia->setGeometry(266, 56, 150, 19);
    chVerPrevia->setChecked(true);

    // Footer: the settings and the printer at the left, OK and Cancel at the right.
    btOpcoesImpressao = CriaBotaoRodape(pnRodape, "btOpcoesImpressao", TextosImpressao::OpcoesImpressao, nullptr);
    btPropriedadeImpressao = CriaBotaoRodape(
        pnRodape, "btPropriedadeImpressao", TextosImpressao::Propriedades, BibliotecaImagens().ImagemImpressora());
    LayoutRodape()->insertWidget(0, btOpcoesImpressao);
    LayoutRodape()->insertWidget(1, btPropriedadeImpressao);

    // OK has no modal result of its own: it checks, prints, and only then closes.
    disconnect(btOk, &QPushButton::clicked, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, &TfrmImpressao::btOkClick);
    connect(btOpcoesImpressao, &QPushButton::clicked, this, &TfrmImpressao::btOpcoesImpressaoClick);
    connect(btPropriedadeImpressao, &QPushButton::clicked, this, &TfrmImpressao::btPropriedadeImpressaoClick);

    DefineTitulo(TextosImpressao::TituloImpressao);
    // The content area holds the controls in both looks; the window takes its size from it.
    pnPrincipal->setMinimumSize(420, 142);
    resize(438 + 2 * BorderWidth(), 146 + 20 + 48 + 22 + 2 * BorderWidth());
}

void TfrmImpressao::Configura()
{
    TVinhetariumFormDialogoConfirmacao::Configura();
    adjustSize();
}

// Only stores the list; the selection radio is not enabled or disabled until Prepara runs.
void TfrmImpressao::DefineSelecao(const std::vector<int>& paginas)
{
    m_selecao = paginas;
}

int TfrmImpressao::SelecaoPagina() const
{
    if (rbPaginaAtual->isChecked())
        return 1;
    if (rbTodas->isChecked())
        return 0;
    if (rbIntervalo->isChecked())
        return 2;
    if (rbSelecao->isChecked())
        return 3;
    // Reached only if no radio is checked, and then counts as all pages.
    return 0;
}

void TfrmImpressao::SetSelecaoPagina(int valor)
{
    // The position in this array is the choice number and must agree with SelecaoPagina: 2 checks
    // rbIntervalo, while -1 or 4 leaves the radios as they are.
    QRadioButton* const botoes[] = { rbTodas, rbPaginaAtual, rbIntervalo, rbSelecao };
    if (valor >= 0 && valor < 4)
        botoes[valor]->setChecked(true);
}

// Keeps a pointer to the book without owning it, so the book must stay alive while the dialog can
// still confirm. Each call replaces the settings copy, dropping earlier changes made through the
// settings button.
void TfrmImpressao::Prepara(THQ& hq)
{
    m_hq = &hq;
    m_opcoes = hq.OpcoesImpressao();
    rbSelecao->setEnabled(m_selecao.size() >= 2);
}

int TfrmImpressao::Executa(THQ& hq)
{
    Prepara(hq);
    return m_servicos.Executa(*this);
}

// Checks and tidies the range, and puts the focus on the edit at fault when it refuses. The order
// of the steps matters: zeros are refused before they can be swapped, and the swap comes before
// the upper limit so that only the end needs testing.
bool TfrmImpressao::ValidaIntervalo()
{
    if (edPaginaInicial->Valor() == 0) {
        m_servicos.Mensagem(TextosImpressao::PreenchaInicial);
        edPaginaInicial->setFocus();
        return false;
    }
    if (edPaginaFim->Valor() == 0) {
        m_servicos.Mensagem(TextosImpressao::PreenchaFinal);
        edPaginaFim->setFocus();
        return false;
    }
    // A reversed range is accepted and shown corrected: 8 to 3 becomes 3 to 8. In a book of 10
    // pages, 12 to 3 becomes 3 to 12 and is then refused; testing the limit before the swap would
    // have let page 12 through as the start.
    if (edPaginaFim->Valor() < edPaginaInicial->Valor()) {
        const int inicial = edPaginaInicial->Valor();
        edPaginaInicial->SetValor(edPaginaFim->Valor());
        edPaginaFim->SetValor(inicial);
    }
    if (edPaginaFim->Valor() > m_hq->QuantidadePaginas()) {
        m_servicos.Mensagem(TextosImpressao::FinalExcede);
        edPaginaFim->setFocus();
        return false;
    }
    return true;
}

// Walks the book from page 1 to the last and asks of each page whether it belongs. The result is
// therefore in book order, without repeats and without numbers outside the book: a selection of 5,
// 2, 5, 40 in a book of 10 pages gives 2, 5.
std::vector<int> TfrmImpressao::MontaLista() const
{
    std::vector<int> lista;
    // With no current page the number is 0, which matches no page, so the current-page choice
    // gives an empty list.
    const int atual = m_hq->GetPaginaAtual() ? m_hq->GetPaginaAtual()->GetNumero() : 0;
    const int inicial = edPaginaInicial->Valor();
    const int final = edPaginaFim->Valor();
    for (int p = 1; p <= m_hq->QuantidadePaginas(); ++p) {
        bool entra;
        if (rbTodas->isChecked())
            entra = true;
        else if (rbPaginaAtual->isChecked())
            entra = p == atual;
        else if (rbIntervalo->isChecked())
            entra = p >= inicial && p <= final;
        else
            entra = std::find(m_selecao.begin(), m_selecao.end(), p) != m_selecao.end();
        if (entra)
            lista.push_back(p);
    }
    return lista;
}

// Does nothing until Prepara has supplied a book. The window closes only through done at the end;
// each earlier return leaves it open with the choices intact.
void TfrmImpressao::btOkClick()
{
    if (!m_hq)
        return;
    {
        const QCursor antes = CursorEspera();
        // The two page edits are checked only when the range is chosen, so leftover values there
        // do not block the other choices. A refused range also leaves the previous m_lista in
        // place.
        const bool valido = !rbIntervalo->isChecked() || ValidaIntervalo();
        if (valido)
            m_lista = MontaLista();
        // The cursor is restored ahead of the test, so both the refused and the accepted path
        // leave with the old one.
        RestauraCursor(antes);
        if (!valido)
            return;
    }
    // The preview checkbox is passed inverted. An incomplete run keeps the dialog open only if the
    // target has a file name; with none, it goes on to done as a finished run does.
    try {
        TfrmPreviaImpressao previa(nullptr, m_servicos);
        AssociaDono(previa, this);
        const bool completo
            = previa.Executa(m_hq, m_lista, m_opcoes, !chVerPrevia->isChecked(), chPapelParaDesenho->isChecked());
        // A file stopped by Cancel was not written: the dialog stays for another try.
        if (!completo && !m_servicos.Alvo().Arquivo().isEmpty())
            return;
    } catch (const Exception& e) {
        m_servicos.Erro(e.Message());
        return;
    } catch (const std::exception& e) {
        m_servicos.Erro(TextoExcecao(e));
        return;
    }
    done(mrOk);
}

// Edits the private settings copy. Passing m_opcoes as the base as well keeps the fields that the
// settings window does not show, and anything but OK leaves the copy untouched.
void TfrmImpressao::btOpcoesImpressaoClick()
{
    TfrmConfiguraImpressaoPagina configura(nullptr, m_servicos);
    AssociaDono(configura, this);
    configura.Inicializa();
    if (configura.Executa(m_opcoes))
        m_opcoes = configura.GravaRegistro(m_opcoes);
}

void TfrmImpressao::btPropriedadeImpressaoClick()
{
    // The printer and its properties take effect on the printer; copies and range are not read here.
    TEscolhaImpressora escolha;
    m_servicos.DialogoImpressora(this, escolha);
}
