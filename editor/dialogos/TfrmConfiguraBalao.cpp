/*
 * Edits a balloon's outline, border and tail on top of the inherited text dialog. Values live in
 * the controls and in a TBalao mould: MoldeParaControles fills the controls, and
 * ControlesParaMolde writes them back. User changes arrive through FormatoAlterado or the click
 * handlers, which update the mould and then the preview. m_carregado is false while the controls
 * are being filled, so a half-filled form is not written back. Font and text settings skip these
 * controls and go straight to the mould through the forwarders at the end.
 */
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/ControlesContorno.h"
#include "editor/dialogos/TAmostraCor.h"
#include "editor/dialogos/TextosComponentes.h"
#include "editor/formas/FormasBalao.h"
#include "kit/aparencia/Habilitacao.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "model/componentes/TBalao.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Textos.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The custom outline drawn in the balloon editor.
constexpr int FormatoPersonalizado = 7;

// The parent widget owns the edit. The four tail coordinates pass true for sinal, while thickness,
// rounding and spacing pass false.
TLabeledNumericLeveledEdit* CriaEditInteiro(QWidget* pai, const char* nome, bool sinal, int x, int y)
{
    auto* e = new TLabeledNumericLeveledEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetSinal(sinal);
    e->setGeometry(x, y, 70, 21);
    return e;
}
} // namespace

TfrmConfiguraBalao::TfrmConfiguraBalao(QWidget* dono)
    : TfrmConfiguraTexto(dono)
{
    // The border colour controls go on the inherited position tab, which the base constructor has
    // already built. They have to exist before the connects below use them.
    CriaCorBorda(*this, tsPosicao, gbCorBorda, shCorBorda, acCorBorda);

    // The page has no parent until addTab hands it to the tab widget, and its caption stays empty
    // until DefineTextos sets it.
    tsFormato = new QWidget;
    tsFormato->setObjectName(QStringLiteral("tsFormato"));
    qrControlePagina->addTab(tsFormato, QString());
    lbFormatoBalao = new QLabel(tsFormato);
    lbFormatoBalao->setGeometry(8, 4, 200, 16);
    lstFormatoBalao = CriaListaFormatos(tsFormato, 96);
    lbFormatoBalao->setBuddy(lstFormatoBalao);

    lbTipoBorda = new QLabel(tsFormato);
    lbTipoBorda->setGeometry(8, 124, 150, 16);
    cbTipoBorda = new QComboBox(tsFormato);
    cbTipoBorda->setObjectName(QStringLiteral("cbTipoBorda"));
    cbTipoBorda->setGeometry(8, 142, 150, 22);
    lbTipoBorda->setBuddy(cbTipoBorda);
    edEspessuraBorda = CriaEditInteiro(tsFormato, "edEspessuraBorda", false, 166, 142);
    edArredondamento = CriaEditInteiro(tsFormato, "edArredondamento", false, 250, 142);

    gbSeta = new QGroupBox(tsFormato);
    gbSeta->setObjectName(QStringLiteral("gbSeta"));
    gbSeta->setGeometry(8, 170, 328, 122);
    // The tail's check box stands over the group's caption, so it stays usable while the group is greyed.
    chTemSeta = new QCheckBox(gbSeta);
    chTemSeta->setObjectName(QStringLiteral("chTemSeta"));
    chTemSeta->setGeometry(8, 0, 120, 18);
    lbTipoSeta = new QLabel(gbSeta);
    lbTipoSeta->setGeometry(8, 20, 200, 16);
    cbTipoSeta = new QComboBox(gbSeta);
    cbTipoSeta->setObjectName(QStringLiteral("cbTipoSeta"));
    cbTipoSeta->setGeometry(8, 38, 230, 22);
    lbTipoSeta->setBuddy(cbTipoSeta);
    edEspassamento = CriaEditInteiro(gbSeta, "edEspassamento", false, 246, 38);
    edXInicio = CriaEditInteiro(gbSeta, "edXInicio", true, 8, 88);
    edYInicio = CriaEditInteiro(gbSeta, "edYInicio", true, 86, 88);
    edXFim = CriaEditInteiro(gbSeta, "edXFim", true, 164, 88);
    edYFim = CriaEditInteiro(gbSeta, "edYFim", true, 242, 88);

    btEditaPoligono = new QPushButton(tsFormato);
    btEditaPoligono->setObjectName(QStringLiteral("btEditaPoligono"));
    btEditaPoligono->setGeometry(216, 296, 120, 25);

    connect(acCorBorda, &QAction::triggered, this, [this] { acCorBordaExecute(); });
    connect(shCorBorda, &TAmostraCor::Pressionada, this, [this] { acCorBordaExecute(); });
    // clicked is raised by the user and not by setChecked, so loading the box in
    // MoldeParaControles does not come through here; that method calls chTemSetaClick itself.
    connect(chTemSeta, &QCheckBox::clicked, this, [this] { chTemSetaClick(); });
    connect(btEditaPoligono, &QPushButton::clicked, this, [this] { btEditaPoligonoClick(); });
    // A row change covers keyboard moves, and a click covers the row that is already current. One
    // mouse click can raise both signals; the second run just writes the same control values
    // again.
    connect(lstFormatoBalao, &QListWidget::itemClicked, this, [this] { FormatoAlterado(); });
    connect(lstFormatoBalao, &QListWidget::currentRowChanged, this, [this] { FormatoAlterado(); });
    // activated is raised by a user's choice and not by setCurrentIndex, so filling the combos
    // raises nothing.
    connect(cbTipoBorda, &QComboBox::activated, this, [this] { FormatoAlterado(); });
    connect(cbTipoSeta, &QComboBox::activated, this, [this] { FormatoAlterado(); });
    for (TLabeledNumericLeveledEdit* e :
        {edEspessuraBorda, edArredondamento, edEspassamento, edXInicio, edYInicio, edXFim, edYFim}) {
        // Typing reports when the field is left or Enter is pressed, while the up and down buttons
        // report on each click, so both paths need their own connection.
        connect(e->EditNumerico(), &QLineEdit::editingFinished, this, [this] { FormatoAlterado(); });
        connect(e, &TCustomSpinEdit::OnUpClick, this, [this] { FormatoAlterado(); });
        connect(e, &TCustomSpinEdit::OnDownClick, this, [this] { FormatoAlterado(); });
    }
}

