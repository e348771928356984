/*
 * Runs the page resize dialog around m_calculo, which holds the width, the height and both
 * percentages while the user edits. Recalcula passes the changed edit's value to it, and
 * MostraCalculo copies the results into the other edits. The public fields are the exchange with
 * the caller: Prepara loads them into the controls, btOkClick stores the new size on OK, and
 * Conclui stores DPI and unit after either answer. Unidade also changes while the dialog is open,
 * as it records the unit of the sizes on show.
 */
#include "editor/dialogos/TfrmRecalcular.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "editor/dialogos/TextosPagina.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/T2DCompatibleComboBox.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Unidades.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {
constexpr int CaracteresMaximos = 6;

void PreparaDecimal(TFloatLeveledEdit* e, const char* nome, const QRect& lugar)
{
    e->setObjectName(QString::fromLatin1(nome));
    e->SetSinal(false);
    e->SetMaxLength(CaracteresMaximos);
    e->setGeometry(lugar);
}
// From the top of "Redimensionamento Ótimo" to the top of the row below it.
constexpr int AlturaLinhaOtimo = 22;
} // namespace

TfrmRecalcular::TfrmRecalcular(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmRecalcular"));
    QWidget* p = pnPrincipal;
    edLargura = new TLabeledFloatSpinEdit(p);
    PreparaDecimal(edLargura, "edLargura", {16, 30, 120, 21});
    edAltura = new TLabeledFloatSpinEdit(p);
    PreparaDecimal(edAltura, "edAltura", {16, 76, 120, 21});
    lbPorcentagem = new QLabel(p);
    lbPorcentagem->setObjectName(QStringLiteral("lbPorcentagem"));
    lbPorcentagem->move(152, 12);
    edPorcentagemLargura = new TFloatLeveledEdit(p);
    PreparaDecimal(edPorcentagemLargura, "edPorcentagemLargura", {152, 30, 120, 21});
    edPorcentagemAltura = new TFloatLeveledEdit(p);
    PreparaDecimal(edPorcentagemAltura, "edPorcentagemAltura", {152, 76, 120, 21});
    for (TFloatLeveledEdit* e : {edPorcentagemLargura, edPorcentagemAltura}) {
        e->SetTamanhoDecimal(2);
        // The limit comes from the calculation class, so it is defined in one place. Width and
        // height get no upper limit here; PaginaCabe judges them when OK is pressed.
        e->ValorMaximo = TCalculoRedimensiona::PorcentagemMaxima;
        e->SetUtilizarIntervalo(true);
    }
    chManterProporcao = new QCheckBox(p);
    chManterProporcao->setObjectName(QStringLiteral("chManterProporcao"));
    chManterProporcao->setChecked(true);
    chManterProporcao->setGeometry(16, 108, 256, 19);
    chRedimensionamentoOtimo = new QCheckBox(p);
    chRedimensionamentoOtimo->setObjectName(QStringLiteral("chRedimensionamentoOtimo"));
    chRedimensionamentoOtimo->setGeometry(16, 130, 256, 19);
    lbUnidadeMedida = new QLabel(p);
    lbUnidadeMedida->setObjectName(QStringLiteral("lbUnidadeMedida"));
    lbUnidadeMedida->move(16, 156);
    cbUnidadeMedida = new T2DCompatibleComboBox(p);
    cbUnidadeMedida->setObjectName(QStringLiteral("cbUnidadeMedida"));
    cbUnidadeMedida->setGeometry(16, 174, 120, 21);
    edDPI = new TLabeledNumericLeveledEdit(p);
    edDPI->setObjectName(QStringLiteral("edDPI"));
    edDPI->setGeometry(152, 174, 120, 21);
    edDPI->SetSinal(false);
    // A DPI of 0 would divide by zero in every conversion of the page.
    edDPI->SetValorMinimo(1);
    edDPI->SetValorMaximo(9999);
    edDPI->SetUtilizarIntervalo(true);

    // Captions, in the dialog's order.
    DefineTitulo(TextosPagina::TituloRedimensionar);
    chManterProporcao->setText(TextosPagina::ManterProporcao);
    edLargura->EditLabel()->DefineTexto(TextosPagina::Largura);
    edAltura->EditLabel()->DefineTexto(TextosPagina::Altura);
    lbPorcentagem->setText(TextosPagina::Porcentagem);
    lbPorcentagem->adjustSize();
    chRedimensionamentoOtimo->setText(TextosPagina::RedimensionamentoOtimo);
    lbUnidadeMedida->setText(TextosPagina::UnidadeMedida);
    lbUnidadeMedida->adjustSize();
    edDPI->EditLabel()->DefineTexto(TextosPagina::DPI);
    QStringList unidades;
    PreencheUnidades(unidades);
    cbUnidadeMedida->addItems(unidades);

    // Every edit recalculates the others on each key, on its spin buttons and when it is left.
    const auto liga = [this](TCustomSpinEdit* e, TOrigem origem) {
        // textEdited reports typing only, not text set by code, so the values MostraCalculo writes
        // into the other edits do not start further recalculations.
        connect(e->Edit(), &QLineEdit::textEdited, this, [this, origem] { Recalcula(origem); });
        connect(e->Edit(), &QLineEdit::editingFinished, this, [this, origem] { Recalcula(origem); });
        connect(e, &TCustomSpinEdit::OnUpClick, this, [this, origem] { Recalcula(origem); });
        connect(e, &TCustomSpinEdit::OnDownClick, this, [this, origem] { Recalcula(origem); });
    };
    liga(edLargura, TOrigem::Largura);
    liga(edAltura, TOrigem::Altura);
    liga(edPorcentagemLargura, TOrigem::PorcentagemLargura);
    liga(edPorcentagemAltura, TOrigem::PorcentagemAltura);
    // The toggle only sets the rule for the next edit; the sizes already on show stay as they are.
    connect(chManterProporcao, &QCheckBox::toggled, this, [this](bool v) { m_calculo.ManterProporcao = v; });
    // activated reports only the user's choice, so the setCurrentIndex in Prepara does not convert
    // the sizes it is about to show.
    connect(cbUnidadeMedida, qOverload<int>(&QComboBox::activated), this, &TfrmRecalcular::cbUnidadeMedidaSelect);
    // OK takes the edits before the dialog closes.
    disconnect(btOk, nullptr, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, [this] {
        // A size no page can have is refused here, with the dialog still open on it.
        if (!PaginaCabe(std::max(0, cbUnidadeMedida->currentIndex()), DPIControle(), edLargura->Valor(), edAltura->Valor())) {
            // btOkClick has not run at this point, so Largura and Altura still hold what they held
            // before OK was pressed.
            MostraDialogo(TextoPaginaGrandeDemais(), mtInformation, Botao(mbOK));
            edLargura->setFocus();
            return;
        }
        btOkClick();
        done(mrOk);
    });
    resize(316 + 2 * BorderWidth(), 250 + 20 + 48 + 22 + 2 * BorderWidth());
}

