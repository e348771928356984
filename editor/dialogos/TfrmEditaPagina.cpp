/*
 * Runs the page settings dialog on a private copy of the page, m_molde, so the caller's page
 * changes only when GravaPagina copies the result back. Controls and copy are kept in step by a
 * pair of methods: CarregaControles fills the controls from m_molde, and ControlesParaPagina
 * writes them into it. The event handlers call the second before they touch m_molde themselves,
 * then reload the controls or redraw the preview. While code fills controls, m_carregando is true,
 * which keeps the signals this sets off from writing half-loaded values back. A caller runs
 * CarregaPagina, then Executa, then GravaPagina if Executa returned true.
 */
#include "editor/dialogos/TfrmEditaPagina.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "editor/dialogos/TextosPagina.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/T2DCompatibleComboBox.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/imagens/TPreviaImagem.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Bitmaps.h"
#include "platform/Arquivos.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Mensagens.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Unidades.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TSeta.h"
#include "platform/Bitmap.h"
#include "platform/Cores.h"
#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

namespace {
// Used both as the limit of the DPI edit and in the clamp in ControlesParaPagina, so what can be
// typed and what is applied stay the same range.
constexpr int DPIMaximo = 9999;

// A null glifo gives a button with text alone, as the three proportion buttons use it. The parent
// widget owns the button.
QPushButton* Botao(QWidget* pai, const char* nome, std::unique_ptr<TBitmap> glifo, const QRect& lugar)
{
    auto* b = new QPushButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (glifo) {
        // The icon size follows the glyph, because Qt would otherwise shrink a larger glyph to the
        // style's default icon size.
        b->setIconSize(QSize(glifo->Width(), glifo->Height()));
        b->setIcon(IconeGlifo(*glifo));
    }
    b->setGeometry(lugar);
    return b;
}

TLabeledFloatSpinEdit* EditDecimal(QWidget* pai, const char* nome, const QRect& lugar)
{
    auto* e = new TLabeledFloatSpinEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetSinal(false);
    e->setGeometry(lugar);
    return e;
}

QFrame* Amostra(QWidget* pai, const char* nome)
{
    auto* f = new QFrame(pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its own background, and the palette colour that
    // MostraCor sets would not show.
    f->setAutoFillBackground(true);
    f->setGeometry(12, 22, 96, 24);
    f->setCursor(Qt::PointingHandCursor);
    return f;
}
} // namespace

// Builds the widgets first, then the captions and lists, then m_molde, and connects the signals
// last. Keep that order: several handlers use m_molde without a null check, so nothing may fire
// them before it exists.
TfrmEditaPagina::TfrmEditaPagina(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmEditaPagina"));
    QWidget* p = pnPrincipal;
    prPagina = new TPreviaImagem(p);
    prPagina->setObjectName(QStringLiteral("prPagina"));
    prPagina->setGeometry(12, 12, 220, 300);
    pgPagina = new QTabWidget(p);
    pgPagina->setObjectName(QStringLiteral("pgPagina"));
    pgPagina->setGeometry(244, 12, 322, 300);
    // The tab pages are made without a parent because addTab takes them over. Their order here
    // fixes the indices 0, 1 and 2 used for the tab captions and for opening on the first tab.
    tsFundo = new QWidget;
    tsFundo->setObjectName(QStringLiteral("tsFundo"));
    tsDimensoes = new QWidget;
    tsDimensoes->setObjectName(QStringLiteral("tsDimensoes"));
    tsAjustes = new QWidget;
    tsAjustes->setObjectName(QStringLiteral("tsAjustes"));
    pgPagina->addTab(tsFundo, QString());
    pgPagina->addTab(tsDimensoes, QString());
    pgPagina->addTab(tsAjustes, QString());

    // --- background ---
    lbNomePagina = new QLabel(tsFundo);
    lbNomePagina->move(12, 8);
    edNomePagina = new QLineEdit(tsFundo);
    edNomePagina->setObjectName(QStringLiteral("edNomePagina"));
    edNomePagina->setGeometry(12, 26, 296, 21);
    lbNomePagina->setBuddy(edNomePagina);
    gbCorBorda = new QGroupBox(tsFundo);
    gbCorBorda->setObjectName(QStringLiteral("gbCorBorda"));
    gbCorBorda->setGeometry(12, 56, 146, 56);
    shCorBorda = Amostra(gbCorBorda, "shCorBorda");
    gbCorFundo = new QGroupBox(tsFundo);
    gbCorFundo->setObjectName(QStringLiteral("gbCorFundo"));
    gbCorFundo->setGeometry(162, 56, 146, 56);
    shCorFundo = Amostra(gbCorFundo, "shCorFundo");
    lbEstiloBorda = new QLabel(tsFundo);
    lbEstiloBorda->move(12, 120);
    cbEstiloBorda = new T2DCompatibleComboBox(tsFundo);
    cbEstiloBorda->setObjectName(QStringLiteral("cbEstiloBorda"));
    cbEstiloBorda->setGeometry(12, 138, 180, 21);
    lbEstiloBorda->setBuddy(cbEstiloBorda);
    edEspessura = new TLabeledNumericLeveledEdit(tsFundo);
    edEspessura->setObjectName(QStringLiteral("edEspessura"));
    edEspessura->setGeometry(206, 138, 80, 21);
    edEspessura->SetSinal(false);
    gbImagem = new QGroupBox(tsFundo);
    gbImagem->setObjectName(QStringLiteral("gbImagem"));
    gbImagem->setGeometry(12, 170, 296, 64);
    btTrocar = Botao(gbImagem, "btTrocar", BibliotecaImagens().ImagemBotaoImagem(), {12, 24, 120, 27});
    btLimpar = Botao(gbImagem, "btLimpar", BibliotecaImagens().ImagemLimpar(), {142, 24, 120, 27});

    // --- size ---
    gbDimensoes = new QGroupBox(tsDimensoes);
    gbDimensoes->setObjectName(QStringLiteral("gbDimensoes"));
    gbDimensoes->setGeometry(8, 8, 302, 250);
    edLargura = EditDecimal(gbDimensoes, "edLargura", {12, 42, 130, 21});
    edAltura = EditDecimal(gbDimensoes, "edAltura", {162, 42, 130, 21});
    lbUnidadeMedida = new QLabel(gbDimensoes);
    lbUnidadeMedida->move(12, 74);
    cbUnidadeMedida = new T2DCompatibleComboBox(gbDimensoes);
    cbUnidadeMedida->setObjectName(QStringLiteral("cbUnidadeMedida"));
    cbUnidadeMedida->setGeometry(12, 92, 130, 21);
    lbUnidadeMedida->setBuddy(cbUnidadeMedida);
    edDPI = new TLabeledNumericLeveledEdit(gbDimensoes);
    edDPI->setObjectName(QStringLiteral("edDPI"));
    edDPI->setGeometry(162, 92, 130, 21);
    edDPI->SetSinal(false);
    // A DPI of 0 would divide by zero in every conversion of the page.
    edDPI->SetValorMinimo(1);
    edDPI->SetValorMaximo(DPIMaximo);
    edDPI->SetUtilizarIntervalo(true);
    edMargemEsquerda = EditDecimal(gbDimensoes, "edMargemEsquerda", {12, 144, 130, 21});
    edMargemDireita = EditDecimal(gbDimensoes, "edMargemDireita", {162, 144, 130, 21});
    edMargemSuperior = EditDecimal(gbDimensoes, "edMargemSuperior", {12, 196, 130, 21});
    edMargemInferior = EditDecimal(gbDimensoes, "edMargemInferior", {162, 196, 130, 21});

    // --- adjustments ---
    gbManterProporcao = new QGroupBox(tsAjustes);
    gbManterProporcao->setObjectName(QStringLiteral("gbManterProporcao"));
    gbManterProporcao->setGeometry(8, 8, 302, 150);
    cbManterProporcao = new T2DCompatibleComboBox(gbManterProporcao);
    cbManterProporcao->setObjectName(QStringLiteral("cbManterProporcao"));
    cbManterProporcao->setGeometry(12, 24, 278, 21);
    btTamanhoReal = Botao(gbManterProporcao, "btTamanhoReal", nullptr, {12, 54, 278, 25});
    btPelaLargura = Botao(gbManterProporcao, "btPelaLargura", nullptr, {12, 84, 278, 25});
    btPelaAltura = Botao(gbManterProporcao, "btPelaAltura", nullptr, {12, 114, 278, 25});
    gbOrientacao = new QGroupBox(tsAjustes);
    gbOrientacao->setObjectName(QStringLiteral("gbOrientacao"));
    gbOrientacao->setGeometry(8, 166, 302, 92);
    rbRetrato = new QRadioButton(gbOrientacao);
    rbRetrato->setObjectName(QStringLiteral("rbRetrato"));
    rbRetrato->setGeometry(12, 26, 150, 20);
    rbPaisagem = new QRadioButton(gbOrientacao);
    rbPaisagem->setObjectName(QStringLiteral("rbPaisagem"));
    rbPaisagem->setGeometry(12, 54, 150, 20);
    ImRetrato = new QLabel(gbOrientacao);
    ImRetrato->setObjectName(QStringLiteral("ImRetrato"));
    ImPaisagem = new QLabel(gbOrientacao);
    ImPaisagem->setObjectName(QStringLiteral("ImPaisagem"));
    // A glyph that cannot be had leaves its label empty, and the dialog still works.
    if (auto g = BibliotecaImagens().ImagemRetrato())
        ImRetrato->setPixmap(PixmapGlifo(*g));
    if (auto g = BibliotecaImagens().ImagemPaisagem())
        ImPaisagem->setPixmap(PixmapGlifo(*g));
    // Both pictures occupy the same rectangle, so MostraOrientacao has to hide one whenever it
    // shows the other.
    for (QLabel* im : {ImRetrato, ImPaisagem}) {
        im->setGeometry(190, 18, 100, 64);
        im->setAlignment(Qt::AlignCenter);
    }

    acCorBorda = new QAction(this);
    acCorBorda->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    acCorFundo = new QAction(this);
    acCorFundo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_U));
    // Having the dialog as parent is not enough for a shortcut to work: the action must also be
    // added to a widget, and these two appear in no menu or button.
    addAction(acCorBorda);
    addAction(acCorFundo);

    // Captions, in the dialog's order.
    DefineTitulo(TextosPagina::TituloEditarPagina);
    pgPagina->setTabText(0, TextosPagina::AbaFundo);
    pgPagina->setTabText(1, TextosPagina::AbaDimensoes);
    pgPagina->setTabText(2, TextosPagina::AbaAjustes);
    edMargemEsquerda->EditLabel()->DefineTexto(TextosPagina::MargemEsquerda);
    edMargemDireita->EditLabel()->DefineTexto(TextosPagina::MargemDireita);
    edMargemSuperior->EditLabel()->DefineTexto(TextosPagina::MargemSuperior);
    edMargemInferior->EditLabel()->DefineTexto(TextosPagina::MargemInferior);
    lbNomePagina->setText(TextosPagina::NomePagina);
    gbCorBorda->setTitle(TextosPagina::CorBorda);
    gbCorFundo->setTitle(TextosPagina::CorFundo);
    lbEstiloBorda->setText(TextosPagina::EstiloBorda);
    edEspessura->EditLabel()->DefineTexto(TextosPagina::Espessura);
    gbImagem->setTitle(TextosPagina::Imagem);
    btTrocar->setText(TextosPagina::Troca);
    btLimpar->setText(TextosPagina::Limpa);
    edLargura->EditLabel()->DefineTexto(TextosPagina::Largura);
    edAltura->EditLabel()->DefineTexto(TextosPagina::Altura);
    gbManterProporcao->setTitle(TextosPagina::ManterProporcao);
    btTamanhoReal->setText(TextosPagina::TamanhoReal);
    btPelaLargura->setText(TextosPagina::PelaLargura);
    btPelaAltura->setText(TextosPagina::PelaAltura);
    lbUnidadeMedida->setText(TextosPagina::UnidadeMedida);
    edDPI->EditLabel()->DefineTexto(TextosPagina::DPI);
    gbOrientacao->setTitle(TextosPagina::Orientacao);
    gbDimensoes->setTitle(TextosPagina::Dimensoes);
    rbRetrato->setText(TextosPagina::Retrato);
    rbPaisagem->setText(TextosPagina::Paisagem);
    prPagina->SetTexto(TextosPagina::MostraPrevia);
    edNomePagina->setToolTip(TextosPagina::DicaNomePagina);
    // These labels were only moved, never given a size, so they must be fitted once their captions
    // are set or long texts would be cut.
    for (QLabel* l : {lbNomePagina, lbEstiloBorda, lbUnidadeMedida})
        l->adjustSize();

    QStringList lista;
    PreencheTiposBorda(lista);
    cbEstiloBorda->addItems(lista);
    // The index of an entry is passed on as the source in AjustaProporcao and tested in
    // AplicaRegraBotoes: 0 is the A4 sheet and 1 the background picture. Reordering the entries
    // changes what the buttons do.
    cbManterProporcao->addItems({TextosPagina::FonteA4, TextosPagina::FonteImagemFundo});
    // Done before currentIndexChanged is connected. AplicaRegraBotoes would otherwise run now and
    // read the background picture through an m_molde that is still null.
    cbManterProporcao->setCurrentIndex(1);
    // The combo index is used directly as the page's unit value, so the list must keep the order
    // of the unit constants, from Pixels to Polegadas.
    PreencheUnidades(lista);
    cbUnidadeMedida->addItems(lista);

    // The working page and its margin frame: four plain lines that only the preview ever shows.
    m_molde = std::make_unique<TPagina>();
    // m_molde owns the four lines and m_linhas only points at them, so the pointers are good for
    // as long as m_molde keeps these children.
    for (TSeta*& linha : m_linhas) {
        auto seta = std::make_unique<TSeta>();
        seta->SetTipo(tsLinhaSimples);
        linha = static_cast<TSeta*>(m_molde->AdicionaFilho(std::move(seta)));
    }

    // Edits that apply when they are left with a changed text.
    for (TCustomSpinEdit* e : {static_cast<TCustomSpinEdit*>(edLargura), static_cast<TCustomSpinEdit*>(edAltura),
             static_cast<TCustomSpinEdit*>(edMargemEsquerda), static_cast<TCustomSpinEdit*>(edMargemDireita),
             static_cast<TCustomSpinEdit*>(edMargemSuperior), static_cast<TCustomSpinEdit*>(edMargemInferior),
             static_cast<TCustomSpinEdit*>(edDPI), static_cast<TCustomSpinEdit*>(edEspessura)}) {
        // The filter sits on the inner line edit because that is the widget that receives the
        // focus. It records the text on entry, which AoSairEdit later compares.
        e->Edit()->installEventFilter(this);
        // The border thickness is not applied when its edit is left. It is read the next time
        // something calls ControlesParaPagina, at the latest in GravaPagina.
        if (e != edEspessura)
            connect(e->Edit(), &QLineEdit::editingFinished, this, [this, e] { AoSairEdit(e->Edit()); });
    }
    connect(edNomePagina, &QLineEdit::editingFinished, this, [this] {
        if (!m_carregando)
            ControlesParaPagina();
    });
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // CarregaControles can set this combo and the unit combo without starting their handlers.
    connect(cbEstiloBorda, qOverload<int>(&QComboBox::activated), this, [this] {
        ControlesParaPagina();
        AtualizaPrevia();
    });
    connect(cbUnidadeMedida, qOverload<int>(&QComboBox::activated), this, &TfrmEditaPagina::cbUnidadeMedidaSelect);
    connect(cbManterProporcao, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { AplicaRegraBotoes(); });
    connect(acCorBorda, &QAction::triggered, this, &TfrmEditaPagina::EscolheCorBorda);
    connect(acCorFundo, &QAction::triggered, this, &TfrmEditaPagina::EscolheCorFundo);
    shCorBorda->installEventFilter(this);
    shCorFundo->installEventFilter(this);
    connect(btTrocar, &QPushButton::clicked, this, &TfrmEditaPagina::btTrocarClick);
    connect(btLimpar, &QPushButton::clicked, this, &TfrmEditaPagina::btLimparClick);
    connect(btTamanhoReal, &QPushButton::clicked, this, [this] { AjustaProporcao(0); });
    connect(btPelaLargura, &QPushButton::clicked, this, [this] { AjustaProporcao(1); });
    connect(btPelaAltura, &QPushButton::clicked, this, [this] { AjustaProporcao(2); });
    // The toggled signal also fires when code checks a button, hence the m_carregando test. A
    // click by the user toggles both buttons, so this runs twice, and both runs see the new
    // choice.
    const auto orientacao = [this] {
        if (m_carregando)
            return;
        MostraOrientacao();
        ControlesParaPagina();
    };
    connect(rbRetrato, &QRadioButton::toggled, this, orientacao);
    connect(rbPaisagem, &QRadioButton::toggled, this, orientacao);
    connect(prPagina->CheckBox(), &QCheckBox::clicked, this, [this] { AtualizaPrevia(); });
    resize(586 + 2 * BorderWidth(), 364 + 20 + 48 + 22 + 2 * BorderWidth());
}

