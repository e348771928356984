#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <functional>
#include <vector>

class QGroupBox;
class TBotaoGiro;
class TCurva;
class TElementoPoligono;
class TLabeledCurrencyEdit;
class TVertice;

// The dialogs that type the percent coordinates of a custom drawing's vertices: one vertex, the two
// vertices of an element, or a curve's four. Every change goes into the vertex at once and is reported
// through OnAltera, so the picture follows; Cancel (or closing) puts back the coordinates the dialog was
// given.
class TfrmPropriedadesVertice : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmPropriedadesVertice(QWidget* dono = nullptr);
    ~TfrmPropriedadesVertice() override;

    void SetVertice(TVertice& vertice);
    std::function<void(TVertice&)> OnAltera;

    void done(int resultado) override;

    QGroupBox* gbVertice = nullptr;
    TLabeledCurrencyEdit* edInicio = nullptr;
    TLabeledCurrencyEdit* edFim = nullptr;
    TBotaoGiro* udInicio = nullptr;
    TBotaoGiro* udFim = nullptr;

protected:
    // One group box: X and Y of one vertex, and the coordinates Cancel restores.
    struct TGrupo {
        QGroupBox* caixa = nullptr;
        TLabeledCurrencyEdit* edX = nullptr;
        TLabeledCurrencyEdit* edY = nullptr;
        TBotaoGiro* udX = nullptr;
        TBotaoGiro* udY = nullptr;
        TVertice* vertice = nullptr;
        long double xAntigo = 0;
        long double yAntigo = 0;
    };
    TGrupo& CriaGrupo(const char* nome, const QString& titulo, int x, int y, const char* nomeX, const char* nomeY,
        const char* nomeUdX, const char* nomeUdY);
    void PreencheGrupo(size_t indice, TVertice* vertice);
    // The content area of the given client size.
    void DefineTamanhoConteudo(int largura, int altura);
    // The width of a vertex group: two edits that show the widest value whole ("-9999,0000"), each
    // with its up-down; and the content width of `colunas` groups side by side.
    int LarguraGrupo() const;
    int LarguraColunas(int colunas) const;
    void keyPressEvent(QKeyEvent* evento) override;

    std::vector<TGrupo> m_grupos;

private:
    void Aplica(TGrupo& grupo, bool eixoX);
    void Passo(TGrupo& grupo, bool eixoX, int passo);
};

class TfrmPropriedadesPoligono : public TfrmPropriedadesVertice {
    Q_OBJECT
public:
    explicit TfrmPropriedadesPoligono(QWidget* dono = nullptr);
    void SetElemento(TElementoPoligono& elemento);

    QGroupBox* gbVertice2 = nullptr;
    TLabeledCurrencyEdit* edInicio2 = nullptr;
    TLabeledCurrencyEdit* edFim2 = nullptr;
};

class TfrmPropriedadesCurva : public TfrmPropriedadesPoligono {
    Q_OBJECT
public:
    explicit TfrmPropriedadesCurva(QWidget* dono = nullptr);
    void SetCurva(TCurva& curva);

    QGroupBox* gbControle1 = nullptr;
    QGroupBox* gbControle2 = nullptr;
    TLabeledCurrencyEdit* edControle1X = nullptr;
    TLabeledCurrencyEdit* edControle1Y = nullptr;
    TLabeledCurrencyEdit* edControle2X = nullptr;
    TLabeledCurrencyEdit* edControle2Y = nullptr;
};