bool TfrmRecalcular::RedimensionamentoOtimoVisivel() const
{
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // window is not yet shown, and the setter, usable before Executa, would then misjudge the
    // state and move the row.
    return !chRedimensionamentoOtimo->isHidden();
}

void TfrmRecalcular::SetRedimensionamentoOtimoVisivel(bool visivel)
{
    // The moves below are relative, so repeating the current state must do nothing; a second hide
    // would pull the row up another 22 pixels.
    if (visivel == RedimensionamentoOtimoVisivel())
        return;
    chRedimensionamentoOtimo->setVisible(visivel);
    // The row of the unit and the DPI takes the place of the hidden box, and the window is as much lower.
    const int passo = (visivel ? 1 : -1) * AlturaLinhaOtimo;
    for (QWidget* w : {static_cast<QWidget*>(lbUnidadeMedida), static_cast<QWidget*>(cbUnidadeMedida),
             static_cast<QWidget*>(edDPI)})
        w->move(w->x(), w->y() + passo);
    resize(width(), height() + passo);
}

// The DPI now in the edit, as a whole number and at least 1. The field DPI is not updated from it
// until Conclui.
int TfrmRecalcular::DPIControle() const
{
    return std::max(1, int(edDPI->Valor()));
}

void TfrmRecalcular::DefineCasas()
{
    // Reads Unidade, so the field must already hold the new unit when this is called. Pixels are
    // whole; the other units show two decimals.
    const int casas = Unidade == Pixels ? 0 : 2;
    edLargura->SetTamanhoDecimal(casas);
    edAltura->SetTamanhoDecimal(casas);
}

