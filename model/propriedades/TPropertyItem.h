#pragma once
#include "platform/Canvas.h"
#include "platform/Cores.h"
#include <QString>
#include <QStringList>
#include <functional>

class TObjetoBase;

// One editable setting of an object, shown and edited by the property inspector without knowing the
// object's class. Items are made by their owner's `CriaPropriedade`, which lists and owns them (see
// TObjetoBase). The caption is also the key by which items are found.
//
// Change protocol: each kind has `Altera(novoValor)`, the one step every editor (the inspector, the
// item's own button) runs for an edit: when the item's OnAltera is assigned it gets the new value and
// the owner's setter stores it (normally calling the item's SetXxx); otherwise the value goes into the
// item through its setter. Then the owner's OnAlteraPropriedade fires with the item.
class TPropertyItem {
public:
    // dono may be null for an item that nobody lists. The item is not listed by this constructor: use
    // the owner's CriaPropriedade.
    TPropertyItem(TObjetoBase* dono, const QString& titulo);
    virtual ~TPropertyItem();
    TPropertyItem(const TPropertyItem&) = delete;
    TPropertyItem& operator=(const TPropertyItem&) = delete;

    // Never changes, also not when another object imports the item.
    TObjetoBase* GetDono() const { return m_dono; }
    const QString& GetTitulo() const { return m_titulo; }
    void SetTitulo(const QString& titulo) { m_titulo = titulo; }
    bool GetVisivel() const { return m_visivel; }
    void SetVisivel(bool visivel) { m_visivel = visivel; }

    // The value as display text.
    virtual QString GetTexto() const = 0;

protected:
    // Last step of the change protocol: the owner's OnAlteraPropriedade.
    void NotificaDono();

private:
    TObjetoBase* m_dono;
    QString m_titulo;
    bool m_visivel = true;
};

class TPropertyString : public TPropertyItem {
public:
    using TPropertyItem::TPropertyItem;
    QString GetTexto() const override { return m_valor; }
    const QString& GetValor() const { return m_valor; }
    void SetValor(const QString& valor) { m_valor = valor; }
    void Altera(const QString& novo);

    std::function<void(const QString&)> OnAltera;

private:
    QString m_valor;
};

// Shows "Sim" or "Não".
class TPropertyBoolean : public TPropertyItem {
public:
    using TPropertyItem::TPropertyItem;
    QString GetTexto() const override;
    bool GetValor() const { return m_valor; }
    void SetValor(bool valor) { m_valor = valor; }
    void Altera(bool novo);

    std::function<void(bool)> OnAltera;

private:
    bool m_valor = false;
};

// Limitado, Minimo and Maximo are enforced by SetValor (bounds inclusive; a value outside them is
// ignored). PermiteNegativo is only advice for editors.
class TPropertyInteger : public TPropertyItem {
public:
    using TPropertyItem::TPropertyItem;
    QString GetTexto() const override { return QString::number(m_valor); }
    int32_t GetValor() const { return m_valor; }
    void SetValor(int32_t valor);
    void Altera(int32_t novo);

    int32_t Minimo = 0;
    int32_t Maximo = 0;
    bool Limitado = false;
    bool PermiteNegativo = true;
    std::function<void(int32_t)> OnAltera;

private:
    int32_t m_valor = 0;
};

// Displayed with the pattern "#####0." and CasasDecimais times "#" in the Portuguese format (decimal
// comma, trailing zeros dropped). Limits as TPropertyInteger.
class TPropertyReal : public TPropertyItem {
public:
    using TPropertyItem::TPropertyItem;
    QString GetTexto() const override;
    long double GetValor() const { return m_valor; }
    void SetValor(long double valor);
    void Altera(long double novo);

    long double Minimo = 0;
    long double Maximo = 0;
    bool Limitado = false;
    bool PermiteNegativo = true;
    int32_t CasasDecimais = 2;
    std::function<void(long double)> OnAltera;

private:
    long double m_valor = 0;
};

// A choice among texts, optionally each with a value. The editors change the index (Altera takes the
// new index); SetValor chooses by value.
class TPropertyList : public TPropertyItem {
public:
    using TPropertyItem::TPropertyItem;
    QString GetTexto() const override;

