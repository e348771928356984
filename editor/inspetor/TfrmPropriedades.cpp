/*
 * Shows the visible property items of the chosen component as rows of cells and writes edits back
 * to them. One set of editors serves the grid: SelecionaLinha commits the open row through
 * AplicaEdicao, then moves the editor for the item's kind into the value cell. Changes pass
 * through Altera, which ties them to an undo step and learns from the owner whether they were
 * taken. Rows hold pointers into the component, so the listener methods drop or rebind them when
 * the book changes. A commit can rebuild the rows, so they must be checked again after it.
 */
#include "editor/inspetor/TfrmPropriedades.h"
#include "editor/controlador/TControlador.h"
#include "editor/inspetor/CorDigitada.h"
#include "editor/inspetor/TPanelPropriedades.h"
#include "kit/edicao/TBoundedEditButton.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TNumericLeveledEdit.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Textos.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TSeta.h"
#include "model/livro/THQ.h"
#include "model/propriedades/TPropertyItem.h"
#include "platform/IniFile.h"
#include <algorithm>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
constexpr int AlturaLinha = TPanelPropriedades::Altura;
// The narrowest value column the captions may leave: a spin editor with a few digits and its arrows.
constexpr int LarguraMinimaValores = 72;

// The owner's change hook tells the inspector, for the length of one of its own edits, that the item
// took the value (the last step of the item's change protocol); it is empty again however the edit ends.
struct TGanchoEdicao {
    TObjetoBase* dono;
    ~TGanchoEdicao()
    {
        if (dono)
            dono->OnAlteraPropriedade = nullptr;
    }
};
} // namespace

// Builds the object list, the scrolled grid of two columns and the shared editors, then registers
// with the controller. The registration comes last, so a notice from the controller finds the
// widgets already made.
TfrmPropriedadesObjetos::TfrmPropriedadesObjetos(TControlador& controlador)
    : TVinhetariumFormFerramenta(nullptr)
    , m_controlador(controlador)
{
    setObjectName(QStringLiteral("frmPropriedadesObjetos"));
    SetTag(2);
    DefineTitulo(Textos::TituloPropriedades);

    auto* corpo = new QVBoxLayout(pnPrincipal);
    corpo->setContentsMargins(2, 2, 2, 2);
    corpo->setSpacing(0);

    pnSelecaoObjeto = new QWidget(pnPrincipal);
    pnSelecaoObjeto->setObjectName(QStringLiteral("pnSelecaoObjeto"));
    pnSelecaoObjeto->setFixedHeight(29);
    auto* linhaSelecao = new QHBoxLayout(pnSelecaoObjeto);
    linhaSelecao->setContentsMargins(3, 3, 3, 3);
    cbObjetos = new QComboBox(pnSelecaoObjeto);
    cbObjetos->setObjectName(QStringLiteral("cbObjetos"));
    cbObjetos->setEditable(false);
    linhaSelecao->addWidget(cbObjetos);
    corpo->addWidget(pnSelecaoObjeto);

    sbPropriedades = new QScrollArea(pnPrincipal);
    sbPropriedades->setObjectName(QStringLiteral("sbPropriedades"));
    sbPropriedades->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbPropriedades->setWidgetResizable(true);
    sbPropriedades->setFrameShape(QFrame::NoFrame);
    corpo->addWidget(sbPropriedades, 1);

    // The grid sits at the top of the scroll box; its own height is 20 pixels a row.
    auto* fundo = new QWidget;
    auto* colunaFundo = new QVBoxLayout(fundo);
    colunaFundo->setContentsMargins(0, 0, 0, 0);
    colunaFundo->setSpacing(0);
    pnContenedor = new QWidget(fundo);
    pnContenedor->setObjectName(QStringLiteral("pnContenedor"));
    // Zero until ConstroiLinhas adds rows; the stretch below then takes the rest of the scroll
    // box.
    pnContenedor->setFixedHeight(0);
    colunaFundo->addWidget(pnContenedor);
    colunaFundo->addStretch(1);
    sbPropriedades->setWidget(fundo);

    auto* colunas = new QHBoxLayout(pnContenedor);
    colunas->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, pnContenedor);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(2);
    Splitter1->setChildrenCollapsible(false);
    pnCampos = new QWidget(Splitter1);
    pnCampos->setObjectName(QStringLiteral("pnCampos"));
    pnValores = new QWidget(Splitter1);
    pnValores->setObjectName(QStringLiteral("pnValores"));
    Splitter1->addWidget(pnCampos);
    Splitter1->addWidget(pnValores);
    // Extra width goes to the value column, so the captions keep theirs when the window grows.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({130, 110});
    colunas->addWidget(Splitter1);
    // The cells are placed by hand, not by a layout, so eventFilter must follow the resizes of
    // both columns and of the splitter.
    pnCampos->installEventFilter(this);
    pnValores->installEventFilter(this);
    Splitter1->installEventFilter(this);

    // The editors start as children of the window and are lent to a value cell while its row is
    // current. EscondeEditores takes them back before the cells are deleted.
    edControleString = new QLineEdit(this);
    edControleString->setObjectName(QStringLiteral("edControleString"));
    cbControleLista = new QComboBox(this);
    cbControleLista->setObjectName(QStringLiteral("cbControleLista"));
    cbControleLista->setEditable(false);
    edInteiro = new TNumericLeveledEdit(this);
    edInteiro->setObjectName(QStringLiteral("edInteiro"));
    edReal = new TFloatLeveledEdit(this);
    edReal->setObjectName(QStringLiteral("edReal"));
    edBotao = new TBoundedEditButton(this);
    edBotao->setObjectName(QStringLiteral("edBotao"));
    if (QToolButton* lupa = edBotao->BotaoLateral()) {
        const std::unique_ptr<TBitmap> glifo = BibliotecaImagens().ImagemMiniLupa();
        if (glifo && !glifo->Empty())
            lupa->setIcon(IconeGlifo(*glifo));
    }
    edCapturaTeclas = new QLineEdit(this);
    edCapturaTeclas->setObjectName(QStringLiteral("edCapturaTeclas"));
    // It has no size because it is never seen: it holds the keyboard focus for a Boolean row,
    // whose check box takes no focus itself.
    edCapturaTeclas->setFixedSize(0, 0);
    // For the three composite editors the filter goes on the inner line edit, since that is the
    // widget that receives the keys.
    for (QWidget* w : {static_cast<QWidget*>(edControleString), static_cast<QWidget*>(cbControleLista),
             static_cast<QWidget*>(edInteiro->EditNumerico()), static_cast<QWidget*>(edReal->EditDecimal()),
             static_cast<QWidget*>(edBotao->BoundEdit()), static_cast<QWidget*>(edCapturaTeclas)})
        w->installEventFilter(this);
    EscondeEditores();

    // Qt emits activated for a choice made by the user, not for setCurrentIndex, so selecting an
    // entry from code does not come back through here.
    connect(cbObjetos, &QComboBox::activated, this, [this](int) { cbObjetosSelect(); });
    connect(cbControleLista, &QComboBox::activated, this, [this](int) { cbControleListaCloseUp(); });
    connect(edBotao, &TBoundedEditButton::OnButtonClick, this, [this] { ClicaBotaoEditor(); });

    // The default hook passes the user's choice on to the controller; SelecionaObjeto keeps it
    // from running for choices that came from outside.
    OnObjetoEscolhido = [this](TfrmPropriedadesObjetos& janela) {
        m_controlador.ObjetoEscolhido(janela.ObjetoEscolhidoNaLista());
    };
    // Wide enough for every caption and every value a component starts with or offers.
    resize(LarguraPadrao(), 450);
    m_controlador.AdicionaOuvinteEdicao(this);
}