TfrmEditaPagina::~TfrmEditaPagina()
{
    DesligaDialogo(*this);
}

void TfrmEditaPagina::showEvent(QShowEvent* evento)
{
    // The dialog opens on its first tab every time.
    pgPagina->setCurrentIndex(0);
    TVinhetariumFormDialogoConfirmacao::showEvent(evento);
    // Only now does the preview panel have its real size to fit the page into.
    AtualizaPrevia();
}

// Returns true only when the dialog closes with mrOk. It writes to no page: until GravaPagina is
// called the edits live in m_molde and the controls.
bool TfrmEditaPagina::Executa()
{
    pgPagina->setCurrentIndex(0);
    return AjustaBordaJanela(*this, true) == mrOk;
}

void TfrmEditaPagina::CarregaPagina(const TPagina& pagina)
{
    // AtualizaPrevia goes on using the m_linhas pointers after this copy, so the copy must leave
    // the children of m_molde in place.
    m_molde->CopiaDe(&pagina, false);
    // Noted before RegraPastaFila, which may fill in a folder. Taken afterwards, a borrowed folder
    // would pass for the page's own and be saved with it.
    m_semPasta = m_molde->GetPastaPadrao().isEmpty();
    RegraPastaFila();
    CarregaControles();
}

void TfrmEditaPagina::GravaPagina(TPagina& pagina)
{
    // Picks up what no handler has applied yet, such as a changed border thickness.
    ControlesParaPagina();
    pagina.CopiaDe(m_molde.get(), false);
    // The folder in m_molde may be one RegraPastaFila borrowed from a queued picture. A page that
    // came without a folder goes back without one.
    if (m_semPasta)
        pagina.SetPastaPadrao(QString());
}

