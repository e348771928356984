/*
 * Edits a page component through a mould, a private copy, so that the real component changes only
 * in Grava. FormCreate has to run first, since it makes the mould; Carrega then copies a component
 * into it, Executa fills the controls and shows the dialog, and Grava writes the result back.
 * While the dialog is open, each finished edit goes from the controls to the mould and from there
 * to the preview. Derived dialogs supply their own mould type and extend the two copying methods.
 */
#include "editor/dialogos/TfrmConfiguraComponente.h"
#include "editor/dialogos/TAmostraCor.h"
#include "editor/dialogos/TextosComponentes.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TPreviaImagem.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/componentes/TComponentePagina.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ListasEscolha.h"
#include "platform/Cores.h"
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// Gives the size at which the mould is drawn for the preview, and whether that differs from its
// real size. It only ever scales down to follow the panel; a mould that already fits is not
// enlarged.
TTamanhoPrevia CalculaTamanhoPrevia(
    int larguraMolde, int alturaMolde, int larguraPainel, int alturaPainel, bool proporcional)
{
    // The early return keeps the real size with Escalada false, which tells AtualizaPrevia to use
    // the component's ordinary bitmap.
    TTamanhoPrevia t {larguraMolde, alturaMolde, false};
    if (!proporcional || (larguraMolde <= larguraPainel && alturaMolde <= alturaPainel))
        return t;
    // A panel not laid out yet has no size to fit into; the integer products never overflow.
    larguraPainel = std::max(larguraPainel, 1);
    alturaPainel = std::max(alturaPainel, 1);
    // The longer side takes the panel's length and the other follows in proportion. In a 240 by
    // 240 panel, a 200 by 400 mould becomes 120 by 240, and a 400 by 200 one becomes 240 by 120.
    if (larguraMolde <= alturaMolde) {
        t.Altura = alturaPainel;
        t.Largura = int(int64_t(larguraMolde) * alturaPainel / std::max(alturaMolde, 1));
    } else {
        t.Largura = larguraPainel;
        t.Altura = int(int64_t(alturaMolde) * larguraPainel / std::max(larguraMolde, 1));
    }
    // Integer division can bring a very thin side to zero: 1 by 1000 in a panel 240 high gives 240
    // / 1000 = 0, which is raised to 1 so the bitmap has some area.
    t.Largura = std::max(t.Largura, 1);
    t.Altura = std::max(t.Altura, 1);
    t.Escalada = true;
    return t;
}

namespace {
// A component whose key colour is left unpainted on the page shows the white paper there, not the key.
QImage ImagemSobreBranco(const TBitmap& bitmap, const TComponentePagina& molde)
{
    if (!molde.Transparente())
        return bitmap.Imagem();
    // The conversion gives four bytes per pixel, which the QRgb access below depends on. The
    // changes are made to this image, so the component's own bitmap keeps its key colour.
    QImage imagem = bitmap.Imagem().convertToFormat(QImage::Format_RGB32);
    // The mask drops the alpha byte on both sides of the comparison. Only an exact colour match
    // turns white; a pixel one shade away stays as it is.
    const QRgb chave = ParaQRgb(molde.GetCorFundo()) & 0xFFFFFF;
    for (int y = 0; y < imagem.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < imagem.width(); ++x)
            if ((linha[x] & 0xFFFFFF) == chave)
                linha[x] = 0xFFFFFFFF;
    }
    return imagem;
}

// Fields start with no decimals; cbUnidadeMedidaSelect sets the precision once the unit is known.
// Positions pass true for sinal and sizes pass false.
TLabeledFloatSpinEdit* CriaEditDecimal(QWidget* pai, const char* nome, bool sinal, int x, int y)
{
    auto* e = new TLabeledFloatSpinEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->SetSinal(sinal);
    e->SetTamanhoDecimal(0);
    e->setGeometry(x, y, 90, 21);
    return e;
}
} // namespace