TfrmPropriedadesObjetos::~TfrmPropriedadesObjetos()
{
    // Unregistered first, so no notice arrives while the rows are being taken down.
    m_controlador.RemoveOuvinteEdicao(this);
    // FormDestroy: the editors are the window's, the cells go with the grid.
    LimpaLinhas();
}

QSize TfrmPropriedadesObjetos::sizeHint() const
{
    return {LarguraPadrao(), 450};
}

// Finds the widest caption and the widest starting value by making one throwaway component of each
// class and measuring its visible items. With a widest caption of 100 pixels and a widest value of
// 50 the result is 107 and 72: the value column needs 57 but is raised to its minimum.
std::pair<int, int> TfrmPropriedadesObjetos::LargurasColunasPadrao() const
{
    // Measured in the font the cells will have once shown (a style sheet of the desktop's gives it only
    // then), not the one of a widget still unpolished.
    pnValores->ensurePolished();
    const QFontMetrics metricas = pnValores->fontMetrics();
    int titulos = 0;
    int valores = 0;
    for (const char* classe : {"TPAGINA", "TQUADRINHO", "TBALAO", "TTEXTO", "TIMAGEM", "TSETA", "TPOLIGONO"}) {
        const std::unique_ptr<TComponentePagina> componente = CriaComponente(QLatin1String(classe));
        if (!componente)
            continue;
        for (const TPropertyItem* item : componente->GetItens()) {
            if (!item->GetVisivel())
                continue;
            titulos = std::max(titulos, metricas.horizontalAdvance(QStringLiteral("  ") + item->GetTitulo()));
            valores = std::max(valores, metricas.horizontalAdvance(item->GetTexto()));
        }
    }
    // A cell draws its text 3 pixels in from the left and keeps 2 free at the right, inside its bevel;
    // a value cell is never narrower than its editors need.
    return {titulos + 3 + 2 + 2, std::max(LarguraMinimaValores, valores + 3 + 2 + 2)};
}

// Adds to the two columns what else takes width beside them: the splitter handle, the vertical
// scroll bar, the margins and the window border on both sides. The scroll bar is counted even
// while it is not needed, so its appearance does not cut into the columns.
int TfrmPropriedadesObjetos::LarguraPadrao() const
{
    const auto [titulos, valores] = LargurasColunasPadrao();
    const int barra = sbPropriedades->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sbPropriedades);
    const QMargins corpo = pnPrincipal->layout() ? pnPrincipal->layout()->contentsMargins() : QMargins();
    const QMargins moldura = pnPrincipal->contentsMargins();
    return titulos + Splitter1->handleWidth() + valores + barra + corpo.left() + corpo.right() + moldura.left()
        + moldura.right() + 2 * BorderWidth();
}

QSize TfrmPropriedadesObjetos::minimumSizeHint() const
{
    return {120, 100};
}

// --- the object list ---

QString TfrmPropriedadesObjetos::NomeEntrada(const TComponentePagina* componente)
{
    if (auto* pagina = dynamic_cast<const TPagina*>(componente))
        return pagina->GetNomeFormatado();
    return componente->GetNome();
}

// Entries carry the component's id instead of its pointer, so an entry can outlast its component
// without leading to freed memory. Gives -1 for null and for a component not listed.
int TfrmPropriedadesObjetos::IndiceDe(const TComponentePagina* componente) const
{
    if (!componente)
        return -1;
    for (int i = 0; i < cbObjetos->count(); ++i)
        if (cbObjetos->itemData(i).value<qulonglong>() == componente->GetId())
            return i;
    return -1;
}

// Turns an entry's id back into a live component, looking through the model page first and then
// pages 1 to the last. Null means a bad index, no open book, or a component that is no longer in
// it; ComponentesAlterados relies on this to find dead entries.
TComponentePagina* TfrmPropriedadesObjetos::ComponenteDaEntrada(int i) const
{
    const THQ* hq = m_controlador.HQ();
    if (i < 0 || i >= cbObjetos->count() || !hq)
        return nullptr;
    const uint64_t id = cbObjetos->itemData(i).value<qulonglong>();
    if (TComponentePagina* c = ProcuraPorId(hq->GetModelo(), id))
        return c;
    for (int n = 1; n <= hq->QuantidadePaginas(); ++n)
        if (TComponentePagina* c = ProcuraPorId(hq->GetPagina(n), id))
            return c;
    return nullptr;
}

TComponentePagina* TfrmPropriedadesObjetos::ObjetoEscolhidoNaLista() const
{
    return ComponenteDaEntrada(cbObjetos->currentIndex());
}

void TfrmPropriedadesObjetos::AdicionaObjeto(TComponentePagina* componente)
{
    // Listed once: the edit road lists a new component, and the controller may list it again.
    if (!componente || IndiceDe(componente) >= 0)
        return;
    const QSignalBlocker bloqueio(cbObjetos);
    // Qt selects the first item added to an empty combo box by itself. Restoring the index, -1 in
    // that case, undoes this, and the blocker keeps the brief change unseen.
    const int atual = cbObjetos->currentIndex();
    cbObjetos->addItem(NomeEntrada(componente), QVariant::fromValue(qulonglong(componente->GetId())));
    // Appending never chooses an entry by itself.
    cbObjetos->setCurrentIndex(atual);
}