// Call this before CarregaPagina: the queue is searched there and after a picture is chosen, but
// not when a path is added.
void TfrmEditaPagina::AdicionaImagensFila(const QString& caminho)
{
    m_fila << caminho;
}

// Lets a page without a folder find a background picture that is still queued, by lending m_molde
// the folder of the first queued file with the same name. With "/fotos/a/ceu.png" in the queue and
// "ceu.png" as background, the folder becomes "/fotos/a". If two queued files share the name, the
// earlier one wins; if none matches, the folder stays as it was.
void TfrmEditaPagina::RegraPastaFila()
{
    if (!m_semPasta || m_fila.isEmpty())
        return;
    const QString imagem = m_molde->GetImagemFundo();
    for (const QString& caminho : m_fila)
        if (!imagem.isEmpty() && ExtraiNomeArquivo(caminho) == ExtraiNomeArquivo(imagem)) {
            m_molde->SetPastaPadrao(QFileInfo(caminho).path());
            return;
        }
}

void TfrmEditaPagina::MostraCor(QFrame* amostra, TColor cor)
{
    QPalette paleta = amostra->palette();
    paleta.setColor(QPalette::Window, ParaQColor(cor));
    amostra->setPalette(paleta);
}

void TfrmEditaPagina::MostraOrientacao()
{
    ImRetrato->setVisible(rbRetrato->isChecked());
    ImPaisagem->setVisible(!rbRetrato->isChecked());
}