// Builds the controls without touching the mould or the texts. Those come from virtual methods,
// and a call from this constructor would not reach the derived dialogs' versions, so FormCreate
// makes them later.
TfrmConfiguraComponente::TfrmConfiguraComponente(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    auto* corpo = new QHBoxLayout(pnPrincipal);
    corpo->setContentsMargins(8, 8, 8, 8);
    corpo->setSpacing(8);
    qrControlePagina = new QTabWidget(pnPrincipal);
    qrControlePagina->setObjectName(QStringLiteral("qrControlePagina"));
    qrControlePagina->setMinimumSize(372, 390);
    corpo->addWidget(qrControlePagina);

    tsPosicao = new QWidget;
    tsPosicao->setObjectName(QStringLiteral("tsPosicao"));
    qrControlePagina->addTab(tsPosicao, QString());

    edNome = new QLineEdit(tsPosicao);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setGeometry(12, 28, 320, 21);
    lbNome = new QLabel(tsPosicao);
    lbNome->setBuddy(edNome);
    lbNome->setGeometry(12, 10, 320, 16);

    edX = CriaEditDecimal(tsPosicao, "edX", true, 12, 80);
    edY = CriaEditDecimal(tsPosicao, "edY", true, 120, 80);
    edLargura = CriaEditDecimal(tsPosicao, "edLargura", false, 12, 130);
    edAltura = CriaEditDecimal(tsPosicao, "edAltura", false, 120, 130);

    lbUnidadeMedida = new QLabel(tsPosicao);
    lbUnidadeMedida->setObjectName(QStringLiteral("lbUnidadeMedida"));
    lbUnidadeMedida->setGeometry(228, 62, 104, 16);
    cbUnidadeMedida = new QComboBox(tsPosicao);
    cbUnidadeMedida->setObjectName(QStringLiteral("cbUnidadeMedida"));
    cbUnidadeMedida->setGeometry(228, 80, 104, 22);
    lbUnidadeMedida->setBuddy(cbUnidadeMedida);

    edDPI = new TLabeledNumericLeveledEdit(tsPosicao);
    edDPI->setObjectName(QStringLiteral("edDPI"));
    edDPI->setGeometry(228, 130, 104, 21);

    gbCor = new QGroupBox(tsPosicao);
    gbCor->setObjectName(QStringLiteral("gbCor"));
    gbCor->setGeometry(12, 170, 100, 56);
    shCor = new TAmostraCor(gbCor);
    shCor->setObjectName(QStringLiteral("shCor"));
    shCor->setGeometry(12, 22, 76, 24);
    acCor = new QAction(this);
    acCor->setObjectName(QStringLiteral("acCor"));
    // Adding the action to the dialog lets its shortcut work although no menu or button carries
    // it.
    addAction(acCor);
    connect(acCor, &QAction::triggered, this, [this] { acCorExecute(); });
    connect(shCor, &TAmostraCor::Pressionada, this, [this] { acCorExecute(); });

    // The preview takes the place the design keeps for it beside the tabs.
    prMolde = new TPreviaImagem(pnPrincipal);
    prMolde->setObjectName(QStringLiteral("prMolde"));
    prMolde->setMinimumSize(240, 240);
    prMolde->SetVisualizaPrevia(true);
    corpo->addWidget(prMolde, 1);

    connect(edNome, &QLineEdit::editingFinished, this, [this] { SaiuDoControle(); });
    for (QWidget* e : {static_cast<QWidget*>(edX), static_cast<QWidget*>(edY), static_cast<QWidget*>(edLargura),
             static_cast<QWidget*>(edAltura)})
        LigaSaida(e);
    connect(cbUnidadeMedida, &QComboBox::activated, this, [this] { cbUnidadeMedidaSelect(); });
    // AtualizaPrevia does nothing while the preview is off, so the picture may be out of date when
    // it is turned on again.
    connect(prMolde->CheckBox(), &QAbstractButton::toggled, this, [this](bool ligado) {
        if (ligado)
            AtualizaPrevia();
    });
}

TfrmConfiguraComponente::~TfrmConfiguraComponente()
{
    // Before the dialog hides and its fields go, which tells a focused field its editing finished: the
    // handlers of the dialogs derived from this one are already gone by then.
    DesligaDialogo(*this);
}