void TfrmPropriedadesObjetos::RemoveObjeto(TComponentePagina* componente)
{
    const int i = IndiceDe(componente);
    // The rows of a removed component must go even when its entry was not the chosen one: they point
    // into its items.
    if ((i >= 0 && i == cbObjetos->currentIndex()) || (componente && componente == FObjetoAtual)) {
        LimpaLinhas();
        FObjetoAtual = nullptr;
        m_classeAtual = nullptr;
    }
    if (i >= 0) {
        const QSignalBlocker bloqueio(cbObjetos);
        // Read before the removal, because Qt moves the current index to a neighbour when the
        // current item goes. The list must then show no choice, not a component nobody picked.
        const bool escolhida = i == cbObjetos->currentIndex();
        cbObjetos->removeItem(i);
        if (escolhida)
            cbObjetos->setCurrentIndex(-1);
    }
}

void TfrmPropriedadesObjetos::SelecionaObjeto(TComponentePagina* componente)
{
    // Chosen from outside (a new component, the page shown again): a half-typed row is dropped, never
    // written over whatever was just done.
    DescartaEdicao();
    const int i = IndiceDe(componente);
    {
        const QSignalBlocker bloqueio(cbObjetos);
        cbObjetos->setCurrentIndex(i);
    }
    // While the window is hidden only the list entry moves; the rows are not built.
    if (!isVisible())
        return;
    // Keeps cbObjetosSelect from reporting this choice through OnObjetoEscolhido, as it did not
    // come from the user.
    FSelecionandoObjeto = true;
    cbObjetosSelect();
    FSelecionandoObjeto = false;
}

void TfrmPropriedadesObjetos::LimpaObjetos()
{
    LimpaLinhas();
    const QSignalBlocker bloqueio(cbObjetos);
    cbObjetos->clear();
    FObjetoAtual = nullptr;
    m_classeAtual = nullptr;
}

// Brings the rows in line with the chosen entry: commit the open edit, report the choice, then
// either rebind the present rows or build new ones. The commit comes first because the open editor
// still belongs to the previous object.
void TfrmPropriedadesObjetos::cbObjetosSelect()
{
    // The commit or the hook can lead back here through SelecionaObjeto; the inner call is dropped
    // and the outer one finishes the work.
    if (FTrocandoObjeto)
        return;
    FTrocandoObjeto = true;
    // Lowers the flag on each way out, including the early returns below.
    struct TLibera {
        bool& f;
        ~TLibera() { f = false; }
    } libera {FTrocandoObjeto};

    if (!AplicaEdicao()) {
        // The refused text stays to be corrected; the list goes back to the object being edited.
        const QSignalBlocker bloqueio(cbObjetos);
        cbObjetos->setCurrentIndex(IndiceDe(FObjetoAtual));
        return;
    }
    if (OnObjetoEscolhido && !FSelecionandoObjeto)
        OnObjetoEscolhido(*this);
    // Looked up after the hook has run, since the hook may have changed the list or its choice.
    TComponentePagina* o = ObjetoEscolhidoNaLista();
    if (!o) {
        LimpaLinhas();
        FObjetoAtual = nullptr;
        m_classeAtual = nullptr;
        return;
    }
    // The same class with the same visible captions fits the cells already there, as when going
    // from one balloon to another like it. They are bound to the new object without being made
    // again, which leaves no row selected.
    if (FObjetoAtual && m_classeAtual && *m_classeAtual == typeid(*o) && TitulosVisiveis(o) == m_titulos) {
        FObjetoAtual = o;
        AtualizaValores();
        return;
    }
    ConstroiLinhas(o);
}

QStringList TfrmPropriedadesObjetos::TitulosVisiveis(const TComponentePagina* objeto) const
{
    QStringList titulos;
    for (TPropertyItem* item : objeto->GetItens())
        if (item->GetVisivel())
            titulos << item->GetTitulo();
    return titulos;
}

// Replaces the rows by one for each visible item. The grid is hidden meanwhile so the half-built
// state is not drawn, and its final height follows from the row count: 12 rows of 20 pixels give
// 240.
void TfrmPropriedadesObjetos::ConstroiLinhas(TComponentePagina* objeto)
{
    LimpaLinhas();
    pnContenedor->hide();
    pnContenedor->setFixedHeight(0);
    for (TPropertyItem* item : objeto->GetItens()) {
        if (!item->GetVisivel())
            continue;
        AdicionaLinha(item);
        pnContenedor->setFixedHeight(pnContenedor->height() + AlturaLinha);
    }
    pnContenedor->setFixedHeight(int(FItens.size()) * AlturaLinha);
    pnContenedor->show();
    FObjetoAtual = objeto;
    m_classeAtual = &typeid(*objeto);
    // The cells first take the width of their columns; then the caption column may be widened for
    // the new captions, which sizes the cells once more.
    ArrumaLarguras();
    AjustaColunaTitulos();
}

// --- rows ---

void TfrmPropriedadesObjetos::AdicionaLinha(TPropertyItem* item)
{
    // The new row's index in four lists that must stay in step: items, captions, caption cells and
    // value cells. The cells keep this number and hand it back in their hooks.
    const int r = int(FItens.size());
    auto* campo = new TPanelPropriedades(pnCampos, r, false);
    campo->SetTexto(QStringLiteral("  ") + item->GetTitulo());
    auto* valor = new TPanelPropriedades(pnValores, r, true);
    valor->OnAlteraCheckBox = [this](int linha, bool marcado) { AlteraCheckBox(linha, marcado); };
    FItens << item;
    m_titulos << item->GetTitulo();
    FPaineisCampos << campo;
    FPaineisValores << valor;
    // Needs the item and the cell already in the lists, since it finds both by row number.
    MostraValor(r);
    for (TPanelPropriedades* celula : {campo, valor}) {
        // Row 3, for example, starts at y = 60.
        celula->setGeometry(0, r * AlturaLinha, celula->parentWidget()->width(), AlturaLinha);
        celula->OnClique = [this](int linha) { SelecionaLinha(linha); };
        celula->show();
    }
    // From here on a click on the check box is reported; while the row was being filled it was
    // not.
    valor->SetCarregando(false);
}

