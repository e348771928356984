/*
 * Runs a QTableWidget as a table with data rows numbered from 1, column ids equal to the logical
 * index plus one, and one object per row. Adding, removing, clearing and setting objects act at
 * once through the Aplica methods or, between IniciaAtualizacao and FinalizaAtualizacao, go into a
 * queue that is replayed in order. The grid keeps at least one row: an empty table is one blank
 * row with m_preenchida false. m_objetos must stay parallel to the grid rows, so inserting,
 * removing and sorting change both together.
 */
#include "kit/tabela/TGridTabela.h"
#include "kit/tabela/TCabecalhoIndicador.h"
#include "kit/tabela/TDelegadoGridTabela.h"
#include "platform/Arredondamento.h"
#include "platform/Numeros.h"
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

// The check state lives in the cell text itself: the delegate paints a box for these two texts in
// any column, and AlternaCheck swaps one for the other.
const QString TGridTabela::CheckMarcado = QString(11, u' ');
const QString TGridTabela::CheckLimpo = QString(17, u' ');

namespace {
// Only the digits 0 to 9 and the decimal separator reach the parser, so with a comma as separator
// "1.234,50" is read as 1234,50. Text that does not parse counts as 0.
long double LeNumeroCelula(const QString& celula)
{
    QString reduzido;
    for (const QChar c : celula)
        if ((c.unicode() >= '0' && c.unicode() <= '9') || c == SeparadorDecimal)
            reduzido += c;
    long double v = 0;
    return TryStrToFloat(reduzido, v) ? v : 0;
}
}

// The initialisers record the grid's delegate, triggers, selection and header state before the
// body changes them; the destructor gives these values back.
TGridTabela::TGridTabela(QTableWidget* grade, QObject* dono)
    : QObject(dono), m_grade(grade), m_delegadoAnterior(grade->itemDelegate()),
      m_delegado(new TDelegadoGridTabela(this)), m_gatilhosAnteriores(int(grade->editTriggers())),
      m_comportamentoAnterior(grade->selectionBehavior()), m_modoAnterior(grade->selectionMode()),
      m_cabecalhoVerticalAnterior(grade->verticalHeader()->isVisible()),
      m_secoesMoveisAnterior(grade->horizontalHeader()->sectionsMovable())
{
    m_grade->setItemDelegate(m_delegado);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->verticalHeader()->setDefaultSectionSize(19);
    m_grade->verticalHeader()->setMinimumSectionSize(1);
    QHeaderView* titulos = m_grade->horizontalHeader();
    titulos->setSectionsMovable(true);
    titulos->setSectionsClickable(true);
    titulos->setHighlightSections(false);
    QFont negrito = m_grade->font();
    negrito.setBold(true);
    titulos->setFont(negrito);
    // The logical index does not change when a title is dragged, so adding 1 gives the right id
    // wherever the column stands.
    connect(titulos, &QHeaderView::sectionClicked, this, [this](int logica) { OrdenaPorColuna(logica + 1, false); });
    connect(m_grade, &QTableWidget::cellPressed, this, [this](int linha, int coluna) {
        if (m_edicao && m_preenchida && TipoColuna(coluna + 1) == tcCheckBox)
            AlternaCheck(linha, coluna);
    });
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_lote)
            AtualizaIndicador();
    });
    m_gradeFiltrada = m_grade;
    m_grade->installEventFilter(this);
    if (m_grade->rowCount() < 1)
        m_grade->setRowCount(1);
    m_objetos.assign(size_t(m_grade->rowCount()), QVariant());
    // A grid that arrives with a single row is taken as empty, and the first added row will reuse
    // that row.
    m_preenchida = m_grade->rowCount() > 1;
    AtivaIndicador(true);
}

