/*
 * Lets the user pick a page layout and shows the result on a private preview page. A new row, gap
 * or border width leads to AtualizaPrevia, which applies the selected layout to that page and
 * displays its bitmap. The gap lives in m_margem in pixels whatever unit the edit shows:
 * MostraMargem converts it for display and LeMargem converts it back. Prepara loads unit, DPI, gap
 * and border before the modal show, and OK stores gap and border in the selected layout.
 */
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "editor/dialogos/TextosPagina.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/T2DCompatibleComboBox.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/imagens/TPreviaImagem.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Unidades.h"
#include "model/componentes/TPagina.h"
#include "platform/Bitmap.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int LeiautePadraoInicial = 10; // layout 11, 2 columns by 3 rows
constexpr int MargemPrevia = 10;
constexpr int LarguraPrevia = 200;
constexpr int AlturaPrevia = 282;
} // namespace

TfrmLeiautePagina::TfrmLeiautePagina(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmLeiautePagina"));
    QWidget* p = pnPrincipal;
    libLeiautes = new TListImageBox(p);
    libLeiautes->setObjectName(QStringLiteral("libLeiautes"));
    libLeiautes->SetTamanhoImagem(TLeiautePagina::LadoMiniatura);
    libLeiautes->setGeometry(14, 14, 150, 286);
    pnPrevia = new TPainelMoldura(p);
    pnPrevia->setObjectName(QStringLiteral("pnPrevia"));
    pnPrevia->setGeometry(176, 14, LarguraPrevia + 8, 286);
    auto* layoutPrevia = new QVBoxLayout(pnPrevia);
    layoutPrevia->setContentsMargins(0, 0, 0, 0);
    prPrevia = new TPreviaImagem(pnPrevia);
    prPrevia->setObjectName(QStringLiteral("prPrevia"));
    prPrevia->SetMostraCheckPrevia(false);
    layoutPrevia->addWidget(prPrevia);

    gbMargem = new QGroupBox(p);
    gbMargem->setObjectName(QStringLiteral("gbMargem"));
    gbMargem->setGeometry(396, 14, 256, 220);
    edTamanhoMargem = new TLabeledFloatSpinEdit(gbMargem);
    edTamanhoMargem->setObjectName(QStringLiteral("edTamanhoMargem"));
    edTamanhoMargem->setGeometry(14, 42, 90, 21);
    edTamanhoMargem->SetSinal(true);
    lbUnidadeMedida = new QLabel(gbMargem);
    lbUnidadeMedida->setObjectName(QStringLiteral("lbUnidadeMedida"));
    lbUnidadeMedida->move(14, 74);
    cbUnidadeMedida = new T2DCompatibleComboBox(gbMargem);
    cbUnidadeMedida->setObjectName(QStringLiteral("cbUnidadeMedida"));
    cbUnidadeMedida->setGeometry(14, 92, 100, 21);
    edDPI = new TLabeledNumericLeveledEdit(gbMargem);
    edDPI->setObjectName(QStringLiteral("edDPI"));
    edDPI->setGeometry(124, 92, 70, 21);
    // Display only: the gap is converted at the DPI of the page that Prepara receives, so the user
    // cannot change it here.
    edDPI->setEnabled(false);
    edLarguraBorda = new TLabeledNumericLeveledEdit(gbMargem);
    edLarguraBorda->setObjectName(QStringLiteral("edLarguraBorda"));
    edLarguraBorda->setGeometry(14, 142, 90, 21);
    edLarguraBorda->SetSinal(false);

    QStringList unidades;
    PreencheUnidades(unidades);
    cbUnidadeMedida->addItems(unidades);
    DefineTitulo(TextosPagina::TituloLeiaute);
    lbUnidadeMedida->setText(TextosPagina::UnidadeMedida);
    lbUnidadeMedida->adjustSize();
    edDPI->EditLabel()->DefineTexto(TextosPagina::DPI);
    edTamanhoMargem->EditLabel()->DefineTexto(TextosPagina::TamanhoMargem);
    edLarguraBorda->EditLabel()->DefineTexto(TextosPagina::TamanhoBorda);
    gbMargem->setTitle(TextosPagina::ConfiguracoesMargem);
    prPrevia->SetTexto(TextosPagina::MostraPrevia);

    // The preview page: the panel's size, no background border, 10-pixel margins.
    m_previa = std::make_unique<TPagina>();
    m_previa->SetLargura(LarguraPrevia);
    m_previa->SetAltura(AlturaPrevia);
    m_previa->SetTipoBordaFundo(psClear);
    m_previa->SetMargemDireita(MargemPrevia);
    m_previa->SetMargemEsquerda(MargemPrevia);
    m_previa->SetMargemSuperior(MargemPrevia);
    m_previa->SetMargemInferior(MargemPrevia);
    cbUnidadeMedida->setCurrentIndex(Pixels);
    edTamanhoMargem->SetTamanhoDecimal(0);
    edTamanhoMargem->SetValor(m_margem);
    edLarguraBorda->SetValor(1);
    // Filled before the signals are connected, so a row change during the fill cannot start a
    // preview.
    PreencheLista();

    connect(libLeiautes, &QListWidget::currentRowChanged, this, [this] { AtualizaPrevia(); });
    // A double click on a layout is the same as choosing it and pressing OK.
    connect(libLeiautes, &QListWidget::itemDoubleClicked, this, [this] { btOk->click(); });
    // LeMargem has to come first, because the preview is built from m_margem and not from the text
    // of the edit.
    const auto aoMudarMargem = [this] {
        LeMargem();
        AtualizaPrevia();
    };
    connect(edTamanhoMargem->Edit(), &QLineEdit::editingFinished, this, aoMudarMargem);
    connect(edTamanhoMargem, &TCustomSpinEdit::OnUpClick, this, aoMudarMargem);
    connect(edTamanhoMargem, &TCustomSpinEdit::OnDownClick, this, aoMudarMargem);
    connect(edLarguraBorda->Edit(), &QLineEdit::editingFinished, this, [this] { AtualizaPrevia(); });
    connect(edLarguraBorda, &TCustomSpinEdit::OnUpClick, this, [this] { AtualizaPrevia(); });
    connect(edLarguraBorda, &TCustomSpinEdit::OnDownClick, this, [this] { AtualizaPrevia(); });
    // activated is emitted only when the user picks an entry, so the setCurrentIndex calls in the
    // constructor and in Prepara convert nothing.
    connect(cbUnidadeMedida, qOverload<int>(&QComboBox::activated), this, &TfrmLeiautePagina::cbUnidadeMedidaSelect);
    // Drops the connections btOk already has to this dialog, so that the handler below alone
    // decides whether it closes.
    disconnect(btOk, nullptr, this, nullptr);
    connect(btOk, &QPushButton::clicked, this, [this] {
        if (!LeiauteSelecionado())
            return; // nothing to apply
        btOkClick();
        done(mrOk);
    });
    resize(680 + 2 * BorderWidth(), 330 + 20 + 48 + 22 + 2 * BorderWidth());
}