// Copies the item's value into its cell, leaving the editor alone. A row number outside the lists
// does nothing, because value() then gives null.
void TfrmPropriedadesObjetos::MostraValor(int linha)
{
    TPropertyItem* item = FItens.value(linha);
    TPanelPropriedades* celula = FPaineisValores.value(linha);
    if (!item || !celula)
        return;
    if (auto* s = dynamic_cast<TPropertyString*>(item)) {
        celula->SetTexto(s->GetValor());
    } else if (auto* b = dynamic_cast<TPropertyBoolean*>(item)) {
        // Marks the cell as loading, so setting the box from the item is not taken for a click.
        celula->SetCarregando(true);
        celula->CriaCheckBox(b->GetValor());
        celula->SetCarregando(false);
    } else {
        celula->SetTexto(item->GetTexto());
    }
}

// Refreshes the rows from the current object after a change. If the visible captions differ from
// those of the rows, the rows are rebuilt; otherwise each is bound again to its item by caption,
// as the object may hold other item objects than before.
void TfrmPropriedadesObjetos::AtualizaLinhas()
{
    if (!FObjetoAtual)
        return;
    // An arrow brings its point items in step with its box only when the points are read.
    if (auto* seta = dynamic_cast<TSeta*>(FObjetoAtual))
        seta->GetXInicio();
    if (TitulosVisiveis(FObjetoAtual) != m_titulos) {
        // A change showed or hid items: the rows are made again for what the object shows now.
        const int linha = LinhaAtual();
        ConstroiLinhas(FObjetoAtual);
        // The selection returns by row number and without a commit: the old editor's text was for
        // rows that no longer exist. If the object now shows fewer rows than that, none is
        // selected.
        if (linha >= 0 && linha < FItens.size())
            SelecionaLinhaInterna(linha, false);
        return;
    }
    // Marks the rows already bound, so that items with the same caption go to different rows in
    // order: with two items called "Cor", the first takes the upper row and the second the lower.
    QList<bool> ligada(FItens.size(), false);
    for (TPropertyItem* item : FObjetoAtual->GetItens()) {
        if (!item->GetVisivel())
            continue;
        for (int r = 0; r < m_titulos.size(); ++r) {
            if (!ligada[r] && m_titulos[r] == item->GetTitulo()) {
                ligada[r] = true;
                FItens[r] = item;
                MostraValor(r);
                break;
            }
        }
    }
}

// Refreshes the rows for another object of the same shape and leaves none selected. The selection
// is cleared before AtualizaLinhas, so LinhaAtual gives -1 there and a rebuild does not open an
// editor.
void TfrmPropriedadesObjetos::AtualizaValores()
{
    if (FCampoAtual)
        FCampoAtual->SetMarcada(false);
    if (FValorAtual)
        FValorAtual->SetMarcada(false);
    FCampoAtual = nullptr;
    FValorAtual = nullptr;
    AtualizaLinhas();
    EscondeEditores();
}

void TfrmPropriedadesObjetos::LimpaLinhas()
{
    // Must come before the cells are deleted: the editor in use is a child of one of them and Qt
    // would delete it too.
    EscondeEditores();
    edInteiro->SetValor(0);
    edReal->SetValor(0);
    edControleString->clear();
    edBotao->SetText(QString());
    cbControleLista->clear();
    // The items belong to the component, so their pointers are only forgotten; the cells are the
    // grid's own and are deleted below.
    FItens.clear();
    m_titulos.clear();
    FCampoAtual = nullptr;
    FValorAtual = nullptr;
    qDeleteAll(FPaineisCampos);
    qDeleteAll(FPaineisValores);
    FPaineisCampos.clear();
    FPaineisValores.clear();
    pnContenedor->setFixedHeight(0);
}

void TfrmPropriedadesObjetos::EscondeEditores()
{
    for (QWidget* editor : {static_cast<QWidget*>(edControleString), static_cast<QWidget*>(cbControleLista),
             static_cast<QWidget*>(edInteiro), static_cast<QWidget*>(edReal), static_cast<QWidget*>(edBotao),
             static_cast<QWidget*>(edCapturaTeclas)}) {
        editor->hide();
        // Given back to the window, so freeing the cells never frees an editor.
        if (editor->parentWidget() != this)
            editor->setParent(this);
    }
    // With no editor AplicaEdicao has nothing to commit and lets its caller go on.
    FEditorAtual = nullptr;
}

void TfrmPropriedadesObjetos::ArrumaLarguras()
{
    for (TPanelPropriedades* c : std::as_const(FPaineisCampos))
        c->setFixedWidth(pnCampos->width());
    for (TPanelPropriedades* v : std::as_const(FPaineisValores))
        v->setFixedWidth(pnValores->width());
    // The editor is 2 pixels larger than the cell each way, so its right and bottom edges fall
    // outside and are clipped: a cell of 110 by 20 gets an editor of 112 by 22. The key catcher
    // keeps its zero size.
    if (FEditorAtual && FValorAtual && FEditorAtual != edCapturaTeclas)
        FEditorAtual->setGeometry(0, 0, FValorAtual->width() + 2, FValorAtual->height() + 2);
}

// Gives -1 when no row is selected; the callers use that as their test.
int TfrmPropriedadesObjetos::LinhaAtual() const
{
    return FValorAtual ? FValorAtual->Linha() : -1;
}

int TfrmPropriedadesObjetos::LarguraTitulos() const
{
    int maior = 0;
    for (const TPanelPropriedades* c : FPaineisCampos) {
        c->ensurePolished();
        maior = std::max(maior, c->fontMetrics().horizontalAdvance(c->Texto()));
    }
    // The cell draws its text 3 pixels in from the left and keeps 2 free at the right, inside its bevel.
    return maior > 0 ? maior + 3 + 2 + 2 : 0;
}

// Widens the caption column to fit its captions, but never narrows it. With 130 and 110 pixels and
// captions needing 180, the limit is 240 - 72 = 168, so the columns become 168 and 72. With 130
// and 60 the limit of 118 is below the present width, and nothing changes.
void TfrmPropriedadesObjetos::AjustaColunaTitulos()
{
    const QList<int> tamanhos = Splitter1->sizes();
    const int atual = tamanhos.value(0);
    const int total = atual + tamanhos.value(1);
    const int precisa = LarguraTitulos();
    if (total <= 0 || precisa <= atual)
        return;
    // The captions take the room they need as far as the values keep a width their editors fit in; a
    // column the user made wider stays as it is.
    const int nova = std::min(precisa, std::max(atual, total - LarguraMinimaValores));
    if (nova <= atual)
        return;
    Splitter1->setSizes({nova, total - nova});
    ArrumaLarguras();
}

