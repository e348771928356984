/*
 * Gives a dialog its two footer buttons, Ok and Cancela, on top of the footer that the base
 * constructor must already have built. Each click ends the dialog through done(), so exec()
 * returns mrOk or mrCancel.
 */
#include "TVinhetariumFormDialogoConfirmacao.h"
#include "TPainelMoldura.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include <QHBoxLayout>
#include <QPushButton>

QPushButton* CriaBotaoRodape(QWidget* pai, const char* nome, const QString& legenda, std::unique_ptr<TBitmap> glifo)
{
    auto* botao = new QPushButton(legenda, pai);
    botao->setObjectName(QLatin1String(nome));
    // A null glyph is allowed and gives a button with text only. Otherwise the icon size follows
    // the bitmap, so it is drawn unscaled.
    if (glifo) {
        botao->setIcon(IconeGlifo(*glifo));
        botao->setIconSize(QSize(glifo->Width(), glifo->Height()));
    }
    botao->setMinimumSize(75, 25);
    return botao;
}

TVinhetariumFormDialogoConfirmacao::TVinhetariumFormDialogoConfirmacao(QWidget* dono)
    : TVinhetariumFormDialogo(dono)
{
    btOk = CriaBotaoRodape(pnRodape, "btOk", Textos::BotaoOk, BibliotecaImagens().ImagemOk());
    btOk->setDefault(true);
    btCancela = CriaBotaoRodape(pnRodape, "btCancela", Textos::BotaoCancela, BibliotecaImagens().ImagemCancela());
    LayoutRodape()->addWidget(btOk);
    LayoutRodape()->addWidget(btCancela);
    setTabOrder(btOk, btCancela);
    // Calls done() directly, so a derived dialog that must check its fields first has to step in
    // there.
    connect(btOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btCancela, &QPushButton::clicked, this, [this] { done(mrCancel); });
}
