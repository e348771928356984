#pragma once
#include "IEscolhaFormato.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <QStringList>

class TListImageBox;

// The shape picker: the outline shapes that new balloons (or the frames that new panels) may take, as
// a grid of pictures. One window is made at start-up and reused for every choice.
class TfrmSelecionaPoligono : public TVinhetariumFormDialogoConfirmacao, public IEscolhaFormato {
    Q_OBJECT
public:
    explicit TfrmSelecionaPoligono(QWidget* dono = nullptr);

    // Fills the list for panels or balloons with `atual` selected, runs the window modally and reads the
    // choice into FValor; true when confirmed with OK.
    bool Seleciona(bool quadrinho, int atual);
    // The steps around the modal run, apart so they can be driven without one.
    void Prepara(bool quadrinho, int atual);
    // FValor := the selected entry's shape; with no entry selected the shape it started on is kept.
    void LeValor();

    bool EscolheFormato(bool quadrinho, int& valor) override;

    TListImageBox* lstFormatoBalao = nullptr;
    bool FQuadrinho = false;
    QStringList FValores;
    int FValor = 0;
};