int TfrmPropriedadesObjetos::LarguraCampos() const
{
    return Splitter1->sizes().value(0);
}

void TfrmPropriedadesObjetos::SetLarguraCampos(int largura)
{
    const int total = Splitter1->sizes().value(0) + Splitter1->sizes().value(1);
    // A width larger than the total still asks for 1 pixel for the values, never zero or less; the
    // splitter then fits both figures to the room it has.
    Splitter1->setSizes({largura, std::max(1, total - largura)});
    ArrumaLarguras();
}

void TfrmPropriedadesObjetos::CarregaConfiguracao(const TIniFile& ini)
{
    TVinhetariumFormFerramenta::CarregaConfiguracao(ini);
    // The present width is the default, so a settings file without the key leaves the columns as
    // they are.
    SetLarguraCampos(ini.ReadInteger(SecaoIni(), QStringLiteral("CamposWidth"), LarguraCampos()));
}

void TfrmPropriedadesObjetos::SalvaConfiguracao(TIniFile& ini) const
{
    TVinhetariumFormFerramenta::SalvaConfiguracao(ini);
    ini.WriteInteger(SecaoIni(), QStringLiteral("CamposWidth"), LarguraCampos());
}

// --- selecting a row ---

void TfrmPropriedadesObjetos::SelecionaLinha(int linha)
{
    SelecionaLinhaInterna(linha, true);
}

// Makes a row current and opens the editor for its item. `aplica` is false when the rows have just
// been rebuilt and there is no edit to commit.
void TfrmPropriedadesObjetos::SelecionaLinhaInterna(int linha, bool aplica)
{
    if (linha < 0 || linha >= FItens.size())
        return;
    // A refused text keeps its row current, so the user can correct it.
    if (aplica && !AplicaEdicao())
        return;
    if (linha >= FItens.size())
        return; // the commit made the rows again with fewer of them
    // The old cells are read after the commit, which may have deleted the earlier ones and cleared
    // these pointers.
    if (FCampoAtual)
        FCampoAtual->SetMarcada(false);
    if (FValorAtual)
        FValorAtual->SetMarcada(false);
    FCampoAtual = FPaineisCampos[linha];
    FValorAtual = FPaineisValores[linha];
    FCampoAtual->SetMarcada(true);
    FValorAtual->SetMarcada(true);

    TPropertyItem* item = FItens[linha];
    QWidget* editor = nullptr;
    if (dynamic_cast<TPropertyString*>(item)) {
        edControleString->setText(FValorAtual->Texto());
        editor = edControleString;
    } else if (dynamic_cast<TPropertyBoolean*>(item)) {
        // A Boolean has no text to edit; the invisible box takes the focus so that Space and Enter
        // reach VerificaTeclas.
        editor = edCapturaTeclas;
    } else if (auto* l = dynamic_cast<TPropertyList*>(item)) {
        cbControleLista->clear();
        cbControleLista->addItems(l->GetTextos());
        cbControleLista->setCurrentIndex(l->GetItemIndex());
        editor = cbControleLista;
    } else if (auto* i = dynamic_cast<TPropertyInteger*>(item)) {
        // Range and sign are set before the value, so the value does not enter under the limits of
        // the row edited before.
        edInteiro->SetUtilizarIntervalo(i->Limitado);
        edInteiro->SetValorMinimo(i->Minimo);
        edInteiro->SetValorMaximo(i->Maximo);
        edInteiro->SetSinal(i->PermiteNegativo);
        edInteiro->SetValor(i->GetValor());
        editor = edInteiro;
    } else if (auto* r = dynamic_cast<TPropertyReal*>(item)) {
        // An unlimited item after a limited one must not keep the old range.
        edReal->SetUtilizarIntervalo(r->Limitado);
        edReal->ValorMinimo = r->Minimo;
        edReal->ValorMaximo = r->Maximo;
        edReal->SetSinal(r->PermiteNegativo);
        edReal->SetTamanhoDecimal(r->CasasDecimais);
        edReal->SetValor(r->GetValor());
        editor = edReal;
    } else if (dynamic_cast<TPropertyButton*>(item)) {
        // Colour and memo rows come through here too, sharing this editor with plain button rows;
        // AplicaEdicao tells them apart.
        edBotao->SetText(FValorAtual->Texto());
        editor = edBotao;
    }
    ColocaEditor(editor, FValorAtual);
    // Filling the editor is not typing, so the row starts as unedited.
    FTextoEditado = false;
}

// Puts the editor inside the value cell and gives it the focus. The previous editor goes back to
// the window first. A null editor, for an item of no known kind, leaves the row selected with
// nothing to edit.
void TfrmPropriedadesObjetos::ColocaEditor(QWidget* editor, TPanelPropriedades* celula)
{
    if (FEditorAtual && FEditorAtual != editor) {
        FEditorAtual->hide();
        FEditorAtual->setParent(this);
    }
    FEditorAtual = editor;
    if (!editor)
        return;
    editor->setParent(celula);
    if (editor == edCapturaTeclas)
        editor->setGeometry(0, 0, 0, 0);
    else
        editor->setGeometry(0, 0, celula->width() + 2, celula->height() + 2);
    // setParent hides a widget, so it must be shown again after each move, and before it is given
    // the focus.
    editor->show();
    editor->setFocus();
    SelecionaTextoEditor();
}

void TfrmPropriedadesObjetos::SelecionaTextoEditor()
{
    if (FEditorAtual == edControleString)
        edControleString->selectAll();
    else if (FEditorAtual == edInteiro)
        edInteiro->EditNumerico()->selectAll();
    else if (FEditorAtual == edReal)
        edReal->EditDecimal()->selectAll();
    else if (FEditorAtual == edBotao)
        edBotao->BoundEdit()->selectAll();
}

// --- committing ---

