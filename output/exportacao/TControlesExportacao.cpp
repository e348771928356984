/*
 * Builds and runs the panel where the user chooses an export's picture size, pages, name pattern
 * and format. The constructor creates the widgets and connects them; Prepara then ties the panel
 * to a book and fills in its base size. An edit to a width, height or percentage is read into a
 * TTamanhoExportacao, which works out the other values, and the result is written back under a
 * flag that stops the handlers from answering their own writes. Valida is meant to run before
 * Opcoes and Paginas are read, since it may put a backwards page range in order. The book is held
 * as a plain pointer and must outlive its use here.
 */
#include "output/exportacao/TControlesExportacao.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/aparencia/Habilitacao.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Mensagens.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/exportacao/DesligamentoDono.h"
#include "output/exportacao/TextosExportacao.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace T = TextosExportacao;

namespace {

// The new widget belongs to its Qt parent, so no caller deletes it. The object name is what
// findChild looks up.
template <typename W>
W* Cria(QWidget* pai, const char* nome)
{
    W* w = new W(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

} // namespace

TControlesExportacao::TControlesExportacao(QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("ControlesExportacao"));
    m_grade = new QGridLayout(this);
    m_grade->setContentsMargins(0, 0, 0, 0);

    // Picture size: two radio buttons, then the pixel edits beside a column of percentages.
    gbTamanhoImagem = Cria<TVinhetariumGroupBox>(this, "gbTamanhoImagem");
    gbTamanhoImagem->setTitle(T::TamanhoImagem);
    auto* tamanho = new QGridLayout(gbTamanhoImagem);
    rbPorcentagem = Cria<TVinhetariumRadioButton>(gbTamanhoImagem, "rbPorcentagem");
    rbPorcentagem->setText(T::Porcentagem);
    rbEmPixels = Cria<TVinhetariumRadioButton>(gbTamanhoImagem, "rbEmPixels");
    rbEmPixels->setText(T::EmPixels);
    // The group is exclusive: checking one button unchecks the other, so SelecaoTamanhoImagem
    // needs to look at rbEmPixels alone.
    auto* grupoTamanho = new QButtonGroup(gbTamanhoImagem);
    grupoTamanho->addButton(rbPorcentagem);
    grupoTamanho->addButton(rbEmPixels);
    rbPorcentagem->setChecked(true);
    lbLargura = Cria<TVinhetariumLabel>(gbTamanhoImagem, "lbLargura");
    lbLargura->setText(T::Largura);
    lbAltura = Cria<TVinhetariumLabel>(gbTamanhoImagem, "lbAltura");
    lbAltura->setText(T::Altura);
    lbPorcentagem = Cria<TVinhetariumLabel>(gbTamanhoImagem, "lbPorcentagem");
    lbPorcentagem->setText(T::RotuloPorcentagem);
    edLargura = Cria<TVinhetariumNumericSpinEdit>(gbTamanhoImagem, "edLargura");
    edAltura = Cria<TVinhetariumNumericSpinEdit>(gbTamanhoImagem, "edAltura");
    // The limit and the text length go together: 999999 is the largest number of six digits. The
    // zeros stand until Prepara writes the base page's size.
    for (TVinhetariumNumericSpinEdit* e : {edLargura, edAltura}) {
        e->SetValorMinimo(0);
        e->SetValorMaximo(999999);
        e->SetUtilizarIntervalo(true);
        e->SetMaxLength(6);
        e->SetValor(0);
    }
    edPorcentagemLargura = Cria<TVinhetariumFloatSpinEdit>(gbTamanhoImagem, "edPorcentagemLargura");
    edPorcentagemAltura = Cria<TVinhetariumFloatSpinEdit>(gbTamanhoImagem, "edPorcentagemAltura");
    for (TVinhetariumFloatSpinEdit* e : {edPorcentagemLargura, edPorcentagemAltura}) {
        e->SetTamanhoDecimal(2);
        e->ValorMinimo = 0;
        e->ValorMaximo = 999999;
        e->SetUtilizarIntervalo(true);
        e->SetMaxLength(6);
        e->SetValor(100);
    }
    chManterProporcao = Cria<TVinhetariumCheckBox>(gbTamanhoImagem, "chManterProporcao");
    chManterProporcao->setText(T::ManterProporcao);
    chManterProporcao->setChecked(true);
    tamanho->addWidget(rbPorcentagem, 0, 0, 1, 2);
    tamanho->addWidget(rbEmPixels, 0, 2);
    tamanho->addWidget(lbPorcentagem, 1, 2);
    tamanho->addWidget(lbLargura, 2, 0);
    tamanho->addWidget(edLargura, 2, 1);
    tamanho->addWidget(edPorcentagemLargura, 2, 2);
    tamanho->addWidget(lbAltura, 3, 0);
    tamanho->addWidget(edAltura, 3, 1);
    tamanho->addWidget(edPorcentagemAltura, 3, 2);
    tamanho->addWidget(chManterProporcao, 4, 0, 1, 3);

    gbPaginas = Cria<TVinhetariumGroupBox>(this, "gbPaginas");
    gbPaginas->setTitle(T::Paginas);
    auto* paginas = new QGridLayout(gbPaginas);
    rbTodas = Cria<TVinhetariumRadioButton>(gbPaginas, "rbTodas");
    rbTodas->setText(T::Todas);
    rbPaginaAtual = Cria<TVinhetariumRadioButton>(gbPaginas, "rbPaginaAtual");
    rbPaginaAtual->setText(T::PaginaAtual);
    rbIntervalo = Cria<TVinhetariumRadioButton>(gbPaginas, "rbIntervalo");
    rbIntervalo->setText(T::Intervalo);
    rbSelecao = Cria<TVinhetariumRadioButton>(gbPaginas, "rbSelecao");
    rbSelecao->setText(T::Selecao);
    auto* grupoPaginas = new QButtonGroup(gbPaginas);
    for (QRadioButton* r : {static_cast<QRadioButton*>(rbTodas), static_cast<QRadioButton*>(rbPaginaAtual),
             static_cast<QRadioButton*>(rbIntervalo), static_cast<QRadioButton*>(rbSelecao)})
        grupoPaginas->addButton(r);
    rbTodas->setChecked(true);
    edPaginaInicial = Cria<TVinhetariumNumericEdit>(gbPaginas, "edPaginaInicial");
    edPaginaFim = Cria<TVinhetariumNumericEdit>(gbPaginas, "edPaginaFim");
    for (TVinhetariumNumericEdit* e : {edPaginaInicial, edPaginaFim}) {
        e->SetValor(1);
        e->setMaximumWidth(60);
    }
    lbA = Cria<TVinhetariumLabel>(gbPaginas, "lbA");
    lbA->setText(T::A);
    auto* intervalo = new QHBoxLayout;
    intervalo->addWidget(rbIntervalo);
    intervalo->addWidget(edPaginaInicial);
    intervalo->addWidget(lbA);
    intervalo->addWidget(edPaginaFim);
    intervalo->addStretch();
    paginas->addWidget(rbTodas, 0, 0);
    paginas->addWidget(rbPaginaAtual, 1, 0);
    paginas->addLayout(intervalo, 2, 0);
    paginas->addWidget(rbSelecao, 3, 0);
    paginas->setRowStretch(4, 1);

    gbNome = Cria<TVinhetariumGroupBox>(this, "gbNome");
    gbNome->setTitle(T::NomeImagem);
    edNome = Cria<TVinhetariumEdit>(gbNome, "edNome");
    edNome->setToolTip(T::DicaMacros);
    (new QVBoxLayout(gbNome))->addWidget(edNome);

    gbFormato = Cria<TVinhetariumGroupBox>(this, "gbFormato");
    gbFormato->setTitle(T::FormatoImagem);
    cbFormato = Cria<TVinhetariumComboBox>(gbFormato, "cbFormato");
    // The order is part of the contract: ExtensaoEscolhida turns index 0 into format 0 and
    // everything else into 1, so a change to this list has to be made there too. Index 1
    // preselects JPEG.
    cbFormato->addItems({T::Bitmap, T::JPEG});
    cbFormato->setCurrentIndex(1);
    (new QVBoxLayout(gbFormato))->addWidget(cbFormato);

    chRedimensionamentoOtimo = Cria<TVinhetariumCheckBox>(this, "chRedimensionamentoOtimo");
    chRedimensionamentoOtimo->setText(T::RedimensionamentoOtimo);

    m_grade->addWidget(gbTamanhoImagem, 0, 0);
    m_grade->addWidget(gbPaginas, 0, 1);
    m_grade->addWidget(gbNome, 1, 0);
    m_grade->addWidget(gbFormato, 1, 1);
    m_grade->addWidget(chRedimensionamentoOtimo, 2, 0, 1, 2);
    m_grade->setColumnStretch(0, 1);
    m_grade->setColumnStretch(1, 1);

    // `clicked` fires for the user's clicks but not for setChecked, which is why the setters below
    // call AtualizaControles themselves. rbIntervalo is connected apart because it also moves the
    // focus.
    for (QRadioButton* r : {static_cast<QRadioButton*>(rbPorcentagem), static_cast<QRadioButton*>(rbEmPixels),
             static_cast<QRadioButton*>(rbTodas), static_cast<QRadioButton*>(rbPaginaAtual),
             static_cast<QRadioButton*>(rbSelecao)})
        connect(r, &QRadioButton::clicked, this, &TControlesExportacao::AtualizaControles);
    connect(rbIntervalo, &QRadioButton::clicked, this, [this] {
        // The update comes first because it enables the edit; Qt gives no focus to a disabled
        // widget.
        AtualizaControles();
        edPaginaInicial->setFocus();
    });
    // Each edit has a handler of its own, since the one that changed decides which value the
    // others are worked out from.
    LigaEdicao(edLargura, &TControlesExportacao::LarguraAlterada);
    LigaEdicao(edAltura, &TControlesExportacao::AlturaAlterada);
    LigaEdicao(edPorcentagemLargura, &TControlesExportacao::PorcentagemLarguraAlterada);
    LigaEdicao(edPorcentagemAltura, &TControlesExportacao::PorcentagemAlturaAlterada);
    // Brings the enabled states in line with the defaults: with percentages and all pages chosen,
    // the pixel edits, the range edits and the selection button start disabled.
    AtualizaControles();
}

TControlesExportacao::~TControlesExportacao()
{
    // This runs while the child widgets still exist; QWidget's own destructor deletes them
    // afterwards.
    DesligaFilhosDoDono(this);
}

// Calls `alterado` for each way a user changes a value: typing, leaving the field or pressing
// Enter, and the up and down buttons. textEdited does not fire when the text is set by code. The
// cast is unchecked, so `edit` must be a TCustomSpinEdit.
void TControlesExportacao::LigaEdicao(QWidget* edit, void (TControlesExportacao::*alterado)())
{
    auto* composto = static_cast<TCustomSpinEdit*>(edit);
    connect(composto->Edit(), &QLineEdit::textEdited, this, alterado);
    connect(composto->Edit(), &QLineEdit::editingFinished, this, alterado);
    connect(composto, &TCustomSpinEdit::OnUpClick, this, alterado);
    connect(composto, &TCustomSpinEdit::OnDownClick, this, alterado);
}

void TControlesExportacao::DefineSelecao(const std::vector<int>& paginas)
{
    // The list is copied, so the caller's may go away. An empty one disables the selection button
    // in the update that follows.
    m_selecao = paginas;
    AtualizaControles();
}

int TControlesExportacao::SelecaoPagina() const
{
    if (rbPaginaAtual->isChecked())
        return epPaginaAtual;
    if (rbTodas->isChecked())
        return epTodas;
    if (rbIntervalo->isChecked())
        return epIntervalo;
    if (rbSelecao->isChecked())
        return epSelecao;
    // Reached only if no button is checked, which the exclusive group normally prevents.
    return epTodas;
}

void TControlesExportacao::SetSelecaoPagina(int escolha)
{
    switch (escolha) {
    case epTodas: rbTodas->setChecked(true); break;
    case epPaginaAtual: rbPaginaAtual->setChecked(true); break;
    case epIntervalo: rbIntervalo->setChecked(true); break;
    case epSelecao: rbSelecao->setChecked(true); break;
    // An unknown number, such as 7, leaves the current choice and the controls as they were.
    default: return;
    }
    AtualizaControles();
}

int TControlesExportacao::SelecaoTamanhoImagem() const
{
    return rbEmPixels->isChecked() ? 1 : 0;
}

// Any value other than 1 means percentages.
void TControlesExportacao::SetSelecaoTamanhoImagem(int modo)
{
    (modo == 1 ? rbEmPixels : rbPorcentagem)->setChecked(true);
    AtualizaControles();
}

int TControlesExportacao::PaginaInicial() const
{
    return edPaginaInicial->Valor();
}

int TControlesExportacao::PaginaFinal() const
{
    return edPaginaFim->Valor();
}

int TControlesExportacao::ExtensaoEscolhida() const
{
    // An index of -1, a combo box with nothing chosen, also gives 1.
    return cbFormato->currentIndex() == 0 ? 0 : 1;
}

// Snapshot of the size edits together with the page they are measured against. That base is the
// current page only when the choice is epPaginaAtual and there is one; otherwise it is the book's
// GetModelo(). With no book or no base page the base is 0 by 0. Because the base follows the page
// choice, the same pixels can stand for another percentage after a click on a page button.
TTamanhoExportacao TControlesExportacao::Tamanho() const
{
    TTamanhoExportacao t;
    const TPagina* base = nullptr;
    if (m_hq)
        base = SelecaoPagina() == epPaginaAtual && m_hq->GetPaginaAtual() ? m_hq->GetPaginaAtual() : m_hq->GetModelo();
    t.LarguraBase = base ? base->GetLargura() : 0;
    t.AlturaBase = base ? base->GetAltura() : 0;
    t.Largura = edLargura->Valor();
    t.Altura = edAltura->Valor();
    t.PorcentagemLargura = double(edPorcentagemLargura->Valor());
    t.PorcentagemAltura = double(edPorcentagemAltura->Valor());
    t.ManterProporcao = chManterProporcao->isChecked();
    return t;
}

void TControlesExportacao::MostraTamanho(const TTamanhoExportacao& t)
{
    // Writing an edit's text must not run the synchronisation again.
    m_sincronizando = true;
    // Only values that differ are written. The handlers run at each keystroke, so the field being
    // typed in is left alone when it already holds the right number.
    if (edLargura->Valor() != t.Largura)
        edLargura->SetValor(t.Largura);
    if (edAltura->Valor() != t.Altura)
        edAltura->SetValor(t.Altura);
    // Converted to double exactly as Tamanho() reads it, so a percentage nobody changed compares
    // equal.
    if (double(edPorcentagemLargura->Valor()) != t.PorcentagemLargura)
        edPorcentagemLargura->SetValor(t.PorcentagemLargura);
    if (double(edPorcentagemAltura->Valor()) != t.PorcentagemAltura)
        edPorcentagemAltura->SetValor(t.PorcentagemAltura);
    m_sincronizando = false;
}

// Tamanho() already holds the width just typed; passing it to the struct's LarguraAlterada marks
// it as the value that drives the others. The three handlers below follow the same pattern for
// their own edit.
void TControlesExportacao::LarguraAlterada()
{
    if (m_sincronizando)
        return;
    TTamanhoExportacao t = Tamanho();
    t.LarguraAlterada(t.Largura);
    MostraTamanho(t);
}

void TControlesExportacao::AlturaAlterada()
{
    if (m_sincronizando)
        return;
    TTamanhoExportacao t = Tamanho();
    t.AlturaAlterada(t.Altura);
    MostraTamanho(t);
}

void TControlesExportacao::PorcentagemLarguraAlterada()
{
    if (m_sincronizando)
        return;
    TTamanhoExportacao t = Tamanho();
    t.PorcentagemLarguraAlterada(t.PorcentagemLargura);
    MostraTamanho(t);
}

void TControlesExportacao::PorcentagemAlturaAlterada()
{
    if (m_sincronizando)
        return;
    TTamanhoExportacao t = Tamanho();
    t.PorcentagemAlturaAlterada(t.PorcentagemAltura);
    MostraTamanho(t);
}

// Ties the panel to a book and resets the size to that of the base page, as picked by the page
// choice in force at the call. With a base of 800 by 1200 the pixel edits show 800 and 1200, and
// in percentage mode both percentages show 100.
void TControlesExportacao::Prepara(const THQ* hq, const QString& padraoNome)
{
    m_hq = hq;
    edNome->setText(padraoNome);
    TTamanhoExportacao t = Tamanho();
    m_sincronizando = true;
    edLargura->SetValor(t.LarguraBase);
    edAltura->SetValor(t.AlturaBase);
    m_sincronizando = false;
    // Read again so that `t` carries the pixels just written; with the earlier snapshot
    // MostraTamanho would put the old ones back.
    t = Tamanho();
    if (SelecaoTamanhoImagem() == 0) {
        t.PorcentagemLargura = 100;
        t.PorcentagemAltura = 100;
    } else {
        t.CalculaPorcentagens();
    }
    MostraTamanho(t);
    AtualizaControles();
}

// Brings the enabled states and the percentages in line with the buttons. The percentage edits are
// not touched by the enabling, whichever mode is chosen.
void TControlesExportacao::AtualizaControles()
{
    rbSelecao->setEnabled(!m_selecao.empty());
    const bool pixels = rbEmPixels->isChecked();
    HabilitaControle(edLargura, pixels);
    HabilitaControle(edAltura, pixels);
    const bool intervalo = rbIntervalo->isChecked();
    HabilitaControle(edPaginaInicial, intervalo);
    HabilitaControle(edPaginaFim, intervalo);
    // In pixel mode the pixels are what the user fixed, so the percentages are worked out again
    // here: a click on a page button may have changed the base page.
    if (m_hq && pixels) {
        TTamanhoExportacao t = Tamanho();
        t.CalculaPorcentagens();
        MostraTamanho(t);
    }
}

// Stops at the first problem, shows its message, puts the focus on the control to correct and
// returns false. The checks that need a book are skipped without one.
bool TControlesExportacao::Valida()
{
    auto falha = [](QWidget* controle, const QString& texto) {
        MostraMensagem(texto);
        controle->setFocus();
        return false;
    };
    if (edNome->text().isEmpty())
        return falha(edNome, T::PreenchaNome);
    if (rbIntervalo->isChecked()) {
        if (edPaginaInicial->Valor() == 0)
            return falha(edPaginaInicial, T::PreenchaInicial);
        if (edPaginaFim->Valor() == 0)
            return falha(edPaginaFim, T::PreenchaFinal);
        // A backwards range is put in order in the edits themselves, so the user sees it: 9 to 4
        // becomes 4 to 9.
        if (edPaginaFim->Valor() < edPaginaInicial->Valor()) {
            const int inicial = edPaginaInicial->Valor();
            edPaginaInicial->SetValor(edPaginaFim->Valor());
            edPaginaFim->SetValor(inicial);
        }
        // After the swap the end edit holds the larger number, so this one test covers both. In a
        // book of 10 pages, 12 to 3 has become 3 to 12 and is refused.
        if (m_hq && edPaginaFim->Valor() > m_hq->QuantidadePaginas())
            return falha(edPaginaFim, T::FinalExcede);
    }
    // A picture past the largest page would come out cut to fit; the page and resize dialogs refuse such a
    // size with the same message.
    if (m_hq && !TamanhosCabem(Paginas(), Opcoes())) {
        // The focus goes to the width edit of the mode in use, as the pixel edits are disabled in
        // percentage mode. The cast gives both branches of the conditional one pointer type.
        QWidget* medida = rbEmPixels->isChecked() ? static_cast<QWidget*>(edLargura) : edPorcentagemLargura;
        return falha(medida, TextoPaginaGrandeDemais());
    }
    return true;
}

// A copy of the choices, unaffected by later changes in the panel. Tamanho carries pixels and
// percentages alike; EmPixels tells which of them counts.
TOpcoesImagem TControlesExportacao::Opcoes() const
{
    TOpcoesImagem o;
    o.EmPixels = rbEmPixels->isChecked();
    o.Tamanho = Tamanho();
    o.Suaviza = chRedimensionamentoOtimo->isChecked();
    o.Formato = ExtensaoEscolhida();
    o.Padrao = edNome->text();
    return o;
}

// Worked out anew at each call from the current buttons and edits. The pages still belong to the
// book, and the range edits have an effect only when the choice is epIntervalo.
std::vector<TPagina*> TControlesExportacao::Paginas() const
{
    if (!m_hq)
        return {};
    return PaginasExportadas(*m_hq, SelecaoPagina(), PaginaInicial(), PaginaFinal(), m_selecao);
}