TGridTabela::~TGridTabela()
{
    if (!m_grade)
        return;
    // An open batch is applied first, so its queued rows are kept and the grid gets its screen
    // updates back.
    if (m_lote)
        FinalizaAtualizacao();
    m_grade->removeEventFilter(this);
    // This must happen while m_delegado still exists: it is a child of this object and is deleted
    // later by the QObject destructor.
    m_grade->setItemDelegate(m_delegadoAnterior);
    m_grade->setEditTriggers(QAbstractItemView::EditTriggers(m_gatilhosAnteriores));
    m_grade->setSelectionBehavior(QAbstractItemView::SelectionBehavior(m_comportamentoAnterior));
    m_grade->setSelectionMode(QAbstractItemView::SelectionMode(m_modoAnterior));
    m_grade->horizontalHeader()->setSectionsMovable(m_secoesMoveisAnterior);
    if (m_indicador) {
        // AtivaIndicador replaced the grid's first vertical header, so a new plain one takes the
        // place of the indicator.
        m_grade->setVerticalHeader(new QHeaderView(Qt::Vertical, m_grade));
        m_grade->verticalHeader()->setDefaultSectionSize(19);
    }
    m_grade->verticalHeader()->setVisible(m_cabecalhoVerticalAnterior);
}

// --- columns ---

void TGridTabela::DefineColunas(const QStringList& titulos)
{
    // Working upwards from logical 0, each move settles one section and leaves the earlier ones in
    // place: the screen order 2, 0, 1 becomes 0, 2, 1 and then 0, 1, 2.
    QHeaderView* h = m_grade->horizontalHeader();
    // Back to the order of the ids before the new titles: id p is the p-th column again.
    for (int logica = 0; logica < m_grade->columnCount(); ++logica)
        h->moveSection(h->visualIndex(logica), logica);
    m_grade->setColumnCount(int(titulos.size()));
    m_grade->setHorizontalHeaderLabels(titulos);
}

void TGridTabela::AdicionaTipoColuna(int id, int tipo)
{
    m_tipos.append({id, tipo});
}

int TGridTabela::TipoColuna(int id) const
{
    // The first entry for an id wins. A column without an entry is read-only.
    for (const auto& t : m_tipos)
        if (t.first == id)
            return t.second;
    return tcSomenteLeitura;
}

int TGridTabela::IdColuna(int indice) const
{
    return m_grade->horizontalHeader()->logicalIndex(indice) + 1;
}

int TGridTabela::IndiceColuna(int id) const
{
    return m_grade->horizontalHeader()->visualIndex(id - 1);
}

int TGridTabela::LarguraColuna(int id) const
{
    return m_grade->columnWidth(id - 1);
}

void TGridTabela::DefineLarguraColuna(int id, int largura)
{
    m_grade->setColumnWidth(id - 1, largura);
}

void TGridTabela::AjustaColunaRestante(int id)
{
    // The indicator width is counted on both sides and cancels out. With a viewport of 400, an
    // indicator of 12, other columns totalling 300 and three columns with grid lines, the column
    // gets 412 - 312 - 3 = 97. If the others already fill the space, its width stays as it is.
    int soma = m_indicador ? m_grade->verticalHeader()->width() : 0;
    for (int c = 0; c < m_grade->columnCount(); ++c)
        if (c != id - 1)
            soma += m_grade->columnWidth(c);
    const int cliente = m_grade->viewport()->width() + (m_indicador ? m_grade->verticalHeader()->width() : 0);
    if (soma < cliente)
        m_grade->setColumnWidth(id - 1, cliente - soma - NumeroColunas() * (m_grade->showGrid() ? 1 : 0));
}

int TGridTabela::NumeroColunas() const
{
    return m_grade->columnCount();
}

void TGridTabela::MoveColuna(int de, int para)
{
    m_grade->horizontalHeader()->moveSection(de, para);
}

void TGridTabela::AtivaIndicador(bool ativa)
{
    // The real visibility is tested too, so a header that is showing while the flag is off still
    // gets hidden.
    if (ativa == m_indicador && m_grade->verticalHeader()->isVisible() == ativa)
        return;
    m_indicador = ativa;
    if (ativa) {
        auto* cabecalho = new TCabecalhoIndicador(m_grade);
        cabecalho->setDefaultSectionSize(19);
        cabecalho->setMinimumSectionSize(1);
        m_grade->setVerticalHeader(cabecalho);
        cabecalho->setVisible(true);
        AtualizaIndicador();
    } else {
        m_grade->verticalHeader()->setVisible(false);
    }
}