// Pixels are whole numbers and show no decimals, while the other units show two. The unit is read
// from m_molde and not from the combo, so m_molde must have its new unit before this is called.
void TfrmEditaPagina::DefineCasas()
{
    const int casas = m_molde->GetUnidade() == Pixels ? 0 : 2;
    for (TLabeledFloatSpinEdit* e : {edLargura, edAltura, edMargemEsquerda, edMargemDireita, edMargemSuperior,
             edMargemInferior})
        e->SetTamanhoDecimal(casas);
}

// Overwrites the controls with the values of m_molde, so a handler that ends here must call
// ControlesParaPagina first or entries not yet applied are lost.
void TfrmEditaPagina::CarregaControles()
{
    m_carregando = true;
    TPagina& m = *m_molde;
    m_corFundo = m.GetCor();
    MostraCor(shCorFundo, m_corFundo);
    m_corBorda = m.GetCorBordaFundo();
    MostraCor(shCorBorda, m_corBorda);
    cbEstiloBorda->setCurrentIndex(EstiloCanetaParaIndice(m.GetTipoBordaFundo()));
    edEspessura->SetValor(m.GetEspessuraBordaFundo());
    cbUnidadeMedida->setCurrentIndex(m.GetUnidade());
    edDPI->SetValor(std::max(1, m.GetDPI()));
    // Comes before the values are set, so that they are shown with the number of decimals that
    // suits the unit.
    DefineCasas();
    edLargura->SetValor(m.GetLarguraUnidade());
    edAltura->SetValor(m.GetAlturaUnidade());
    edMargemDireita->SetValor(m.GetMargemDireitaUnidade());
    edMargemEsquerda->SetValor(m.GetMargemEsquerdaUnidade());
    edMargemSuperior->SetValor(m.GetMargemSuperiorUnidade());
    edMargemInferior->SetValor(m.GetMargemInferiorUnidade());
    edNomePagina->setText(m.GetNome());
    (m.GetOrientacao() ? rbPaisagem : rbRetrato)->setChecked(true);
    // Needed because the handler that normally does this returns early while m_carregando is true.
    MostraOrientacao();
    // Cleared before the preview is updated, since AtualizaPrevia does nothing while loading.
    m_carregando = false;
    AplicaRegraBotoes();
    AtualizaPrevia();
}