template <class F> bool TfrmPropriedadesObjetos::Altera(TPropertyItem* item, F&& alteracao)
{
    // Runs one change from the undo snapshot to its end and returns whether it was taken. The
    // object is noted first, as the change itself may clear or replace FObjetoAtual.
    TComponentePagina* objeto = FObjetoAtual;
    // The state before the change is what undo brings back: the snapshot pending since the selection,
    // or one taken now.
    TEdicaoLivro* edicao = m_controlador.Edicao();
    // False when no object is chosen, when there is no edit road or when it does not start the
    // step; the change still runs, but there is nothing to conclude or cancel.
    const bool comDesfazer = objeto && edicao && edicao->IniciaAlteracao(*objeto, toAlteracao);
    TObjetoBase* dono = item->GetDono();
    TGanchoEdicao gancho {dono};
    // Cleared before the hook is set, so a report from an earlier edit is not counted. An item
    // without an owner has nobody to report for it, and its change counts as not taken unless
    // `alteracao` sets the flag itself, as ClicaBotaoEditor does.
    m_notificado = false;
    if (dono)
        dono->OnAlteraPropriedade = [this](TPropertyItem*) { m_notificado = true; };
    // Ends the edit on each way out. A reported change becomes an undo step and an unreported one
    // is cancelled, so undo gains no empty steps. It is declared after `gancho` and so destroyed
    // before it: the step is settled while the owner's hook is still in place.
    struct TConclui {
        TEdicaoLivro* edicao;
        bool ativo;
        bool& notificado;
        bool& alterando;
        ~TConclui()
        {
            alterando = false;
            if (!ativo)
                return;
            if (notificado)
                edicao->ConcluiAlteracao();
            else
                edicao->CancelaAlteracao();
        }
    } conclui {edicao, comDesfazer, m_notificado, m_alterando};
    m_alterando = true;
    // An item a component shows for one of its parts (a balloon's text or outline) tells that part; the
    // change is still the chosen component's, so the edit road tells the page and the bars of it.
    alteracao();
    return m_notificado;
}

// Writes the open editor's value to its item if it differs. False means the text was refused and
// the user told, and callers must then stay on the row. True also covers the cases of nothing to
// commit and of an item that did not take the value.
bool TfrmPropriedadesObjetos::AplicaEdicao()
{
    const int linha = LinhaAtual();
    if (linha < 0 || linha >= FItens.size() || !FEditorAtual)
        return true;
    TPropertyItem* item = FItens[linha];
    bool alterou = false;
    if (auto* s = dynamic_cast<TPropertyString*>(item)) {
        const QString texto = edControleString->text();
        if (texto != s->GetValor())
            alterou = Altera(item, [&] { s->Altera(texto); });
    } else if (auto* i = dynamic_cast<TPropertyInteger*>(item)) {
        const int32_t valor = edInteiro->Valor();
        if (valor != i->GetValor())
            alterou = Altera(item, [&] { i->Altera(valor); });
    } else if (auto* r = dynamic_cast<TPropertyReal*>(item)) {
        const long double valor = edReal->Valor();
        // The editor shows a rounded number, so small differences are not edits. With two
        // decimals, 1.234 is shown as 1.23 and differs by 0.004, which is ignored; typing 1.24
        // differs by 0.006 and is committed.
        if (fabsl(valor - r->GetValor()) > 0.005L)
            alterou = Altera(item, [&] { r->Altera(valor); });
    } else if (auto* l = dynamic_cast<TPropertyList*>(item)) {
        const int indice = cbControleLista->currentIndex();
        if (indice != l->GetItemIndex())
            alterou = Altera(item, [&] { l->Altera(indice); });
    } else if (auto* c = dynamic_cast<TPropertyColor*>(item)) {
        const QString texto = edBotao->Text();
        // The text is compared with the one shown, so a colour row merely passed through is not
        // parsed or changed.
        if (texto != c->GetTexto()) {
            TColor cor = 0;
            if (!LeCorDigitada(texto, cor)) {
                MostraDialogo(Textos::CorDigitadaInvalida.arg(texto.trimmed()), mtError, Botao(mbOK));
                edBotao->BoundEdit()->selectAll();
                return false;
            }
            alterou = Altera(item, [&] { c->Altera(cor); });
        }
    } else if (auto* m = dynamic_cast<TPropertyMemo*>(item)) {
        const QString texto = edBotao->Text();
        // A difference alone is not enough for a memo: a character must have been typed as well.
        // The text is cut at line breaks, so "a", a break and "b" give two lines.
        if (texto != m->GetTexto() && FTextoEditado)
            alterou = Altera(item, [&] { m->Altera(texto.split(QLatin1Char('\n'))); });
    } else if (auto* b = dynamic_cast<TPropertyButton*>(item)) {
        const QString texto = edBotao->Text();
        if (texto != b->GetTexto()) {
            // A picture name the book file could not hold is refused here, before any change or undo step.
            const QString motivo = b->MotivoRecusa ? b->MotivoRecusa(texto) : QString();
            if (!motivo.isEmpty()) {
                MostraDialogo(motivo, mtError, Botao(mbOK));
                edBotao->BoundEdit()->selectAll();
                return false;
            }
            // The qualified call picks the button's own text version of Altera. Success is judged
            // by whether the item now holds the typed text, not by the owner's report.
            Altera(item, [&] { b->TPropertyButton::Altera(texto); });
            alterou = b->GetTexto() == texto;
        }
    }
    // The change may have rebuilt or rebound the rows. The row is touched again only if it still
    // holds the same item; otherwise its number could mean another property.
    if (linha < FItens.size() && FItens[linha] == item)
        AposAlteracao(linha, alterou ? item : nullptr);
    return true;
}

// Shows the outcome of a commit. A null item means nothing was taken: the cell shows the item's
// value again and a text or button editor returns to it, while the other rows are left alone.
void TfrmPropriedadesObjetos::AposAlteracao(int linha, TPropertyItem* item)
{
    MostraValor(linha);
    if (FEditorAtual == edBotao)
        edBotao->SetText(FItens[linha]->GetTexto());
    else if (FEditorAtual == edControleString)
        edControleString->setText(FValorAtual ? FValorAtual->Texto() : QString());
    if (item) {
        // Asked before AtualizaLinhas, which may rebuild the rows and put another caption at this
        // index.
        const bool nome = m_titulos.value(linha).trimmed() == Textos::PropNome;
        // One property can alter or hide others, so the whole grid is refreshed and not just this
        // row.
        AtualizaLinhas();
        // The entry that carries the object takes its new name; choosing by name could pick another
        // component of the same name.
        if (nome && FObjetoAtual) {
            const int i = IndiceDe(FObjetoAtual);
            if (i >= 0)
                cbObjetos->setItemText(i, NomeEntrada(FObjetoAtual));
        }
    }
    SelecionaTextoEditor();
}

