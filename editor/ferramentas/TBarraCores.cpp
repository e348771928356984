/*
 * Fills the colour bar and keeps its swatches and pressed width button in step with three stored
 * values. The setters work before the buttons exist: the value is then only stored, and CriaBotoes
 * draws from it later.
 */
#include "TBarraCores.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Textos.h"
#include <QToolButton>

TBarraCores::TBarraCores(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmBarraCores", Textos::TituloBarraCores, 3);
}

void TBarraCores::CriaBotoes()
{
    const TBibliotecaImagens& b = BibliotecaImagens();
    btCorBorda = BotaoAcao(b.ImagemCor(m_corBorda), Textos::DicaCorBorda, TAcao::acCorBorda);
    btCorPreenchimento = BotaoAcao(b.ImagemCor(m_corPreenchimento), Textos::DicaCorPreenchimento, TAcao::acCorPreenchimento);
    AdicionaSeparador();
    for (int i = 0; i < 5; ++i) {
        // The last argument allows all five to be up at once, which a width of 0 needs.
        btEspessura[i] = BotaoAcao(b.ImagemEspessura(i + 1), Textos::DicaEspessuraBorda, TAcao::acEspessuraBorda, 1, true);
        btEspessura[i]->setObjectName(QStringLiteral("btEspessura%1").arg(i + 1));
    }
    SetEspessuraBorda(m_espessura);
}

void TBarraCores::SetCorBorda(TColor cor)
{
    if (cor == m_corBorda)
        return;
    m_corBorda = cor;
    if (btCorBorda)
        btCorBorda->setIcon(IconeGlifo(BibliotecaImagens().ImagemCor(cor)));
}

void TBarraCores::SetCorPreenchimento(TColor cor)
{
    if (cor == m_corPreenchimento)
        return;
    m_corPreenchimento = cor;
    if (btCorPreenchimento)
        btCorPreenchimento->setIcon(IconeGlifo(BibliotecaImagens().ImagemCor(cor)));
}

int TBarraCores::GetEspessuraBorda() const
{
    // The buttons are asked before m_espessura because a click does not write that field here:
    // after SetEspessuraBorda(2) and a click that presses the third button, the answer is 3.
    for (int i = 0; i < 5; ++i)
        if (btEspessura[i] && btEspessura[i]->isChecked())
            return i + 1;
    return m_espessura;
}

void TBarraCores::SetEspessuraBorda(int espessura)
{
    m_espessura = espessura;
    if (espessura < 0)
        return;
    for (int i = 0; i < 5; ++i)
        if (btEspessura[i])
            btEspessura[i]->setChecked(i + 1 == espessura);
}