// Writes every control into m_molde. If the combination of unit, DPI, width and height is refused,
// those four keep their old values and a message is shown, but colours, border, margins,
// orientation and name are still applied.
void TfrmEditaPagina::ControlesParaPagina()
{
    TPagina& m = *m_molde;
    // An edit shows a size rounded to its decimals; while it still shows the page's own value, that
    // value is written back unrounded, so a page confirmed without changes keeps its exact sizes.
    const auto valor = [](const TLabeledFloatSpinEdit* e, long double atual) {
        // With two decimals, a width of 21.0058 is shown as 21.01. Rounding the page's value the
        // same way gives 2101 / 100 = 21.01, which matches the edit, so 21.0058 is returned. If
        // the user types 21.02 the two differ and 21.02 is returned.
        const long double escala = std::pow(10.0L, e->TamanhoDecimal());
        return std::fabs(std::nearbyint(atual * escala) / escala - e->Valor()) < 1e-9L ? atual : e->Valor();
    };
    // The margins are read now because the size setters and the zeroing further down change them,
    // and the comparison needs the values from before.
    const long double direita = m.GetMargemDireitaUnidade();
    const long double esquerda = m.GetMargemEsquerdaUnidade();
    const long double superior = m.GetMargemSuperiorUnidade();
    const long double inferior = m.GetMargemInferiorUnidade();
    // A combo with nothing selected reports -1, which the clamp turns into Pixels.
    const int unidade = std::clamp(cbUnidadeMedida->currentIndex(), int(Pixels), int(Polegadas));
    // The page's current values can be compared with the edits only in the same unit. When the
    // units differ, the numbers in the edits are taken as they stand.
    const bool mesmaUnidade = unidade == m.GetUnidade();
    const int dpi = std::clamp(int(edDPI->Valor()), 1, DPIMaximo);
    const long double largura = mesmaUnidade ? valor(edLargura, m.GetLarguraUnidade()) : edLargura->Valor();
    const long double altura = mesmaUnidade ? valor(edAltura, m.GetAlturaUnidade()) : edAltura->Valor();
    // A size no page can have is refused and the edits show the page's size again: the page setters
    // would otherwise cut it to some other size without a word.
    const bool cabe = PaginaCabe(unidade, dpi, largura, altura);
    // The order matters: the page's setters clamp the margins against the size and refit.
    m.SetCor(m_corFundo);
    m.SetCorBordaFundo(m_corBorda);
    m.SetTipoBordaFundo(IndiceParaEstiloCaneta(cbEstiloBorda->currentIndex()));
    m.SetEspessuraBordaFundo(std::max(0, int(edEspessura->Valor())));
    if (cabe) {
        // The unit goes first because the width and height that follow are given in it.
        m.SetUnidade(unidade);
        m.SetLarguraUnidade(largura);
        m.SetAlturaUnidade(altura);
        m.SetDPI(dpi);
    }
    // A page needs at least one pixel a side to render at all.
    if (m.GetLargura() < 1)
        m.SetLargura(1);
    if (m.GetAltura() < 1)
        m.SetAltura(1);
    // Zero first, so margins that fitted the old size are accepted against the new one.
    m.SetMargemDireita(0);
    m.SetMargemEsquerda(0);
    m.SetMargemSuperior(0);
    m.SetMargemInferior(0);
    m.SetMargemDireitaUnidade(mesmaUnidade ? valor(edMargemDireita, direita) : edMargemDireita->Valor());
    m.SetMargemEsquerdaUnidade(mesmaUnidade ? valor(edMargemEsquerda, esquerda) : edMargemEsquerda->Valor());
    m.SetMargemSuperiorUnidade(mesmaUnidade ? valor(edMargemSuperior, superior) : edMargemSuperior->Valor());
    m.SetMargemInferiorUnidade(mesmaUnidade ? valor(edMargemInferior, inferior) : edMargemInferior->Valor());
    m.SetOrientacao(rbPaisagem->isChecked() ? 1 : 0);
    m.SetNome(edNomePagina->text());
    if (!cabe) {
        m_carregando = true;
        cbUnidadeMedida->setCurrentIndex(m.GetUnidade());
        edDPI->SetValor(std::max(1, m.GetDPI()));
        DefineCasas();
        edLargura->SetValor(m.GetLarguraUnidade());
        edAltura->SetValor(m.GetAlturaUnidade());
        // The restored texts count as the entry texts. If the message below takes the focus from
        // one of these edits, AoSairEdit finds nothing changed and does not apply the size a
        // second time.
        for (TCustomSpinEdit* e : {static_cast<TCustomSpinEdit*>(edLargura), static_cast<TCustomSpinEdit*>(edAltura),
                 static_cast<TCustomSpinEdit*>(edDPI)})
            m_textoEntrada[e->Edit()] = e->Edit()->text();
        m_carregando = false;
        MostraDialogo(TextoPaginaGrandeDemais(), mtInformation, Botao(mbOK));
        edLargura->setFocus();
    }
}