// Serves both a click on the box and the keys of a Boolean row. Selecting the row first commits
// whatever was being edited elsewhere.
void TfrmPropriedadesObjetos::AlteraCheckBox(int linha, bool marcado)
{
    SelecionaLinha(linha);
    // The other row's text was refused and keeps the selection, so this item is not changed.
    if (LinhaAtual() != linha)
        return;
    auto* b = dynamic_cast<TPropertyBoolean*>(FItens.value(linha));
    if (!b)
        return;
    // Only a real change is told to the owner: an unchanged box would redraw and record an empty undo.
    if (marcado != b->GetValor())
        Altera(b, [&] { b->Altera(marcado); });
    if (linha < FItens.size() && FItens[linha] == b) {
        // The box is set from the item, so it shows what the item holds even when the change was
        // not taken.
        MostraValor(linha);
        AtualizaLinhas();
    }
}

// Runs the item's own action, such as a dialog, inside Altera, so the snapshot for undo is taken
// before the action can change anything.
void TfrmPropriedadesObjetos::ClicaBotaoEditor()
{
    const int linha = LinhaAtual();
    auto* b = dynamic_cast<TPropertyButton*>(FItens.value(linha));
    if (!b)
        return;
    const QString antes = b->GetTexto();
    Altera(b, [&] {
        b->Clica();
        const QString depois = b->GetTexto();
        // Unchanged text is not counted as a change here. A change that leaves the text alike
        // still counts if the owner reported it through the hook.
        if (depois == antes)
            return;
        if (b->TPropertyButton::OnAltera)
            b->TPropertyButton::OnAltera(depois);
        // The dialogs of colours, fonts and lines have told the owner already; the owner's own action
        // has not, and its change is a change all the same.
        m_notificado = true;
    });
    if (linha < FItens.size() && FItens[linha] == b) {
        // The editor is filled from the item, so text typed before the button was pressed gives
        // way to the result of the action.
        edBotao->SetText(b->GetTexto());
        MostraValor(linha);
        AtualizaLinhas();
        SelecionaTextoEditor();
    }
}

void TfrmPropriedadesObjetos::cbControleListaCloseUp()
{
    // The choice is committed at once, without waiting for Enter or another row, but only while
    // the list is the editor on screen.
    if (cbControleLista->isVisible())
        AplicaEdicao();
}

// --- keys ---

void TfrmPropriedadesObjetos::RestauraEditor()
{
    // Puts the item's value back in the editor without committing anything. Without a row the item
    // is null, no kind matches and nothing happens. Boolean rows have no typed value to restore.
    TPropertyItem* item = FItens.value(LinhaAtual());
    if (auto* s = dynamic_cast<TPropertyString*>(item))
        edControleString->setText(s->GetValor());
    else if (auto* i = dynamic_cast<TPropertyInteger*>(item))
        edInteiro->SetValor(i->GetValor());
    else if (auto* r = dynamic_cast<TPropertyReal*>(item))
        edReal->SetValor(r->GetValor());
    else if (dynamic_cast<TPropertyButton*>(item))
        edBotao->SetText(item->GetTexto());
    else if (auto* l = dynamic_cast<TPropertyList*>(item))
        cbControleLista->setCurrentIndex(l->GetItemIndex());
}

// Tells eventFilter whether the box has typing of its own left to undo. It compares with the item
// by the same measures as AplicaEdicao, including the 0.005 tolerance; list and Boolean rows give
// false, as there is no typed text in them.
bool TfrmPropriedadesObjetos::EditorAlterado() const
{
    TPropertyItem* item = FItens.value(LinhaAtual());
    if (!item || !FEditorAtual)
        return false;
    if (auto* s = dynamic_cast<TPropertyString*>(item))
        return edControleString->text() != s->GetValor();
    if (auto* i = dynamic_cast<TPropertyInteger*>(item))
        return edInteiro->Valor() != i->GetValor();
    if (auto* r = dynamic_cast<TPropertyReal*>(item))
        return fabsl(edReal->Valor() - r->GetValor()) > 0.005L;
    if (dynamic_cast<TPropertyButton*>(item))
        return edBotao->Text() != item->GetTexto();
    return false;
}

// Once the editor shows the item's value again, a later AplicaEdicao finds no difference and
// writes nothing.
void TfrmPropriedadesObjetos::DescartaEdicao()
{
    if (FEditorAtual && LinhaAtual() >= 0)
        RestauraEditor();
    FTextoEditado = false;
}

// --- the edit road ---

void TfrmPropriedadesObjetos::ComponenteAlterado(TComponentePagina* componente)
{
    // The inspector's own edits show their result themselves (AposAlteracao).
    if (m_alterando || !componente || !FObjetoAtual)
        return;
    // A change to a component that contains the shown one can alter the shown one too, so it also
    // causes a refresh.
    if (componente == FObjetoAtual || componente->Contem(FObjetoAtual)) {
        // Dropped before the refresh, so text typed against the old value cannot be committed over
        // the new one.
        DescartaEdicao();
        AtualizaLinhas();
        // Done again because AtualizaLinhas may have bound the row to another item object or
        // rebuilt it; the editor must show what is there now.
        if (FEditorAtual && LinhaAtual() >= 0)
            RestauraEditor();
    }
}

void TfrmPropriedadesObjetos::ComponentesAlterados(TPagina* pagina)
{
    // The list is the shown page's: a component drawn, inserted or pasted there is listed at once.
    if (pagina && IndiceDe(pagina) >= 0) {
        // Walks the page with a stack instead of recursion. Children are pushed last to first so
        // that they come off in their own order: for A and B, B is pushed, then A, and A is listed
        // with its descendants before B. AdicionaObjeto skips those already listed.
        std::vector<TComponentePagina*> pilha {pagina};
        while (!pilha.empty()) {
            TComponentePagina* c = pilha.back();
            pilha.pop_back();
            AdicionaObjeto(c);
            for (int i = c->QuantidadeFilhos() - 1; i >= 0; --i)
                pilha.push_back(c->GetFilho(i));
        }
    }
    // Entries of components no longer in the book go; the rows of a chosen one that left go with it.
    for (int i = cbObjetos->count() - 1; i >= 0; --i) {
        if (ComponenteDaEntrada(i))
            continue;
        const QSignalBlocker bloqueio(cbObjetos);
        const bool escolhida = i == cbObjetos->currentIndex();
        cbObjetos->removeItem(i);
        if (escolhida)
            cbObjetos->setCurrentIndex(-1);
    }
    if (FObjetoAtual && IndiceDe(FObjetoAtual) < 0) {
        LimpaLinhas();
        FObjetoAtual = nullptr;
        m_classeAtual = nullptr;
    } else if (!m_alterando && FObjetoAtual) {
        // A chosen object that stays is refreshed as if it had been named itself, since the change
        // may have touched it.
        ComponenteAlterado(FObjetoAtual);
    }
}