// Defined here because the header only forward-declares TPagina, and destroying m_previa needs the
// complete type.
TfrmLeiautePagina::~TfrmLeiautePagina()
{
    DesligaDialogo(*this);
}

// Rows are added in the order of m_lista, so a row number is also the layout's index there;
// LeiauteSelecionado and Prepara rely on this.
void TfrmLeiautePagina::PreencheLista()
{
    libLeiautes->Limpa();
    for (int i = 0; i < m_lista.Quantidade(); ++i) {
        TLeiautePagina* l = m_lista.Leiaute(i);
        // The bitmap is freed at the end of each pass, so the pointer handed to the list box is
        // valid only during the call.
        const std::unique_ptr<TBitmap> miniatura = TLeiautePagina::GeraMiniatura(*l);
        libLeiautes->AdicionaImagem(l->Nome, miniatura.get());
    }
}

// A combo without a selection reports -1, which the clamp turns into Pixels.
int TfrmLeiautePagina::Unidade() const
{
    return std::clamp(cbUnidadeMedida->currentIndex(), int(Pixels), int(Polegadas));
}

int TfrmLeiautePagina::DPI() const
{
    return std::max(1, int(edDPI->Valor()));
}

void TfrmLeiautePagina::MostraMargem()
{
    // The number of decimals follows the unit and is set before the value: 10 pixels at 48 DPI are
    // shown as 10, or as about 0.21 in inches.
    edTamanhoMargem->SetTamanhoDecimal(Unidade() == Pixels ? 0 : 2);
    edTamanhoMargem->SetValor(PixelsParaUnidade(m_margem, Unidade(), DPI()));
}