void TGridTabela::AtualizaIndicador()
{
    if (auto* c = qobject_cast<TCabecalhoIndicador*>(m_grade->verticalHeader())) {
        c->LinhaMarcada = m_preenchida ? m_grade->currentRow() : -1;
        c->viewport()->update();
    }
    m_grade->viewport()->update();
}

// --- rows ---

int TGridTabela::NumeroLinhas() const
{
    // During a batch this is the count the queue will leave: 3 rows and 2 queued additions give 5,
    // so a caller can already set the object of row 5.
    if (m_lote)
        return m_linhasFila;
    return m_preenchida ? m_grade->rowCount() : 0;
}

void TGridTabela::AdicionaLinha(const QStringList& valores)
{
    if (m_lote) {
        m_fila.push_back({TOperacao::Adiciona, valores, 0, {}});
        ++m_linhasFila;
        return;
    }
    AplicaAdiciona(valores);
}

void TGridTabela::AplicaAdiciona(const QStringList& valores)
{
    int linha = 0;
    // The blank row of an empty table is filled instead of adding a second one.
    if (m_preenchida) {
        linha = m_grade->rowCount();
        m_grade->insertRow(linha);
        m_objetos.insert(m_objetos.begin() + linha, QVariant());
    } else {
        LimpaLinhaGrade(0);
    }
    m_preenchida = true;
    // Surplus values are dropped, and columns without a value get no item, which Celula reads as
    // empty text.
    for (int i = 0; i < valores.size() && i < NumeroColunas(); ++i)
        m_grade->setItem(linha, i, new QTableWidgetItem(valores[i]));
    // The new row may break the sorted order, so the next title click must sort afresh instead of
    // reversing.
    EsqueceOrdem();
    AtualizaIndicador();
}

void TGridTabela::LimpaLinhaGrade(int linha)
{
    for (int c = 0; c < m_grade->columnCount(); ++c)
        delete m_grade->takeItem(linha, c);
    m_objetos[size_t(linha)] = QVariant();
}

void TGridTabela::RemoveLinha(int n)
{
    if (m_lote) {
        // The same range test as in AplicaRemove, made against the expected count, keeps
        // m_linhasFila equal to what the replay will produce.
        if (n >= 1 && n <= m_linhasFila) {
            m_fila.push_back({TOperacao::Remove, {}, n, {}});
            --m_linhasFila;
        }
        return;
    }
    AplicaRemove(n);
}

void TGridTabela::AplicaRemove(int n)
{
    if (n < 1 || n > NumeroLinhas())
        return;
    if (m_grade->rowCount() == 1) {
        LimpaLinhaGrade(0);
        m_preenchida = false;
    } else {
        m_grade->removeRow(n - 1);
        m_objetos.erase(m_objetos.begin() + (n - 1));
    }
    EsqueceOrdem();
    AtualizaIndicador();
}

void TGridTabela::RemoveLinhaAtual()
{
    RemoveLinha(LinhaAtual());
}

void TGridTabela::Limpa()
{
    if (m_lote) {
        m_fila.push_back({TOperacao::Limpa, {}, 0, {}});
        m_linhasFila = 0;
        return;
    }
    AplicaLimpa();
}

void TGridTabela::AplicaLimpa()
{
    // Shrinking to one row leaves the items of row 0 in place, so LimpaLinhaGrade has to delete
    // them. It also writes m_objetos[0], which must exist by then.
    m_grade->setRowCount(1);
    m_objetos.assign(1, QVariant());
    LimpaLinhaGrade(0);
    m_preenchida = false;
    AtualizaIndicador();
}

QVariant TGridTabela::ObjetoLinha(int n) const
{
    if (!m_preenchida || n < 1 || n > m_grade->rowCount())
        return QVariant();
    return m_objetos[size_t(n - 1)];
}