    void AdicionaItem(const QString& texto) { m_textos.append(texto); }
    void AdicionaItemValor(const QString& texto, const QString& valor);
    void AdicionaItens(const QStringList& textos) { m_textos.append(textos); }
    // Deletes the first entry whose value is `valor` from both lists. The chosen index keeps pointing at
    // the same entry (-1 when that entry is the one removed).
    void RemoveItemValor(const QString& valor);

    int32_t GetItemIndex() const { return m_itemIndex; }
    // Ignored for i < -1 or i >= the number of texts; Valor is not changed.
    void SetItemIndex(int32_t i);
    // The value last chosen through SetValor.
    const QString& GetValorEscolhido() const { return m_valor; }
    // Chooses the first entry of Valores equal to v; nothing when v is the current Valor or absent.
    void SetValor(const QString& v);
    // The index as text when there are texts but no values, else the value at the index ("" for -1).
    QString GetValor() const;
    void Altera(int32_t novoIndice);

    const QStringList& GetTextos() const { return m_textos; }
    QStringList& GetTextos() { return m_textos; }
    const QStringList& GetValores() const { return m_valores; }
    QStringList& GetValores() { return m_valores; }

    std::function<void(int32_t)> OnAltera;

private:
    QString m_valor;
    int32_t m_itemIndex = -1;
    QStringList m_textos;
    QStringList m_valores;
};

// A button whose press the owner handles (OnClique), showing a text.
class TPropertyButton : public TPropertyItem {
public:
    using TPropertyItem::TPropertyItem;
    QString GetTexto() const override { return m_texto; }
    const QString& GetTextoBotao() const { return m_texto; }
    void SetTexto(const QString& texto) { m_texto = texto; }
    void SetOnClique(std::function<void(TPropertyItem*)> handler) { OnClique = std::move(handler); }
    // What the inspector calls when the button is pressed: OnClique with the item, when assigned.
    void Clica();
    void Altera(const QString& novo);

    std::function<void(TPropertyItem*)> OnClique;
    std::function<void(const QString&)> OnAltera;
    // Why a typed text cannot be taken (empty when it can); Altera then changes nothing. The inspector asks
    // first and shows the reason.
    std::function<QString(const QString&)> MotivoRecusa;

private:
    QString m_texto;
};

// A colour, shown by its Portuguese name. Its button runs the shared colour dialog (the EscolheCor hook);
// acceptance is one run of the change protocol, cancel does nothing.
class TPropertyColor : public TPropertyButton {
public:
    TPropertyColor(TObjetoBase* dono, const QString& titulo);
    QString GetTexto() const override;
    TColor GetCor() const { return m_cor; }
    void SetCor(TColor cor) { m_cor = cor; }
    void Altera(TColor novo);

    std::function<void(TColor)> OnAltera;

private:
    void EscolheNoDialogo();
    TColor m_cor = 0;
};

// A font, shown by its face name. Its button runs a font dialog (the EscolheFonte hook) like the colour.
class TPropertyFonte : public TPropertyButton {
public:
    TPropertyFonte(TObjetoBase* dono, const QString& titulo);
    QString GetTexto() const override { return m_fonte.Name; }
    TFont& GetFonte() { return m_fonte; }
    const TFont& GetFonte() const { return m_fonte; }
    void SetFonte(const TFont& fonte) { m_fonte = fonte; }
    void Altera(const TFont& novo);

    std::function<void(const TFont&)> OnAltera;

private:
    void EscolheNoDialogo();
    TFont m_fonte;
};

// Lines of text, shown as "" (none), the line (one) or the first line and "..." (more). Its button runs
// the multi-line editor (the EditaMemo hook) like the colour.
class TPropertyMemo : public TPropertyButton {
public:
    TPropertyMemo(TObjetoBase* dono, const QString& titulo);
    QString GetTexto() const override;
    QStringList& GetLinhas() { return m_linhas; }
    const QStringList& GetLinhas() const { return m_linhas; }
    void Altera(const QStringList& novas);

    std::function<void(const QStringList&)> OnAltera;

private:
    void EditaNoDialogo();
    QStringList m_linhas;
};