void TfrmLeiautePagina::LeMargem()
{
    m_margem = UnidadeParaPixels(Unidade(), DPI(), edTamanhoMargem->Valor());
}

void TfrmLeiautePagina::cbUnidadeMedidaSelect(int)
{
    // The order matters: the stored pixels are first shown in the new unit and then read back.
    // Reading first would take the old number in the new unit, so 10 pixels would become 10
    // inches, or 480 pixels at 48 DPI.
    MostraMargem();
    LeMargem();
}

// Gives out the layout held in m_lista, so what AtualizaPrevia and btOkClick write to it stays
// there. Callers must test for null.
TLeiautePagina* TfrmLeiautePagina::LeiauteSelecionado() const
{
    return m_lista.Leiaute(libLeiautes->currentRow());
}

void TfrmLeiautePagina::Prepara(const TPagina& pagina, const TLeiautePagina* ultimo)
{
    // Unit and DPI go in before MostraMargem runs, since it converts with both. Without `ultimo`,
    // m_margem keeps the gap of the previous use while the border goes back to 1.
    cbUnidadeMedida->setCurrentIndex(std::clamp(pagina.GetUnidade(), int(Pixels), int(Polegadas)));
    edDPI->SetValor(std::max(1, pagina.GetDPI()));
    edLarguraBorda->SetValor(1);
    int linha = LeiautePadraoInicial;
    if (ultimo) {
        linha = m_lista.IndicePorNome(ultimo->Nome);
        if (linha < 0) {
            // A layout from outside the list joins it, with its thumbnail (once: it is found by name the
            // next time).
            TLeiautePagina* novo = m_lista.Adiciona(ultimo->Clona());
            const std::unique_ptr<TBitmap> miniatura = TLeiautePagina::GeraMiniatura(*novo);
            libLeiautes->AdicionaImagem(novo->Nome, miniatura.get());
            // The new layout was appended to both the list and the list box, so its row is the
            // last one.
            linha = m_lista.Quantidade() - 1;
        }
        // Gap and border come from `ultimo` itself, because the entry found by name may hold other
        // values.
        m_margem = ultimo->Margem;
        edLarguraBorda->SetValor(ultimo->EspessuraBorda);
    }
    MostraMargem();
    libLeiautes->setCurrentRow(linha);
    // Needed when the dialog reopens on the row already current: setCurrentRow then emits no
    // change, yet the gap or border may differ.
    AtualizaPrevia();
}

bool TfrmLeiautePagina::Executa(const TPagina& pagina, const TLeiautePagina* ultimo)
{
    Prepara(pagina, ultimo);
    return AjustaBordaJanela(*this, true) == mrOk;
}

void TfrmLeiautePagina::AtualizaPrevia()
{
    TLeiautePagina* l = LeiauteSelecionado();
    if (!l)
        return;
    // The width travels inside the layout, as AplicaNaPagina is passed only the page and the gap.
    // Negative input counts as 0.
    l->EspessuraBorda = std::max(0, int(edLarguraBorda->Valor()));
    // The preview page is private: the panels it drops are simply freed.
    l->AplicaNaPagina(*m_previa, m_margem);
    const std::unique_ptr<TBitmap> imagem = m_previa->ObtemBitmap(true, false);
    // Without a bitmap the previous picture stays.
    if (imagem)
        prPrevia->MostraImagem(imagem->Imagem(), l->Nome);
}

void TfrmLeiautePagina::btOkClick()
{
    TLeiautePagina* l = LeiauteSelecionado();
    if (!l)
        return;
    // Prepara takes both values from here when this layout comes back as `ultimo`.
    l->Margem = m_margem;
    l->EspessuraBorda = std::max(0, int(edLarguraBorda->Valor()));
}