// Switches m_molde to the chosen unit and shows its size and margins as the page reports them in
// that unit. The other controls are not reloaded, so a border thickness not yet applied survives.
void TfrmEditaPagina::cbUnidadeMedidaSelect(int indice)
{
    if (indice < Pixels || indice > Polegadas)
        return;
    m_molde->SetUnidade(indice);
    m_carregando = true;
    // Needs the unit set just above, and must precede the values: going from pixels to another
    // unit takes the edits from no decimals to two.
    DefineCasas();
    edLargura->SetValor(m_molde->GetLarguraUnidade());
    edAltura->SetValor(m_molde->GetAlturaUnidade());
    edMargemDireita->SetValor(m_molde->GetMargemDireitaUnidade());
    edMargemEsquerda->SetValor(m_molde->GetMargemEsquerdaUnidade());
    edMargemSuperior->SetValor(m_molde->GetMargemSuperiorUnidade());
    edMargemInferior->SetValor(m_molde->GetMargemInferiorUnidade());
    m_carregando = false;
}

// Remembers the text of a line edit as it gains the focus and turns a press on a colour sample
// into a colour choice. A focus event is passed on so the edit still handles it; a press on a
// sample stops here.
bool TfrmEditaPagina::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusIn) {
        if (auto* e = qobject_cast<QLineEdit*>(objeto))
            m_textoEntrada[objeto] = e->text();
    } else if (evento->type() == QEvent::MouseButtonPress) {
        if (objeto == shCorFundo) {
            EscolheCorFundo();
            return true;
        }
        if (objeto == shCorBorda) {
            EscolheCorBorda();
            return true;
        }
    }
    return TVinhetariumFormDialogoConfirmacao::eventFilter(objeto, evento);
}