// Must be called while the component still exists, as it reads the children and their ids. The
// rows go first because they point into items that are about to disappear.
void TfrmPropriedadesObjetos::ComponenteSaindo(TComponentePagina* componente)
{
    if (!componente)
        return;
    if (FObjetoAtual && componente->Contem(FObjetoAtual)) {
        LimpaLinhas();
        FObjetoAtual = nullptr;
        m_classeAtual = nullptr;
    }
    // Its entry and its children's: none may be chosen once it is freed.
    std::vector<const TComponentePagina*> pilha {componente};
    // The order of this walk does not matter: each entry is looked up by id at the moment it is
    // removed.
    while (!pilha.empty()) {
        const TComponentePagina* c = pilha.back();
        pilha.pop_back();
        for (int i = 0; i < c->QuantidadeFilhos(); ++i)
            pilha.push_back(c->GetFilho(i));
        const int i = IndiceDe(c);
        if (i < 0)
            continue;
        const QSignalBlocker bloqueio(cbObjetos);
        const bool escolhida = i == cbObjetos->currentIndex();
        cbObjetos->removeItem(i);
        if (escolhida)
            cbObjetos->setCurrentIndex(-1);
    }
}

void TfrmPropriedadesObjetos::AntesDeRestaurar()
{
    // A restore may replace the components, so the list and the rows are emptied beforehand.
    // Nothing typed is committed on the way.
    LimpaObjetos();
}

// Handles the grid's keys and returns true when the key is used up. Enter commits, Esc restores,
// and the arrows commit and move to the next row.
bool TfrmPropriedadesObjetos::VerificaTeclas(QWidget* editor, int tecla, Qt::KeyboardModifiers modificadores)
{
    // The keypad modifier is not in this mask, so Enter on the numeric keypad works like the main
    // one.
    if (modificadores & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // While the drop-down is open, its arrows, Enter and Esc belong to it.
    if (editor == cbControleLista && cbControleLista->view()->isVisible())
        return false;
    const int linha = LinhaAtual();
    if (linha < 0)
        return false;
    const bool booleano = editor == edCapturaTeclas;
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (booleano) {
            if (TPanelPropriedades* celula = FPaineisValores.value(linha); celula && celula->CheckBox()) {
                // The box is not toggled directly: the wanted state is the opposite of the shown
                // one, and MostraValor sets the box once the item has been asked.
                AlteraCheckBox(linha, !celula->CheckBox()->isChecked());
                // Changing the item can move the focus, and the next Space must arrive here again.
                edCapturaTeclas->setFocus();
            }
            return true;
        }
        // In a text box a space is a character to type, so it is passed on.
        if (tecla == Qt::Key_Space)
            return false;
        AplicaEdicao();
        break;
    case Qt::Key_Escape:
        // A Boolean is committed at once, so there is nothing to restore; the key is still used
        // up.
        if (booleano)
            return true;
        RestauraEditor();
        break;
    case Qt::Key_Up:
        // On the first row there is nowhere to go, so the key just commits; Down does the same on
        // the last.
        if (linha > 0)
            SelecionaLinha(linha - 1);
        else
            AplicaEdicao();
        break;
    case Qt::Key_Down:
        if (linha + 1 < FItens.size())
            SelecionaLinha(linha + 1);
        else
            AplicaEdicao();
        break;
    default:
        return false;
    }
    // Reached by the keys that committed, restored or moved: the text is selected so that typing
    // replaces it, and the row counts as unedited again.
    SelecionaTextoEditor();
    FTextoEditado = false;
    return true;
}

// Sees events before the watched widgets do. Resizes are acted on and passed along; undo, redo and
// the grid's keys may be taken away from the editor.
bool TfrmPropriedadesObjetos::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((objeto == pnCampos || objeto == pnValores) && evento->type() == QEvent::Resize) {
        ArrumaLarguras();
        return false;
    }
    if (objeto == Splitter1 && evento->type() == QEvent::Resize) {
        AjustaColunaTitulos();
        return false;
    }
    const bool caixaTexto = objeto == edControleString || objeto == edInteiro->EditNumerico()
        || objeto == edReal->EditDecimal() || objeto == edBotao->BoundEdit();
    if (caixaTexto && (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress)) {
        // Ctrl+Z and Ctrl+Y undo the box's own typing while there is any; once the box shows the item's
        // value they are the program's undo and redo, which empty the inspector first, so no old value
        // is ever written back.
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool desfaz = tecla->matches(QKeySequence::Undo);
        // Ctrl+Y is tested by itself because the platform's redo key may be another one.
        const bool refaz = tecla->matches(QKeySequence::Redo)
            || (tecla->key() == Qt::Key_Y && tecla->modifiers() == Qt::ControlModifier);
        if ((desfaz || refaz) && !EditorAlterado()) {
            // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress instead of
            // firing a shortcut. The undo or redo then runs on the KeyPress alone, so once for
            // each press. Returning true keeps the box from using its own undo.
            evento->accept();
            if (evento->type() == QEvent::KeyPress) {
                if (desfaz)
                    m_controlador.Desfaz();
                else
                    m_controlador.Refaz();
            }
            return true;
        }
    }
    if (evento->type() != QEvent::KeyPress)
        return TVinhetariumFormFerramenta::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Keys arrive at the inner line edits, while the rest of the code knows the composite editors,
    // so the inner box is translated into its editor.
    QWidget* editor = qobject_cast<QWidget*>(objeto);
    if (objeto == edInteiro->EditNumerico())
        editor = edInteiro;
    else if (objeto == edReal->EditDecimal())
        editor = edReal;
    else if (objeto == edBotao->BoundEdit())
        editor = edBotao;
    if (VerificaTeclas(editor, tecla->key(), tecla->modifiers()))
        return true;
    // A typed character marks the text as edited (a memo row commits only then).
    if ((objeto == edControleString || objeto == edBotao->BoundEdit()) && !tecla->text().isEmpty()
        && tecla->text().at(0).isPrint())
        FTextoEditado = true;
    return TVinhetariumFormFerramenta::eventFilter(objeto, evento);
}