// Ties an edit's end of typing and its up and down buttons to SaiuDoControle. It accepts the
// decimal and the integer edit; any other widget is passed over silently and gets no connection.
void TfrmConfiguraComponente::LigaSaida(QWidget* edit)
{
    if (auto* d = qobject_cast<TLabeledFloatSpinEdit*>(edit)) {
        connect(d->EditDecimal(), &QLineEdit::editingFinished, this, [this] { SaiuDoControle(); });
        connect(d, &TCustomSpinEdit::OnUpClick, this, [this] { SaiuDoControle(); });
        connect(d, &TCustomSpinEdit::OnDownClick, this, [this] { SaiuDoControle(); });
    } else if (auto* n = qobject_cast<TNumericLeveledEdit*>(edit)) {
        connect(n->EditNumerico(), &QLineEdit::editingFinished, this, [this] { SaiuDoControle(); });
        connect(n, &TCustomSpinEdit::OnUpClick, this, [this] { SaiuDoControle(); });
        connect(n, &TCustomSpinEdit::OnDownClick, this, [this] { SaiuDoControle(); });
    }
}

void TfrmConfiguraComponente::FormCreate()
{
    TVinhetariumFormDialogoConfirmacao::FormCreate();
    // The mould's real type is chosen by the derived dialog. It must exist before Carrega or any
    // of the copying methods is called, as they use it directly.
    m_molde = CriaMolde();
    DefineTextos();
    // A unit's position in this list is also the number given to SetUnidade, so the order must
    // match the model's unit numbers.
    QStringList unidades;
    PreencheUnidades(unidades);
    cbUnidadeMedida->addItems(unidades);
    // The resolution is shown but not edited here: changing it would rescale the whole subtree.
    edDPI->SetReadOnly(true);
    QPalette paleta = edDPI->EditNumerico()->palette();
    paleta.setColor(QPalette::Base, palette().color(QPalette::Button));
    edDPI->EditNumerico()->setPalette(paleta);
    // Every subclass has added its tab by now: the window opens at the size its controls need.
    resize(sizeHint().expandedTo(minimumSizeHint()));
}

void TfrmConfiguraComponente::DefineTextos()
{
    DefineTitulo(Textos::TituloPropriedadesComponente);
    edX->EditLabel()->DefineTexto(Textos::RotuloX);
    edY->EditLabel()->DefineTexto(Textos::RotuloY);
    edLargura->EditLabel()->DefineTexto(Textos::RotuloLargura);
    edAltura->EditLabel()->DefineTexto(Textos::RotuloAltura);
    lbNome->setText(Textos::RotuloNomeComponente);
    gbCor->setTitle(Textos::LegendaCor);
    acCor->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    qrControlePagina->setTabText(qrControlePagina->indexOf(tsPosicao), Textos::AbaConfiguracao);
    lbUnidadeMedida->setText(Textos::RotuloUnidadeMedida);
    edDPI->EditLabel()->DefineTexto(Textos::RotuloDPI);
    prMolde->SetTexto(Textos::LegendaMostraPrevia);
}

// The component is only read here, so closing the dialog without calling Grava leaves it
// untouched.
void TfrmConfiguraComponente::Carrega(const TComponentePagina& componente)
{
    m_molde->CopiaDe(&componente, true);
    // The mould lives on after the component may be gone: it never points into the book.
    m_molde->SetPai(nullptr);
}

void TfrmConfiguraComponente::Prepara()
{
    const QCursor anterior = CursorEspera();
    try {
        MoldeParaControles();
        AtualizaPrevia();
    } catch (...) {
        // The cursor is put back on the failing path too, and the exception then goes on to the
        // caller.
        RestauraCursor(anterior);
        throw;
    }
    RestauraCursor(anterior);
}

// True means OK was chosen, but nothing has reached the component yet: the caller still has to
// call Grava.
bool TfrmConfiguraComponente::Executa()
{
    Prepara();
    return exec() == mrOk;
}

void TfrmConfiguraComponente::Grava(TComponentePagina& componente)
{
    // Takes in the controls as they now stand, so a value not yet passed on by its handler is
    // saved as well.
    ControlesParaMolde();
    // The component stays where it lies in its tree; only its content comes from the mould.
    TComponentePagina* pai = componente.GetPai();
    // The mould's own parent is null, so the parent read above is put back straight after the
    // copy.
    componente.CopiaDe(m_molde.get(), true);
    componente.SetPai(pai);
}