void TfrmEditaPagina::AoSairEdit(QObject* edit)
{
    auto* e = qobject_cast<QLineEdit*>(edit);
    if (!e || m_carregando)
        return;
    // Leaving an edit unchanged does nothing, not even a new preview.
    if (m_textoEntrada.value(edit) == e->text())
        return;
    // Stored before the page is updated, because ControlesParaPagina may open a message and so
    // raise this signal again. It also means that pressing Enter and then leaving the edit applies
    // the value once.
    m_textoEntrada[edit] = e->text();
    ControlesParaPagina();
    AtualizaPrevia();
}

void TfrmEditaPagina::EscolheCorFundo()
{
    const auto& gancho = GanchosDialogo().EscolheCor;
    // The hook works on a copy, so a cancelled choice leaves m_corFundo and the sample as they
    // were. With no hook installed the click does nothing.
    TColor cor = m_corFundo;
    if (!gancho || !gancho(cor))
        return;
    m_corFundo = cor;
    MostraCor(shCorFundo, cor);
    ControlesParaPagina();
    AtualizaPrevia();
}

void TfrmEditaPagina::EscolheCorBorda()
{
    const auto& gancho = GanchosDialogo().EscolheCor;
    TColor cor = m_corBorda;
    if (!gancho || !gancho(cor))
        return;
    m_corBorda = cor;
    MostraCor(shCorBorda, cor);
    ControlesParaPagina();
    AtualizaPrevia();
}

void TfrmEditaPagina::btTrocarClick()
{
    const auto& gancho = GanchosDialogo().SelecionaImagem;
    const auto& comFila = GanchosDialogo().SelecionaImagemFila;
    // A new book's pictures are still queued: the picker must offer them, its folder is empty.
    const bool usaFila = !m_fila.isEmpty() && comFila;
    // With a queue and a hook that accepts it, the plain hook is not needed. Otherwise the plain
    // one must exist, or the button does nothing.
    if (!usaFila && !gancho)
        return;
    // Saves the pending entries in m_molde, because CarregaControles at the end refills the
    // controls from it.
    ControlesParaPagina();
    QString arquivo = m_molde->GetImagemFundo();
    QString pasta = m_molde->GetPastaImagemFundo();
    // A folder lent by RegraPastaFila is not the book's own, so the picker is given an empty one
    // instead.
    const QString pastaLivro = m_semPasta ? QString() : m_molde->GetPastaPadrao();
    if (!(usaFila ? comFila(pastaLivro, m_fila, arquivo, pasta) : gancho(pastaLivro, arquivo, pasta)))
        return;
    m_molde->SetImagemFundo(arquivo);
    m_molde->SetPastaImagemFundo(pasta);
    // Must follow the new picture name, which it searches for, and precede CarregaControles, whose
    // preview draws the picture.
    RegraPastaFila();
    CarregaControles();
}

