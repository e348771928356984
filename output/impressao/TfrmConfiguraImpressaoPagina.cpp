/*
 * Edits print settings on screen and draws a live sketch of the sheet beside the controls. A
 * record goes in through CarregaRegistro, which sets the radios, boxes and percentage;
 * GravaRegistro reads the same controls back over a base record. The controls are thus the working
 * state: the sketch calls GravaRegistro at each paint, so it shows choices not yet confirmed.
 * Executa loads the record and runs the window but hands nothing back, so a caller that gets true
 * must then call GravaRegistro. Item ids in the three button groups equal the stored numbers, so
 * neither direction needs a conversion.
 */
#include "TfrmConfiguraImpressaoPagina.h"
#include "LeiauteFolha.h"
#include "TServicosImpressao.h"
#include "TextosImpressao.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "platform/Canvas.h"
#include <QButtonGroup>
#include <QLineEdit>
#include <algorithm>
#include <QPainter>

namespace {

// A titled group of radio items whose ids are the values stored in the record.
QButtonGroup* Itens(TVinhetariumRadioGroup* grupo, const QStringList& textos, QObject* dono)
{
    // The radios belong to the box they stand in, while the group that tracks their ids belongs to
    // `dono`; Qt deletes both with their parents.
    auto* botoes = new QButtonGroup(dono);
    for (int i = 0; i < textos.size(); ++i) {
        auto* rb = new QRadioButton(textos[i], grupo);
        rb->setObjectName(QStringLiteral("item%1").arg(i));
        // Rows stand 22 apart: item 2 starts at 20 + 44 = 64 and ends at 83, which fits the boxes
        // 100 high used for three items.
        rb->setGeometry(12, 20 + 22 * i, grupo->width() - 20, 19);
        botoes->addButton(rb, i);
    }
    // Item 0 is checked without a null test, so the list of texts must not be empty.
    botoes->button(0)->setChecked(true);
    return botoes;
}

} // namespace

// Holds a reference to the dialog, not a copy of its settings, so the dialog must outlive any
// painting done here.
TEsbocoFolha::TEsbocoFolha(TfrmConfiguraImpressaoPagina& dialogo, QWidget* pai)
    : QWidget(pai)
    , m_dialogo(dialogo)
{
}

// Paints into a bitmap of the widget's current size, white sheet first and then the glyph
// stretched over each page rectangle. Only the page format and the two alignments shape the
// result; the percentage and the size choice do not.
std::unique_ptr<TBitmap> TEsbocoFolha::Desenha() const
{
    const int W = width();
    const int H = height();
    auto b = std::make_unique<TBitmap>();
    // A widget with no width or height yet still gets a bitmap of at least 1 by 1.
    b->Recria(std::max(1, W), std::max(1, H), DeQColor(palette().color(QPalette::Window)));
    const TRecOpcoesImpressao r = m_dialogo.GravaRegistro();
    TCanvas& c = b->Canvas();
    c.Pen = TPen();
    c.Pen.Color = clBlack;
    c.Brush = TBrush();
    c.Brush.Color = clWhite;
    c.Rectangle(0, 0, W - 1, H);
    // The right and bottom edges are built from left + width and top + height because
    // QRect::right() is one less: left 10 and width 50 give 60 here, where right() would give 59.
    for (const QRect& q : LeiauteFolha::RetangulosEsboco(
             W, H, r.FormatoPagina, r.AlinhamentoHorizontal, r.AlinhamentoVertical))
        c.StretchDraw(TRect(q.left(), q.top(), q.left() + q.width(), q.top() + q.height()), m_dialogo.GlifoEsboco());
    return b;
}

void TEsbocoFolha::paintEvent(QPaintEvent*)
{
    const std::unique_ptr<TBitmap> b = Desenha();
    QPainter p(this);
    p.drawImage(0, 0, b->Imagem());
}