void TfrmConfiguraBalao::FormCreate()
{
    // The base runs first: the mould and the shared controls must be ready before the balloon's
    // lists are filled.
    TfrmConfiguraTexto::FormCreate();
    gbCor->show();
    chTamanhoAutomatico->hide();
    // The list rows and ValoresFormato are filled together: the shape value of row n is read from
    // ValoresFormato[n], so the list must not be sorted or changed on its own.
    PreencheFormatosBalao(*lstFormatoBalao, false, ValoresFormato);
    lstFormatoBalao->AjustaGrade(84);
    // The order of these entries matters, because the row index is turned into a pen style by
    // IndiceParaEstiloCaneta and back by EstiloCanetaParaIndice.
    cbTipoBorda->addItems({Textos::BordaSolida, Textos::BordaTracejada, Textos::BordaPontilhada,
        Textos::BordaPontilhadaTracejada, Textos::BordaDoisPontosTracejada, Textos::BordaSemBorda});
    // Here the index itself is stored as the tail type, with no conversion: the fourth entry is
    // type 3. Moving an entry would change the meaning of stored balloons.
    cbTipoSeta->addItems({Textos::SetaLinhaSimples, Textos::SetaTradicionalBaseHorizontal, Textos::SetaTradicional,
        Textos::SetaPensamento, Textos::SetaDirecional});
    m_carregado = true;
}

// Each static_cast to TBalao in this dialog relies on the mould made here. A derived dialog that
// overrides this must still return a TBalao.
std::unique_ptr<TComponentePagina> TfrmConfiguraBalao::CriaMolde()
{
    return std::make_unique<TBalao>();
}

void TfrmConfiguraBalao::DefineTextos()
{
    TfrmConfiguraTexto::DefineTextos();
    // Set after the base's texts, so the balloon title is the one that remains.
    DefineTitulo(Textos::TituloPropriedadesBalao);
    // The tab is found by its page and not by a fixed number, so tabs added before it do not
    // matter.
    qrControlePagina->setTabText(qrControlePagina->indexOf(tsFormato), Textos::AbaFormato);
    acCorBorda->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    gbCorBorda->setTitle(Textos::GrupoCorBorda);
    lbFormatoBalao->setText(Textos::RotuloFormatoBalao);
    lbTipoBorda->setText(Textos::RotuloTipoBorda);
    edEspessuraBorda->EditLabel()->DefineTexto(Textos::RotuloEspessura);
    chTemSeta->setText(Textos::LegendaUsaSeta);
    lbTipoSeta->setText(Textos::RotuloTipoSeta);
    edEspassamento->EditLabel()->DefineTexto(Textos::RotuloEspacamentoSeta);
    edXInicio->EditLabel()->DefineTexto(Textos::RotuloXInicio);
    edYInicio->EditLabel()->DefineTexto(Textos::RotuloYInicio);
    edXFim->EditLabel()->DefineTexto(Textos::RotuloXFim);
    edYFim->EditLabel()->DefineTexto(Textos::RotuloYFim);
    btEditaPoligono->setText(Textos::BotaoEditaPoligono);
    edArredondamento->EditLabel()->DefineTexto(Textos::RotuloArredondamento);
}

