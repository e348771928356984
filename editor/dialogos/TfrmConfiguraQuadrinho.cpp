/*
 * Turns the picture dialog into one for a panel by sending the inherited forwarders to TQuadrinho
 * and adding a border, a frame shape and a way to take the picture out. The inherited handlers run
 * unchanged on top of those overrides. Rows of the shape list stand for shape codes through
 * ValoresFormato, which FormCreate fills, so it must run before the controls are exchanged with
 * the mould. MoldeParaControles raises m_carregando first, since setting the list row sends the
 * same signal as a user's move.
 */
#include "editor/dialogos/TfrmConfiguraQuadrinho.h"
#include "editor/dialogos/ControlesContorno.h"
#include "editor/dialogos/TAmostraCor.h"
#include "editor/dialogos/TextosComponentes.h"
#include "editor/formas/FormasBalao.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/imagens/TListImageBox.h"
#include "model/componentes/TQuadrinho.h"
#include "model/comum/ListasEscolha.h"
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Must equal the constant of the same name in TfrmConfiguraImagem.cpp, which is local to that
// file, for the presets to use the same reference in both dialogs.
constexpr int ModoTamanhoFigura = 1;
}

TfrmConfiguraQuadrinho::TfrmConfiguraQuadrinho(QWidget* dono)
    : TfrmConfiguraImagem(dono)
{
    btLimpar = new QPushButton(gbImagem);
    btLimpar->setObjectName(QStringLiteral("btLimpar"));
    btLimpar->setGeometry(120, 22, 100, 27);

    // The three members are null until this call sets them, and the connections below need them.
    CriaCorBorda(*this, tsPosicao, gbCorBorda, shCorBorda, acCorBorda);

    tsForma = new QWidget;
    tsForma->setObjectName(QStringLiteral("tsForma"));
    qrControlePagina->addTab(tsForma, QString());
    lbFormatoQuadrinho = new QLabel(tsForma);
    lbFormatoQuadrinho->setGeometry(8, 4, 200, 16);
    lstFormatoBalao = CriaListaFormatos(tsForma, 180);
    lbFormatoQuadrinho->setBuddy(lstFormatoBalao);
    lbTipoBorda = new QLabel(tsForma);
    lbTipoBorda->setGeometry(8, 212, 150, 16);
    cbTipoBorda = new QComboBox(tsForma);
    cbTipoBorda->setObjectName(QStringLiteral("cbTipoBorda"));
    cbTipoBorda->setGeometry(8, 230, 150, 22);
    lbTipoBorda->setBuddy(cbTipoBorda);
    edEspessuraBorda = new TLabeledNumericLeveledEdit(tsForma);
    edEspessuraBorda->setObjectName(QStringLiteral("edEspessuraBorda"));
    edEspessuraBorda->setGeometry(166, 230, 76, 21);
    edArredondamento = new TLabeledNumericLeveledEdit(tsForma);
    edArredondamento->setObjectName(QStringLiteral("edArredondamento"));
    edArredondamento->setGeometry(250, 230, 76, 21);

    connect(btLimpar, &QPushButton::clicked, this, [this] { btLimparClick(); });
    connect(acCorBorda, &QAction::triggered, this, [this] { acCorBordaExecute(); });
    connect(shCorBorda, &TAmostraCor::Pressionada, this, [this] { acCorBordaExecute(); });
    connect(lstFormatoBalao, &QListWidget::itemClicked, this, [this] { SaiuDoControle(); });
    // Moving by keyboard changes the row without a click, while clicking the row that is already
    // current changes no row; the two signals together cover both.
    connect(lstFormatoBalao, &QListWidget::currentRowChanged, this, [this] { SaiuDoControle(); });
    connect(cbTipoBorda, &QComboBox::activated, this, [this] { SaiuDoControle(); });
    LigaSaida(edEspessuraBorda);
    LigaSaida(edArredondamento);
}

void TfrmConfiguraQuadrinho::FormCreate()
{
    TfrmConfiguraImagem::FormCreate();
    // The picture dialog's FormCreate has just hidden the fill colour and disabled its action. A
    // panel has a fill, so both are restored, and only after the base call.
    gbCor->show();
    acCor->setEnabled(true);
    btLimpar->setIcon(IconeGlifo(BibliotecaImagens().ImagemLimpar()));
    // Fills the list and ValoresFormato side by side: the code of row i is ValoresFormato[i].
    PreencheFormatosBalao(*lstFormatoBalao, true, ValoresFormato);
    lstFormatoBalao->AjustaGrade(84);
    QStringList tipos;
    PreencheTiposBorda(tipos);
    cbTipoBorda->addItems(tipos);
}

std::unique_ptr<TComponentePagina> TfrmConfiguraQuadrinho::CriaMolde()
{
    // As the mould is a panel, each inherited forwarder that casts to TImagem has to be overridden
    // below.
    return std::make_unique<TQuadrinho>();
}

void TfrmConfiguraQuadrinho::DefineTextos()
{
    TfrmConfiguraImagem::DefineTextos();
    DefineTitulo(Textos::TituloPropriedadesQuadrinho);
    gbCorBorda->setTitle(Textos::GrupoCorBorda);
    btLimpar->setText(Textos::BotaoLimpa);
    acCorBorda->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    qrControlePagina->setTabText(qrControlePagina->indexOf(tsForma), Textos::AbaFormato);
    lbFormatoQuadrinho->setText(Textos::RotuloFormatoQuadrinho);
    lbTipoBorda->setText(Textos::RotuloTipoBorda);
    edEspessuraBorda->EditLabel()->DefineTexto(Textos::RotuloEspessura);
    edArredondamento->EditLabel()->DefineTexto(Textos::RotuloArredondamento);
}