void TfrmConfiguraComponente::ControlesParaMolde()
{
    TComponentePagina& m = *m_molde;
    // These four values are in the unit the mould holds at this moment, the one they were shown
    // in, so they are written before the unit is set below.
    m.SetEsquerdaUnidade(edX->Valor());
    m.SetTopoUnidade(edY->Valor());
    m.SetLarguraUnidade(edLargura->Valor());
    m.SetAlturaUnidade(edAltura->Valor());
    m.SetCor(shCor->Cor());
    m.SetNome(edNome->text());
    m.SetDPI(edDPI->Valor());
    // An index of -1 means no unit is chosen, and the mould then keeps the one it has.
    if (cbUnidadeMedida->currentIndex() >= 0)
        m.SetUnidade(cbUnidadeMedida->currentIndex());
}

void TfrmConfiguraComponente::MoldeParaControles()
{
    const TComponentePagina& m = *m_molde;
    edX->SetValor(m.GetEsquerdaUnidade());
    edY->SetValor(m.GetTopoUnidade());
    edLargura->SetValor(m.GetLarguraUnidade());
    edAltura->SetValor(m.GetAlturaUnidade());
    shCor->SetCor(m.GetCor());
    edNome->setText(m.GetNome());
    edDPI->SetValor(m.GetDPI());
    cbUnidadeMedida->setCurrentIndex(m.GetUnidade());
    // setCurrentIndex does not raise activated, so the handler is called by hand. It sets the
    // decimals for this unit and shows the four measures again with that precision.
    cbUnidadeMedidaSelect();
}

// Changes how the measures are shown: the mould takes the new unit and the fields are filled again
// from it, not from the numbers that were on screen.
void TfrmConfiguraComponente::cbUnidadeMedidaSelect()
{
    TComponentePagina& m = *m_molde;
    if (cbUnidadeMedida->currentIndex() >= 0)
        m.SetUnidade(cbUnidadeMedida->currentIndex());
    // Unit 0 is shown in whole numbers and the others with two decimals. The precision is set
    // before the values so that they are not shown with the previous unit's decimals.
    const int casas = m.GetUnidade() == 0 ? 0 : 2;
    for (TLabeledFloatSpinEdit* e : {edLargura, edAltura, edX, edY})
        e->SetTamanhoDecimal(casas);
    edLargura->SetValor(m.GetLarguraUnidade());
    edAltura->SetValor(m.GetAlturaUnidade());
    edX->SetValor(m.GetEsquerdaUnidade());
    edY->SetValor(m.GetTopoUnidade());
}

// Works on a copy of the colour: the swatch changes only if the hook exists and returns true.
// Callers are not told which happened, so they go on either way.
void TfrmConfiguraComponente::EscolheCorAmostra(TAmostraCor& amostra)
{
    TColor cor = amostra.Cor();
    auto& ganchos = GanchosDialogo();
    if (ganchos.EscolheCor && ganchos.EscolheCor(cor))
        amostra.SetCor(cor);
}

void TfrmConfiguraComponente::acCorExecute()
{
    EscolheCorAmostra(*shCor);
    ControlesParaMolde();
    AtualizaPrevia();
}

void TfrmConfiguraComponente::SaiuDoControle()
{
    // While this flag is set, the controls are not taken as the user's input and the mould stays
    // as it is.
    if (m_carregando)
        return;
    ControlesParaMolde();
    AtualizaPrevia();
}

void TfrmConfiguraComponente::AtualizaPrevia()
{
    // Drawing can be costly, so it is skipped when the preview is hidden or the mould reports no
    // change.
    if (!prMolde->VisualizaPrevia() || !m_molde->GetModificado())
        return;
    // The area is read on each call, so the scale follows the window's present size. An area with
    // no size yet counts as one pixel each way when scaling.
    const QRect area = prMolde->AreaPintura();
    const TTamanhoPrevia t = CalculaTamanhoPrevia(
        m_molde->GetLargura(), m_molde->GetAltura(), area.width(), area.height(), PreviaProporcional());
    // A scaled preview is drawn anew at the small size; otherwise the component's full-size bitmap
    // is used.
    std::unique_ptr<TBitmap> bitmap
        = t.Escalada ? m_molde->GeraBitmap(t.Largura, t.Altura, false, false) : m_molde->ObtemBitmap(false, false);
    // With no bitmap the old picture is hidden, so it cannot be taken for the present state.
    if (bitmap)
        prMolde->MostraImagem(ImagemSobreBranco(*bitmap, *m_molde), m_molde->GetNome());
    else
        prMolde->OcultaImagem();
}