int TfrmConfiguraBalao::FormatoSelecionado() const
{
    const int linha = lstFormatoBalao->currentRow();
    // The current row can outlive the selection, as after clearSelection, so an empty selection
    // also counts as no shape.
    if (linha < 0 || linha >= ValoresFormato.size() || lstFormatoBalao->selectedItems().isEmpty())
        return -1;
    return ValoresFormato[linha].toInt();
}

void TfrmConfiguraBalao::ControlesParaMolde()
{
    TfrmConfiguraTexto::ControlesParaMolde();
    auto& b = static_cast<TBalao&>(Molde());
    // With no row selected the mould keeps its shape. A balloon whose shape is not in the list
    // therefore passes through the dialog unchanged instead of receiving -1.
    if (FormatoSelecionado() >= 0)
        b.SetFormato(FormatoSelecionado());
    if (cbTipoBorda->currentIndex() >= 0)
        b.SetTipoBorda(IndiceParaEstiloCaneta(cbTipoBorda->currentIndex()));
    b.SetEspessura(edEspessuraBorda->Valor());
    // The tail's type, spacing and coordinates below are written even when the box is not ticked,
    // so they are still there when the tail is turned on again.
    b.SetUsaSeta(chTemSeta->isChecked());
    if (cbTipoSeta->currentIndex() >= 0)
        b.SetTipoSeta(cbTipoSeta->currentIndex());
    b.SetEspacamentoSeta(edEspassamento->Valor());
    b.SetXInicioSeta(edXInicio->Valor());
    b.SetYInicioSeta(edYInicio->Valor());
    b.SetXFimSeta(edXFim->Valor());
    b.SetYFimSeta(edYFim->Valor());
    b.SetCorBorda(shCorBorda->Cor());
    b.SetArredondamento(edArredondamento->Valor());
}

void TfrmConfiguraBalao::MoldeParaControles()
{
    TfrmConfiguraTexto::MoldeParaControles();
    // From here to the end of the method the handlers must not write back: the mould is still the
    // source, and controls not yet filled hold old values.
    m_carregado = false;
    const auto& b = static_cast<const TBalao&>(Molde());
    // Shape values are kept as text, so the number is turned into a string for the search. The
    // result is -1 when the list does not offer that shape.
    const int linha = int(ValoresFormato.indexOf(QString::number(b.GetFormato())));
    {
        // setCurrentRow would raise currentRowChanged, which is wired to FormatoAlterado. The
        // blocker ends with this inner block, so later user clicks are heard again.
        const QSignalBlocker bloqueio(lstFormatoBalao);
        lstFormatoBalao->setCurrentRow(linha);
        if (linha < 0)
            lstFormatoBalao->clearSelection();
    }
    cbTipoBorda->setCurrentIndex(EstiloCanetaParaIndice(b.GetTipoBorda()));
    edEspessuraBorda->SetValor(b.GetEspessura());
    chTemSeta->setChecked(b.GetUsaSeta());
    cbTipoSeta->setCurrentIndex(int(b.GetTipoSeta()));
    edEspassamento->SetValor(b.GetEspacamentoSeta());
    edXInicio->SetValor(b.GetXInicioSeta());
    edYInicio->SetValor(b.GetYInicioSeta());
    edXFim->SetValor(b.GetXFimSeta());
    edYFim->SetValor(b.GetYFimSeta());
    shCorBorda->SetCor(b.GetCorBorda());
    btEditaPoligono->setEnabled(b.GetFormato() == FormatoPersonalizado);
    edArredondamento->SetValor(b.GetArredondamento());
    // Called while m_carregado is still false, so it greys or enables the tail fields to match the
    // box but leaves the mould and the preview alone.
    chTemSetaClick();
    m_carregado = true;
}

void TfrmConfiguraBalao::chTemSetaClick()
{
    const bool usa = chTemSeta->isChecked();
    for (QWidget* w :
        {static_cast<QWidget*>(cbTipoSeta), static_cast<QWidget*>(edEspassamento), static_cast<QWidget*>(edXInicio),
            static_cast<QWidget*>(edYInicio), static_cast<QWidget*>(edXFim), static_cast<QWidget*>(edYFim)})
        HabilitaControle(w, usa);
    // This follows the box for the whole group, so the two setEnabled calls after it have to come
    // last.
    HabilitaCampo(gbSeta, usa);
    // The group itself stays enabled so that its check box can be ticked again.
    gbSeta->setEnabled(true);
    chTemSeta->setEnabled(true);
    // A user's click gets here with m_carregado true and updates the mould; the call made during
    // loading stops short of it.
    if (m_carregado) {
        ControlesParaMolde();
        AtualizaPrevia();
    }
}

