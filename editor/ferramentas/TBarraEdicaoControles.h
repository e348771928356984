#pragma once
#include "TBarraFerramentaEditor.h"
#include "editor/superficie/TiposSuperficie.h"

class IEscolhaFormato;

// The component palette: the cursor, the four tools that put a component on the page, and applying a
// layout. It keeps the shapes new balloons and panels get (chosen with the right button on their tool
// buttons) and whether a component was inserted by a double click.
class TBarraEdicaoControles : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TBarraEdicaoControles(TFonteAcoes acoes, QWidget* dono);

    void DefineEscolhaFormato(IEscolhaFormato* escolha) { m_escolha = escolha; }

    void PressionaCursor();
    void PressionaBalao();
    void PressionaQuadrinho();
    void PressionaTexto();
    void PressionaImagem();
    void Pressiona(TFerramentaSelecionada ferramenta);

    int FFormatoBalao = 1;
    int FFormatoQuadrinho = 0;
    bool FInseridoDuploClique = false;

    QToolButton* btCursor = nullptr;
    QToolButton* btQuadrinho = nullptr;
    QToolButton* btBalao = nullptr;
    QToolButton* btTexto = nullptr;
    QToolButton* btImagem = nullptr;

    // The button pictures of the current shapes.
    static std::unique_ptr<TBitmap> ImagemBotaoBalao(int formato);
    static std::unique_ptr<TBitmap> ImagemBotaoQuadrinho(int formato);

    // The right button on the balloon or panel button: the picker, and on OK the new shape is taken and
    // the tool selected.
    void SelecionaFormato(bool quadrinho);
    void InsereComDuploClique();

protected:
    void CriaBotoes() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static void Marca(QToolButton* botao);
    IEscolhaFormato* m_escolha = nullptr;
};