void TGridTabela::DefineObjetoLinha(int n, const QVariant& objeto)
{
    if (m_lote) {
        m_fila.push_back({TOperacao::DefineObjeto, {}, n, objeto});
        return;
    }
    AplicaDefineObjeto(n, objeto);
}

void TGridTabela::AplicaDefineObjeto(int n, const QVariant& objeto)
{
    // A blank row carries nothing.
    if (m_preenchida && n >= 1 && n <= m_grade->rowCount())
        m_objetos[size_t(n - 1)] = objeto;
}

QString TGridTabela::Celula(int id, int n) const
{
    const QTableWidgetItem* i = m_grade->item(n - 1, id - 1);
    return i ? i->text() : QString();
}

void TGridTabela::DefineCelula(int id, int n, const QString& texto)
{
    if (n < 1 || n > m_grade->rowCount() || id < 1 || id > NumeroColunas())
        return;
    // Changing the existing item keeps whatever else it carries, such as a text colour.
    if (QTableWidgetItem* i = m_grade->item(n - 1, id - 1))
        i->setText(texto);
    else
        m_grade->setItem(n - 1, id - 1, new QTableWidgetItem(texto));
}

QString TGridTabela::CelulaAtual(int id) const
{
    return Celula(id, m_grade->currentRow() + 1);
}

int TGridTabela::LinhaAtual() const
{
    return m_preenchida ? m_grade->currentRow() + 1 : 0;
}

// --- editing ---

void TGridTabela::HabilitaEdicao()
{
    if (m_edicao)
        return;
    m_edicao = true;
    m_grade->setSelectionBehavior(QAbstractItemView::SelectItems);
    // These triggers apply to the whole grid; the delegate's createEditor then refuses columns
    // that PodeEditar rejects.
    m_grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
}

bool TGridTabela::PodeEditar(int id) const
{
    const int tipo = TipoColuna(id);
    return m_edicao && (tipo == tcTexto || tipo == tcNumero);
}

void TGridTabela::AlternaCheck(int linha, int coluna)
{
    const QString texto = Celula(coluna + 1, linha + 1);
    if (texto == CheckMarcado)
        DefineCelula(coluna + 1, linha + 1, CheckLimpo);
    else if (texto == CheckLimpo)
        DefineCelula(coluna + 1, linha + 1, CheckMarcado);
}

