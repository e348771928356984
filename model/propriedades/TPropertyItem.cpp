/*
 * Carries out edits on property items and turns their values into display text. An edit enters
 * through an Altera, which hands the new value to the assigned OnAltera or, without one, stores it
 * in the item, and then tells the owner through NotificaDono. The colour, font and memo kinds
 * start that path from a dialog hook that works on a copy of the value. Setters called directly
 * store without notifying, so a handler can call them from inside an edit without causing a second
 * notification.
 */
#include "model/propriedades/TPropertyItem.h"
#include "model/comum/Dialogos.h"
#include "model/propriedades/TObjetoBase.h"
#include "model/comum/Textos.h"
#include "model/comum/CoresChave.h"
#include "platform/Numeros.h"

TPropertyItem::TPropertyItem(TObjetoBase* dono, const QString& titulo)
    : m_dono(dono)
    , m_titulo(titulo)
{
}

TPropertyItem::~TPropertyItem() = default;

void TPropertyItem::NotificaDono()
{
    // Both tests are needed: an item may have no owner, and calling an unassigned std::function
    // throws.
    if (m_dono && m_dono->OnAlteraPropriedade)
        m_dono->OnAlteraPropriedade(this);
}

// --- string and boolean ---

void TPropertyString::Altera(const QString& novo)
{
    // With a handler assigned the item stores nothing by itself, so the handler has to call
    // SetValor for the item to show the new text.
    if (OnAltera)
        OnAltera(novo);
    else
        SetValor(novo);
    NotificaDono();
}

QString TPropertyBoolean::GetTexto() const
{
    return m_valor ? Textos::BooleanoSim : Textos::BooleanoNao;
}

void TPropertyBoolean::Altera(bool novo)
{
    if (OnAltera)
        OnAltera(novo);
    else
        SetValor(novo);
    NotificaDono();
}

// --- numbers ---

void TPropertyInteger::SetValor(int32_t valor)
{
    // A value outside the bounds is dropped, not clamped: with Minimo 1 and Maximo 10, an 11
    // leaves the earlier value in place.
    if (Limitado && (valor < Minimo || valor > Maximo))
        return;
    m_valor = valor;
}

void TPropertyInteger::Altera(int32_t novo)
{
    if (OnAltera)
        OnAltera(novo);
    else
        SetValor(novo);
    NotificaDono();
}

QString TPropertyReal::GetTexto() const
{
    // "#####0." followed by one "#" a decimal: no grouping, at least one integer digit, trailing
    // zeros and a bare separator dropped.
    QString padrao = QStringLiteral("#####0");
    // Two decimals give "#####0.##", so 1.5 shows one decimal and 2 shows none; a count of zero or
    // less leaves the pattern without a point.
    if (CasasDecimais > 0)
        padrao += QLatin1Char('.') + QString(CasasDecimais, QLatin1Char('#'));
    return FormatFloat(padrao, m_valor);
}

void TPropertyReal::SetValor(long double valor)
{
    if (Limitado && (valor < Minimo || valor > Maximo))
        return;
    m_valor = valor;
}

void TPropertyReal::Altera(long double novo)
{
    if (OnAltera)
        OnAltera(novo);
    else
        SetValor(novo);
    NotificaDono();
}

// --- list ---

QString TPropertyList::GetTexto() const
{
    // Besides -1 for no choice, this covers texts shortened through the modifiable GetTextos,
    // which leaves the index alone.
    if (m_itemIndex < 0 || m_itemIndex >= m_textos.size())
        return QString();
    return m_textos.at(m_itemIndex);
}

void TPropertyList::AdicionaItemValor(const QString& texto, const QString& valor)
{
    // Text and value are paired by position, so both lists must be equally long beforehand: after
    // a lone AdicionaItem, this text would land at 1 and its value at 0.
    m_textos.append(texto);
    m_valores.append(valor);
}

void TPropertyList::RemoveItemValor(const QString& valor)
{
    const int i = int(m_valores.indexOf(valor));
    if (i < 0)
        return;
    m_valores.removeAt(i);
    // Callers can change either list on its own, so a value's position may lie past the end of the
    // texts.
    if (i < m_textos.size())
        m_textos.removeAt(i);
    // The chosen entry stays chosen; when it is the one removed nothing is chosen any more, so that the
    // index never points past the lists or at a different entry.
    if (m_itemIndex == i) {
        m_itemIndex = -1;
        // SetItemIndex moves the index without touching m_valor, so the remembered value may
        // belong to another entry and is cleared only when it is the one removed.
        if (m_valor == valor)
            m_valor.clear();
    } else if (m_itemIndex > i) {
        // With entry 3 chosen, removing entry 1 moves the choice to 2, which is the same entry.
        --m_itemIndex;
    }
    if (m_itemIndex >= m_textos.size())
        m_itemIndex = -1;
}