void TfrmEditaPagina::btLimparClick()
{
    ControlesParaPagina();
    m_molde->SetImagemFundo(QString());
    m_molde->SetPastaImagemFundo(QString());
    // Besides redrawing, this disables the three proportion buttons when they take their
    // proportion from the background picture, which is now gone.
    CarregaControles();
}

// The A4 source can be used at any time, the background picture only when the page has one. With
// no source selected the index is -1 and the buttons are disabled.
void TfrmEditaPagina::AplicaRegraBotoes()
{
    const int fonte = cbManterProporcao->currentIndex();
    const bool habilita = fonte == 0 || (fonte == 1 && !m_molde->GetImagemFundo().isEmpty());
    for (QPushButton* b : {btTamanhoReal, btPelaLargura, btPelaAltura})
        b->setEnabled(habilita);
}

void TfrmEditaPagina::AjustaProporcao(int modo)
{
    const int fonte = cbManterProporcao->currentIndex();
    if (fonte < 0)
        return;
    ControlesParaPagina();
    // Mode 1 comes from btPelaLargura and calls AjustaAltura, mode 2 from btPelaAltura and calls
    // AjustaLargura. The names cross because the button names the side to go by and the call the
    // side to adjust.
    if (modo == 0)
        m_molde->AjustaTamanho(fonte);
    else if (modo == 1)
        m_molde->AjustaAltura(fonte);
    else
        m_molde->AjustaLargura(fonte);
    CarregaControles();
}

// Does nothing while controls are loading or when the preview box is unchecked. Otherwise it
// places the margin frame, draws m_molde at a size for the panel and shows the result.
void TfrmEditaPagina::AtualizaPrevia()
{
    if (m_carregando || !prPagina->VisualizaPrevia())
        return;
    const QCursor anterior = CursorEspera();
    // Puts the cursor back however the function ends, even by an exception. It holds a reference,
    // so anterior must be declared before restaura in order to outlive it.
    struct TRestaura {
        const QCursor& c;
        ~TRestaura() { RestauraCursor(c); }
    } restaura {anterior};
    TPagina& m = *m_molde;
    // The frame of the usable area, in the coordinates of the page's children (its client area).
    const int r = std::max(0, m.LarguraUtil() - 1);
    const int b = std::max(0, m.AlturaUtil() - 1);
    // Each row is one line as x and y of its start, then of its end, going round the frame. A
    // usable area of 100 by 50 gives r = 99 and b = 49, the last pixels inside it: (0,0) to
    // (0,49), on to (99,49), up to (99,0) and back to (0,0).
    const int pontos[4][4] = {{0, 0, 0, b}, {0, b, r, b}, {r, b, r, 0}, {r, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        m_linhas[size_t(i)]->SetXInicio(pontos[i][0]);
        m_linhas[size_t(i)]->SetYInicio(pontos[i][1]);
        m_linhas[size_t(i)]->SetXFim(pontos[i][2]);
        m_linhas[size_t(i)]->SetYFim(pontos[i][3]);
        m_linhas[size_t(i)]->AtualizaGeometria();
    }
    m.Invalida();
    const QSize area = prPagina->AreaPintura().size();
    std::unique_ptr<TBitmap> imagem;
    // A page that already fits is drawn at its own size and is not enlarged.
    if (m.GetLargura() <= area.width() && m.GetAltura() <= area.height()) {
        imagem = m.ObtemBitmap(true, false);
    } else if (m.GetLargura() <= m.GetAltura()) {
        // An upright or square page takes the panel's height and its width follows. A page of 2480
        // by 3508 in a height of 280 gets 2480 * 280 / 3508 = 197. The product is 64-bit so that
        // large pages cannot overflow it, and a very narrow page still gets one pixel.
        const int altura = std::max(1, area.height());
        imagem = m.GeraBitmap(std::max(1, int(int64_t(m.GetLargura()) * altura / m.GetAltura())), altura, true, false);
    } else {
        // A wide page takes the panel's width instead: 3508 by 2480 in a width of 200 gets a
        // height of 2480 * 200 / 3508 = 141.
        const int largura = std::max(1, area.width());
        imagem = m.GeraBitmap(largura, std::max(1, int(int64_t(m.GetAltura()) * largura / m.GetLargura())), true, false);
    }
    // If no bitmap could be made, the panel is left with what it showed before.
    if (imagem)
        prPagina->MostraImagem(imagem->Imagem(), TextosPagina::Pagina);
    // Counts the updates that ran to the end, even without a bitmap; calls that returned at the
    // top are not counted.
    ++m_previas;
}