void TfrmConfiguraBalao::FormatoAlterado()
{
    if (!m_carregado || !m_controlesVivos)
        return;
    // The mould must take the new shape first, because the button's state on the next line is read
    // from the mould and not from the list. Choosing shape 7 enables the outline editor; any other
    // disables it.
    SaiuDoControle();
    btEditaPoligono->setEnabled(static_cast<TBalao&>(Molde()).GetFormato() == FormatoPersonalizado);
}

void TfrmConfiguraBalao::btEditaPoligonoClick()
{
    auto& b = static_cast<TBalao&>(Molde());
    auto& ganchos = GanchosDialogo();
    // The hook may be unset, in which case no editor opens and the rest still runs.
    if (ganchos.EditaBalaoPersonalizado)
        ganchos.EditaBalaoPersonalizado(b.GetPoligonoPersonalizado());
    // The editor has no cancel: whatever it left in the drawing is the mould's outline now.
    b.MarcaRedesenhar();
    AtualizaPrevia();
}

void TfrmConfiguraBalao::acCorBordaExecute()
{
    // A refused colour leaves the swatch as it was, and the steps below then write the same colour
    // again.
    EscolheCorAmostra(*shCorBorda);
    ControlesParaMolde();
    AtualizaPrevia();
}

// --- forwarders to the balloon ---

#define VH_BALAO static_cast<TBalao&>(Molde())
// The setters and getters from here on hold no state of their own. The mould has the only copy of
// these values, so a value set here is what the matching getter then asks for.
void TfrmConfiguraBalao::SetAlinhamentoHorizontal(int indice)
{
    VH_BALAO.SetAlinhamentoHorizontal(indice);
}
void TfrmConfiguraBalao::SetAlinhamentoVertical(int indice)
{
    VH_BALAO.SetAlinhamentoVertical(indice);
}
void TfrmConfiguraBalao::SetEstiloFonte(TFontStyles estilo)
{
    VH_BALAO.SetEstiloFonte(estilo);
}
void TfrmConfiguraBalao::SetNomeFonte(const QString& nome)
{
    VH_BALAO.SetNomeFonte(nome);
}
void TfrmConfiguraBalao::SetTamanhoFonte(int tamanho)
{
    VH_BALAO.SetTamanhoFonte(tamanho);
}
void TfrmConfiguraBalao::SetEspacamentoHorizontal(int valor)
{
    VH_BALAO.SetEspacamentoHorizontal(valor);
}
void TfrmConfiguraBalao::SetEspacamentoVertical(int valor)
{
    VH_BALAO.SetEspacamentoVertical(valor);
}
// The font colour travels by this route, apart from the border colour, which ControlesParaMolde
// takes from its swatch.
void TfrmConfiguraBalao::SetCorFonte(TColor cor)
{
    VH_BALAO.SetCorFonte(cor);
}
void TfrmConfiguraBalao::SetTexto(const QStringList& linhas)
{
    VH_BALAO.SetTexto(linhas);
}
void TfrmConfiguraBalao::SetEspacamentoLinha(int valor)
{
    VH_BALAO.SetEspacamentoLinha(valor);
}
// The getters are const, yet the macro casts the mould to a non-const TBalao, so the dialog's
// constness does not extend to the mould.
int TfrmConfiguraBalao::GetAlinhamentoHorizontal() const
{
    return VH_BALAO.GetAlinhamentoHorizontal();
}
int TfrmConfiguraBalao::GetAlinhamentoVertical() const
{
    return VH_BALAO.GetAlinhamentoVertical();
}
TFontStyles TfrmConfiguraBalao::GetEstiloFonte() const
{
    return VH_BALAO.GetEstiloFonte();
}
QString TfrmConfiguraBalao::GetNomeFonte() const
{
    return VH_BALAO.GetNomeFonte();
}
int TfrmConfiguraBalao::GetTamanhoFonte() const
{
    return VH_BALAO.GetTamanhoFonte();
}
int TfrmConfiguraBalao::GetEspacamentoHorizontal() const
{
    return VH_BALAO.GetEspacamentoHorizontal();
}
int TfrmConfiguraBalao::GetEspacamentoVertical() const
{
    return VH_BALAO.GetEspacamentoVertical();
}
TColor TfrmConfiguraBalao::GetCorFonte() const
{
    return VH_BALAO.GetCorFonte();
}
// The lines are returned by value: changing the returned list has no effect on the balloon until
// it is passed to SetTexto.
QStringList TfrmConfiguraBalao::GetTexto() const
{
    return VH_BALAO.GetTexto();
}
int TfrmConfiguraBalao::GetEspacamentoLinha() const
{
    return VH_BALAO.GetEspacamentoLinha();
}
#undef VH_BALAO