void TPropertyList::SetItemIndex(int32_t i)
{
    if (i < -1 || i >= m_textos.size())
        return;
    m_itemIndex = i;
}

void TPropertyList::SetValor(const QString& v)
{
    if (v == m_valor)
        return;
    const int i = int(m_valores.indexOf(v));
    if (i < 0)
        return;
    // Value and index change together, and only once the value was found, so an unknown one leaves
    // both as they were.
    m_valor = v;
    m_itemIndex = i;
}

QString TPropertyList::GetValor() const
{
    // In a list without values, index 2 gives "2" and no choice gives "-1".
    if (m_valores.isEmpty() && !m_textos.isEmpty())
        return QString::number(m_itemIndex);
    if (m_itemIndex < 0 || m_itemIndex >= m_valores.size())
        return QString();
    return m_valores.at(m_itemIndex);
}

void TPropertyList::Altera(int32_t novoIndice)
{
    if (OnAltera)
        OnAltera(novoIndice);
    else
        SetItemIndex(novoIndice);
    NotificaDono();
}

// --- buttons ---

void TPropertyButton::Clica()
{
    if (OnClique)
        OnClique(this);
}

void TPropertyButton::Altera(const QString& novo)
{
    // A refused text stops here, before OnAltera or the owner hears of it.
    if (MotivoRecusa && !MotivoRecusa(novo).isEmpty())
        return;
    if (OnAltera)
        OnAltera(novo);
    else
        SetTexto(novo);
    NotificaDono();
}

TPropertyColor::TPropertyColor(TObjetoBase* dono, const QString& titulo)
    : TPropertyButton(dono, titulo)
{
    // Capturing this is sound because items cannot be copied, so the handler lives in the very
    // item it points to. Assigning another OnClique replaces the dialog.
    OnClique = [this](TPropertyItem*) { EscolheNoDialogo(); };
}

QString TPropertyColor::GetTexto() const
{
    return DescricaoCor(m_cor);
}

void TPropertyColor::Altera(TColor novo)
{
    // This OnAltera takes a colour and hides the text one of TPropertyButton, so a handler must be
    // assigned through the colour type to be called here.
    if (OnAltera)
        OnAltera(novo);
    else
        SetCor(novo);
    NotificaDono();
}

void TPropertyColor::EscolheNoDialogo()
{
    auto& escolhe = GanchosDialogo().EscolheCor;
    // The dialog edits a copy, so m_cor changes only through Altera after acceptance.
    TColor cor = m_cor;
    if (escolhe && escolhe(cor))
        Altera(cor);
}

TPropertyFonte::TPropertyFonte(TObjetoBase* dono, const QString& titulo)
    : TPropertyButton(dono, titulo)
{
    OnClique = [this](TPropertyItem*) { EscolheNoDialogo(); };
}

void TPropertyFonte::Altera(const TFont& novo)
{
    if (OnAltera)
        OnAltera(novo);
    else
        SetFonte(novo);
    NotificaDono();
}

void TPropertyFonte::EscolheNoDialogo()
{
    auto& escolhe = GanchosDialogo().EscolheFonte;
    TFont fonte = m_fonte;
    if (escolhe && escolhe(fonte))
        Altera(fonte);
}

TPropertyMemo::TPropertyMemo(TObjetoBase* dono, const QString& titulo)
    : TPropertyButton(dono, titulo)
{
    OnClique = [this](TPropertyItem*) { EditaNoDialogo(); };
}

QString TPropertyMemo::GetTexto() const
{
    if (m_linhas.isEmpty())
        return QString();
    if (m_linhas.size() == 1)
        return m_linhas.first();
    return m_linhas.first() + Textos::ReticenciasMemo;
}

void TPropertyMemo::Altera(const QStringList& novas)
{
    if (OnAltera)
        OnAltera(novas);
    else
        m_linhas = novas;
    NotificaDono();
}

void TPropertyMemo::EditaNoDialogo()
{
    auto& edita = GanchosDialogo().EditaMemo;
    QStringList linhas = m_linhas;
    if (edita && edita(linhas))
        Altera(linhas);
}