TfrmConfiguraImpressaoPagina::TfrmConfiguraImpressaoPagina(QWidget* dono, TServicosImpressao& servicos)
    : TVinhetariumFormDialogoConfirmacao(dono)
    , m_servicos(servicos)
    , m_glifo(BibliotecaImagens().ImagemBotaoImagem())
{
    setObjectName(QStringLiteral("frmConfiguraImpressaoPagina"));
    QWidget* p = pnPrincipal;

    gbTamanhoImagem = new TVinhetariumGroupBox(p);
    gbTamanhoImagem->setObjectName(QStringLiteral("gbTamanhoImagem"));
    gbTamanhoImagem->setTitle(TextosImpressao::TamanhoImagem);
    gbTamanhoImagem->setGeometry(8, 8, 284, 104);
    rbTamanhoOriginal = new QRadioButton(TextosImpressao::TamanhoOriginal, gbTamanhoImagem);
    rbTamanhoOriginal->setObjectName(QStringLiteral("rbTamanhoOriginal"));
    rbTamanhoOriginal->setGeometry(12, 20, 260, 19);
    rbAreaImpressao = new QRadioButton(TextosImpressao::AreaImpressao, gbTamanhoImagem);
    rbAreaImpressao->setObjectName(QStringLiteral("rbAreaImpressao"));
    rbAreaImpressao->setGeometry(12, 44, 150, 19);
    edPorcentagem = new TVinhetariumFloatSpinEdit(gbTamanhoImagem);
    edPorcentagem->setObjectName(QStringLiteral("edPorcentagem"));
    edPorcentagem->SetTamanhoDecimal(2);
    edPorcentagem->SetSinal(false);
    edPorcentagem->ValorMinimo = 0;
    edPorcentagem->ValorMaximo = PorcentagemMaxima;
    edPorcentagem->Incremento = 1;
    // The steps stop at the limits; a value typed past them is brought back when the edit is left, so
    // the edit shows what is kept.
    edPorcentagem->SetUtilizarIntervalo(true);
    connect(edPorcentagem->Edit(), &QLineEdit::editingFinished, this, [this] {
        // The edit is rewritten only when the clamp changed the value: 250 typed becomes 100, 75
        // is left alone.
        if (edPorcentagem->Valor() != Porcentagem())
            edPorcentagem->SetValor(Porcentagem());
    });
    edPorcentagem->setGeometry(166, 42, 80, 22);
    auto* porcento = new QLabel(TextosImpressao::Porcento, gbTamanhoImagem);
    porcento->setGeometry(250, 45, 20, 16);
    chManterProporcao = new TVinhetariumCheckBox(gbTamanhoImagem);
    chManterProporcao->setObjectName(QStringLiteral("chManterProporcao"));
    chManterProporcao->setText(TextosImpressao::ManterProporcao);
    chManterProporcao->setGeometry(30, 72, 240, 19);
    chManterProporcao->setChecked(true);
    // Checked before the toggled signals are connected, so no handler runs here; the
    // HabilitaArea(false) near the end sets the matching state.
    rbTamanhoOriginal->setChecked(true);

    rbFormatoPagina = new TVinhetariumRadioGroup(p);
    rbFormatoPagina->setObjectName(QStringLiteral("rbFormatoPagina"));
    rbFormatoPagina->setTitle(TextosImpressao::FormatoImpressao);
    rbFormatoPagina->setGeometry(8, 118, 284, 72);
    Formato = Itens(rbFormatoPagina, { TextosImpressao::UmaPagina, TextosImpressao::DuasPaginas }, this);

    chRedimensionamentoOtimo = new TVinhetariumCheckBox(p);
    chRedimensionamentoOtimo->setObjectName(QStringLiteral("chRedimensionamentoOtimo"));
    chRedimensionamentoOtimo->setText(TextosImpressao::RedimensionamentoOtimo);
    chRedimensionamentoOtimo->setGeometry(16, 200, 276, 19);

    // Items written by index, so each item's index is the value the record stores: start, end, centre.
    rbAlinharHorizontalmente = new TVinhetariumRadioGroup(p);
    rbAlinharHorizontalmente->setObjectName(QStringLiteral("rbAlinharHorizontalmente"));
    rbAlinharHorizontalmente->setTitle(TextosImpressao::AlinhamentoHorizontal);
    rbAlinharHorizontalmente->setGeometry(298, 8, 142, 100);
    Horizontal = Itens(rbAlinharHorizontalmente,
        { TextosImpressao::Esquerda, TextosImpressao::Direita, TextosImpressao::Centralizado }, this);
    rbAlinharVertical = new TVinhetariumRadioGroup(p);
    rbAlinharVertical->setObjectName(QStringLiteral("rbAlinharVertical"));
    rbAlinharVertical->setTitle(TextosImpressao::AlinhamentoVertical);
    rbAlinharVertical->setGeometry(298, 118, 142, 100);
    Vertical = Itens(
        rbAlinharVertical, { TextosImpressao::Acima, TextosImpressao::Abaixo, TextosImpressao::Centralizado }, this);

    gbVisualizacaoPagina = new TVinhetariumGroupBox(p);
    gbVisualizacaoPagina->setObjectName(QStringLiteral("gbVisualizacaoPagina"));
    gbVisualizacaoPagina->setTitle(TextosImpressao::VisualizacaoPagina);
    gbVisualizacaoPagina->setGeometry(446, 8, 153, 210);
    pbPagina = new TEsbocoFolha(*this, gbVisualizacaoPagina);
    pbPagina->setObjectName(QStringLiteral("pbPagina"));
    pbPagina->setGeometry(6, 26, 141, 173);

    // Changing the choice toggles both radios, one off and one on. Each handler acts only on its
    // own switching on, so HabilitaArea runs once per change.
    connect(rbTamanhoOriginal, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            HabilitaArea(false);
    });
    connect(rbAreaImpressao, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            HabilitaArea(true);
    });
    // One change of item also toggles two ids, but update() only schedules a repaint and Qt merges
    // the requests.
    for (QButtonGroup* g : { Formato, Horizontal, Vertical })
        connect(g, &QButtonGroup::idToggled, pbPagina, [this] { pbPagina->update(); });
    HabilitaArea(false);
    DefineTitulo(TextosImpressao::TituloConfiguraPagina);
    pnPrincipal->setMinimumSize(604, 226);
    resize(624 + 2 * BorderWidth(), 226 + 20 + 48 + 22 + 2 * BorderWidth());
}