bool TGridTabela::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event type is checked before the grid is touched: the grid's own destructor still sends events
    // through this filter, when it is no longer a table.
    if (evento->type() == QEvent::KeyPress && m_edicao && m_preenchida && objeto == m_gradeFiltrada) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const int coluna = m_grade->currentColumn();
        // Returning true below keeps the key from the grid, so on a check-box cell it only toggles
        // the box.
        if ((tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && coluna >= 0
            && m_grade->currentRow() >= 0 && TipoColuna(coluna + 1) == tcCheckBox) {
            AlternaCheck(m_grade->currentRow(), coluna);
            return true;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

// --- sorting ---

int TGridTabela::ComparaCelulas(const QString& a, const QString& b, bool numerica)
{
    if (numerica) {
        // Differences that round to zero (halves to even) count as equal.
        const long double d = LeNumeroCelula(a) - LeNumeroCelula(b);
        if (Arredonda64(d) == 0)
            return 0;
        return d < 0 ? -1 : 1;
    }
    int ia = 0, ib = 0;
    // Two whole numbers compare by value, so 9 comes before 10. If either text is not one, both
    // compare as text.
    if (TryStrToInt(a, ia) && TryStrToInt(b, ib))
        return ia < ib ? -1 : (ia > ib ? 1 : 0); // compared, not subtracted: no overflow
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int TGridTabela::ComparaLinhas(int linhaA, int linhaB) const
{
    // The most recently chosen column comes first and the older ones break its ties.
    for (const int id : m_chaves) {
        const int r = ComparaCelulas(Celula(id, linhaA), Celula(id, linhaB), ColunaNumerica(id));
        if (r != 0)
            return r;
    }
    return 0;
}

void TGridTabela::Ordena(int id)
{
    OrdenaPorColuna(id, true);
}

// The chosen id moves to the front of the keys. With keys 2, 1 a click on column 1 gives 1, 2 and
// sorts; another click finds it in front and reverses the rows, unless mantem asks for a plain
// sort again.
void TGridTabela::OrdenaPorColuna(int id, bool mantem)
{
    const qsizetype onde = m_chaves.indexOf(id);
    const bool repetida = onde == 0;
    if (onde > 0)
        m_chaves.move(onde, 0);
    else if (onde < 0)
        m_chaves.prepend(id);
    if (repetida && !mantem)
        InverteOrdem();
    else
        OrdenaLinhas();
}

void TGridTabela::Reordena(const std::vector<int>& origens)
{
    // Destination row l receives the cells and the object of row origens[l] (grid rows).
    struct TLinha {
        std::vector<QTableWidgetItem*> celulas;
        QVariant objeto;
    };
    const int colunas = m_grade->columnCount();
    std::vector<TLinha> linhas(origens.size());
    // Everything is taken out before anything is put back, because setItem deletes the item it
    // replaces. Each row number must occur exactly once in origens, or an item would be lost or
    // placed twice.
    for (size_t l = 0; l < origens.size(); ++l) {
        for (int c = 0; c < colunas; ++c)
            linhas[l].celulas.push_back(m_grade->takeItem(int(l), c));
        linhas[l].objeto = m_objetos[l];
    }
    for (size_t l = 0; l < origens.size(); ++l) {
        TLinha& origem = linhas[size_t(origens[l])];
        for (int c = 0; c < colunas; ++c)
            m_grade->setItem(int(l), c, origem.celulas[size_t(c)]);
        m_objetos[l] = origem.objeto;
    }
    m_grade->viewport()->update();
}

void TGridTabela::InverteOrdem()
{
    std::vector<int> origens(static_cast<size_t>(NumeroLinhas()));
    // Filled from the back, three rows give 2, 1, 0. Rows with equal keys change places too.
    std::iota(origens.rbegin(), origens.rend(), 0);
    Reordena(origens);
}

void TGridTabela::OrdenaLinhas()
{
    const int n = NumeroLinhas();
    if (n < 2)
        return;
    std::vector<int> ordem(static_cast<size_t>(n));
    // ComparaLinhas expects data rows counted from 1, while Reordena takes grid rows from 0, hence
    // the decrement after sorting.
    std::iota(ordem.begin(), ordem.end(), 1);
    std::stable_sort(ordem.begin(), ordem.end(), [this](int a, int b) { return ComparaLinhas(a, b) < 0; });
    for (int& o : ordem)
        --o;
    Reordena(ordem);
}

// --- batches ---

void TGridTabela::IniciaAtualizacao()
{
    m_fila.clear();
    // Read before m_lote is set, since afterwards NumeroLinhas would return this very field.
    m_linhasFila = NumeroLinhas();
    m_lote = true;
    m_grade->setUpdatesEnabled(false);
}

void TGridTabela::FinalizaAtualizacao()
{
    if (!m_lote)
        return;
    // Cleared before the replay, because AplicaRemove checks its row against NumeroLinhas, which
    // must now give the real count.
    m_lote = false;
    const std::vector<TOperacao> fila = std::move(m_fila);
    m_fila.clear();
    // Row numbers refer to the table as the earlier operations left it: removing row 2 twice takes
    // out the former rows 2 and 3.
    for (const TOperacao& op : fila) {
        switch (op.tipo) {
        case TOperacao::Adiciona: AplicaAdiciona(op.valores); break;
        case TOperacao::Remove: AplicaRemove(op.linha); break;
        case TOperacao::Limpa: AplicaLimpa(); break;
        case TOperacao::DefineObjeto: AplicaDefineObjeto(op.linha, op.objeto); break;
        }
    }
    m_grade->setUpdatesEnabled(true);
    AtualizaIndicador();
}