int TfrmConfiguraQuadrinho::FormatoSelecionado() const
{
    const int linha = lstFormatoBalao->currentRow();
    // A row can be current without being selected, so the selection is tested as well. The upper
    // bound keeps a row without a code from reading past ValoresFormato.
    if (linha < 0 || linha >= ValoresFormato.size() || lstFormatoBalao->selectedItems().isEmpty())
        return -1;
    // If ValoresFormato held "3" and "7", row 1 would give 7, and MoldeParaControles would find
    // row 1 again from 7.
    return ValoresFormato[linha].toInt();
}

void TfrmConfiguraQuadrinho::ControlesParaMolde()
{
    TfrmConfiguraImagem::ControlesParaMolde();
    auto& q = static_cast<TQuadrinho&>(Molde());
    q.SetCorBorda(shCorBorda->Cor());
    q.SetEspessuraBorda(edEspessuraBorda->Valor());
    // An index of -1 means no border type is chosen, and the mould keeps its own.
    if (cbTipoBorda->currentIndex() >= 0)
        q.SetTipoBorda(IndiceParaEstiloCaneta(cbTipoBorda->currentIndex()));
    // A mould whose shape is not in the list selects no row; the -1 then keeps that shape instead
    // of replacing it with a listed one.
    if (FormatoSelecionado() >= 0)
        q.SetFormato(FormatoSelecionado());
    q.SetArredondamento(edArredondamento->Valor());
}

void TfrmConfiguraQuadrinho::MoldeParaControles()
{
    m_carregando = true;
    try {
        TfrmConfiguraImagem::MoldeParaControles();
        const auto& q = static_cast<const TQuadrinho&>(Molde());
        // Codes are kept as decimal strings, so the number is looked up as text; -1 when it is not
        // listed.
        const int linha = int(ValoresFormato.indexOf(QString::number(q.GetFormato())));
        lstFormatoBalao->setCurrentRow(linha);
        // No row may look chosen for an unlisted shape, or ControlesParaMolde would take it as the
        // user's choice.
        if (linha < 0)
            lstFormatoBalao->clearSelection();
        shCorBorda->SetCor(q.GetCorBorda());
        edEspessuraBorda->SetValor(q.GetEspessuraBorda());
        cbTipoBorda->setCurrentIndex(EstiloCanetaParaIndice(q.GetTipoBorda()));
        edArredondamento->SetValor(q.GetArredondamento());
    } catch (...) {
        // If the flag stayed up after an exception, later changes in the controls would no longer
        // reach the mould.
        m_carregando = false;
        throw;
    }
    m_carregando = false;
}

void TfrmConfiguraQuadrinho::btLimparClick()
{
    // The other edits are written first, so clearing the picture loses none of them.
    ControlesParaMolde();
    SetArquivo(QString());
    // The folder goes with the file, so no folder is left behind for a picture that is gone.
    SetPastaImagem(QString());
    AtualizaPrevia();
}

void TfrmConfiguraQuadrinho::acCorBordaExecute()
{
    EscolheCorAmostra(*shCorBorda);
    ControlesParaMolde();
    AtualizaPrevia();
}

// --- forwarders to the panel ---

#define VH_QUADRINHO static_cast<TQuadrinho&>(Molde())
void TfrmConfiguraQuadrinho::SetTipoTransparencia(int tipo)
{
    VH_QUADRINHO.SetTipoTransparencia(tipo);
}
void TfrmConfiguraQuadrinho::SetCorTransparente(TColor cor)
{
    VH_QUADRINHO.SetCorTransparente(cor);
}
void TfrmConfiguraQuadrinho::SetArquivo(const QString& arquivo)
{
    // The panel's name for its picture file is Imagem, so the inherited file accessors map to
    // SetImagem and GetImagem.
    VH_QUADRINHO.SetImagem(arquivo);
}
void TfrmConfiguraQuadrinho::SetPastaImagem(const QString& pasta)
{
    VH_QUADRINHO.SetPastaImagem(pasta);
}
void TfrmConfiguraQuadrinho::AjustaAltura()
{
    VH_QUADRINHO.AjustaAltura(ModoTamanhoFigura);
}
void TfrmConfiguraQuadrinho::AjustaLargura()
{
    VH_QUADRINHO.AjustaLargura(ModoTamanhoFigura);
}
void TfrmConfiguraQuadrinho::AjustaTamanho()
{
    VH_QUADRINHO.AjustaTamanho(ModoTamanhoFigura);
}
int TfrmConfiguraQuadrinho::GetTipoTransparencia() const
{
    return VH_QUADRINHO.GetTipoTransparencia();
}
TColor TfrmConfiguraQuadrinho::GetCorTransparente() const
{
    return VH_QUADRINHO.GetCorTransparente();
}
QString TfrmConfiguraQuadrinho::GetPastaPadrao() const
{
    return VH_QUADRINHO.GetPastaPadrao();
}
QString TfrmConfiguraQuadrinho::GetArquivo() const
{
    return VH_QUADRINHO.GetImagem();
}
QString TfrmConfiguraQuadrinho::GetPastaImagem() const
{
    return VH_QUADRINHO.GetPastaImagem();
}
#undef VH_QUADRINHO