TfrmConfiguraImpressaoPagina::~TfrmConfiguraImpressaoPagina()
{
    // The percentage field, focused while the dialog goes, would report its editing finished to it.
    DesligaDialogo(*this);
}

// The size is adjusted after the base set-up, so that it takes in whatever that set-up changed.
void TfrmConfiguraImpressaoPagina::Configura()
{
    TVinhetariumFormDialogoConfirmacao::Configura();
    adjustSize();
}

// Clamps at every read, so GravaRegistro gets a value within the limits even while an out-of-range
// number still stands in the edit.
long double TfrmConfiguraImpressaoPagina::Porcentagem() const
{
    return std::clamp<long double>(edPorcentagem->Valor(), 0, PorcentagemMaxima);
}

void TfrmConfiguraImpressaoPagina::HabilitaArea(bool area)
{
    edPorcentagem->setEnabled(area);
    chManterProporcao->setEnabled(area);
}

bool TfrmConfiguraImpressaoPagina::Executa(const TRecOpcoesImpressao& registro)
{
    CarregaRegistro(registro);
    return m_servicos.Executa(*this) == mrOk;
}

// Puts the record into the controls. A stored format or alignment with no matching item finds a
// null button, and that group keeps the item it had.
void TfrmConfiguraImpressaoPagina::CarregaRegistro(const TRecOpcoesImpressao& registro)
{
    m_registro = registro;
    if (QAbstractButton* b = Vertical->button(registro.AlinhamentoVertical))
        b->setChecked(true);
    if (QAbstractButton* b = Horizontal->button(registro.AlinhamentoHorizontal))
        b->setChecked(true);
    (registro.TamanhoImagem != 0 ? rbAreaImpressao : rbTamanhoOriginal)->setChecked(true);
    chManterProporcao->setChecked(registro.ManterProporcao);
    edPorcentagem->SetValor(registro.Porcentagem);
    chRedimensionamentoOtimo->setChecked(registro.RedimensionamentoOtimo);
    // A radio that was already checked emits no toggled signal, so the enabling is set here from
    // the final state instead of relying on the handlers.
    HabilitaArea(rbAreaImpressao->isChecked());
    if (QAbstractButton* b = Formato->button(registro.FormatoPagina))
        b->setChecked(true);
    pbPagina->update();
}

// Reads the controls without changing them. The percentage and the proportion flag are written
// even when original size is chosen, so they survive a switch back. The size choice is stored as 0
// or 1: a record loaded with 2 shows as print area and comes back as 1.
TRecOpcoesImpressao TfrmConfiguraImpressaoPagina::GravaRegistro(const TRecOpcoesImpressao& base) const
{
    TRecOpcoesImpressao r = base;
    // checkedId() is -1 when no item is checked; max turns that into 0, the first item.
    r.AlinhamentoVertical = std::max(0, Vertical->checkedId());
    r.AlinhamentoHorizontal = std::max(0, Horizontal->checkedId());
    r.TamanhoImagem = rbAreaImpressao->isChecked() ? 1 : 0;
    r.Porcentagem = Porcentagem();
    r.ManterProporcao = chManterProporcao->isChecked();
    r.RedimensionamentoOtimo = chRedimensionamentoOtimo->isChecked();
    r.FormatoPagina = std::max(0, Formato->checkedId());
    return r;
}