void TfrmRecalcular::Prepara()
{
    // DPI and unit are corrected first, because everything below uses them; a unit outside the
    // list falls back to Pixels.
    DPI = std::max(1, DPI);
    if (Unidade < Pixels || Unidade > Polegadas)
        Unidade = Pixels;
    DefineCasas();
    // The size given by the caller becomes the reference that the percentages refer to.
    m_calculo.Inicia(Largura, Altura);
    m_calculo.ManterProporcao = chManterProporcao->isChecked();
    cbUnidadeMedida->setCurrentIndex(Unidade);
    edDPI->SetValor(DPI);
    // No edit is being typed in yet, so null leaves none out and all four are filled.
    MostraCalculo(nullptr);
}

void TfrmRecalcular::Conclui()
{
    DPI = DPIControle();
    Unidade = std::max(0, cbUnidadeMedida->currentIndex());
}

bool TfrmRecalcular::Executa()
{
    Prepara();
    const bool ok = AjustaBordaJanela(*this, true) == mrOk;
    // Runs before the return and without testing the answer, so a cancelled dialog also updates
    // DPI and Unidade.
    Conclui();
    return ok;
}

// Stores the size in the unit on show. The matching unit and DPI follow in Conclui, once the modal
// loop has ended.
void TfrmRecalcular::btOkClick()
{
    Largura = edLargura->Valor();
    Altura = edAltura->Valor();
    RedimensionamentoOtimo = chRedimensionamentoOtimo->isChecked();
}

void TfrmRecalcular::Recalcula(TOrigem origem)
{
    // Only the edit that changed is read; the other three are results. It is also the one passed
    // to MostraCalculo to be left alone.
    switch (origem) {
    case TOrigem::Largura:
        m_calculo.AlteraLargura(edLargura->Valor());
        MostraCalculo(edLargura);
        break;
    case TOrigem::Altura:
        m_calculo.AlteraAltura(edAltura->Valor());
        MostraCalculo(edAltura);
        break;
    case TOrigem::PorcentagemLargura:
        m_calculo.AlteraPorcentagemLargura(edPorcentagemLargura->Valor());
        MostraCalculo(edPorcentagemLargura);
        break;
    case TOrigem::PorcentagemAltura:
        m_calculo.AlteraPorcentagemAltura(edPorcentagemAltura->Valor());
        MostraCalculo(edPorcentagemAltura);
        break;
    }
}

void TfrmRecalcular::MostraCalculo(const QWidget* exceto)
{
    const auto mostra = [exceto](TFloatLeveledEdit* e, long double v) {
        // Writing to the edit in use could reformat its text and move the caret while the user
        // types. Edits that already hold the value are not rewritten either.
        if (e != exceto && e->Valor() != v)
            e->SetValor(v);
    };
    mostra(edLargura, m_calculo.Largura);
    mostra(edAltura, m_calculo.Altura);
    mostra(edPorcentagemLargura, m_calculo.PorcentagemLargura);
    mostra(edPorcentagemAltura, m_calculo.PorcentagemAltura);
}

void TfrmRecalcular::cbUnidadeMedidaSelect(int indice)
{
    if (indice < Pixels || indice > Polegadas)
        return;
    // The old unit is kept because Unidade is overwritten before the conversion, which needs both.
    // DefineCasas then reads the new one, so the decimals are right before the sizes are written:
    // 480 pixels at 48 DPI become 10.00 inches.
    const int anterior = Unidade;
    Unidade = indice;
    DefineCasas();
    m_calculo.TrocaUnidade(anterior, DPI, Unidade, DPIControle());
    // The percentages are left as they were; only the sizes show the converted reference.
    const auto mostra = [](TFloatLeveledEdit* e, long double v) { e->SetValor(v); };
    mostra(edLargura, m_calculo.Largura);
    mostra(edAltura, m_calculo.Altura);
}

// Works from the fields, not the controls, so after OK it is meant to be called once Executa has
// returned and size, unit and DPI belong together. For example, 10 inches at 48 DPI give 480
// pixels.
int TfrmRecalcular::LarguraPixels() const
{
    TDadosRedimensiona d {Largura, Altura, DPI, Unidade};
    return d.LarguraPixels();
}

int TfrmRecalcular::AlturaPixels() const
{
    TDadosRedimensiona d {Largura, Altura, DPI, Unidade};
    return d.AlturaPixels();
}

TfrmRecalcular::~TfrmRecalcular()
{
    DesligaDialogo(*this);
}
