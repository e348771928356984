/*
 * Shows how far a long job has come while the job itself runs in the caller's code on the same
 * thread. The caller shows the window with Mostra, calls Incrementa after each step and reads
 * Cancelado; those calls run the pending events, which is how the window repaints and Cancel gets
 * its click. Cancel, Escape and the desktop's close only raise the flag, so the caller decides
 * when to stop and close. Hiding the footer or the partial gauge also shrinks the window.
 */
#include "TfrmProgresso.h"
#include "TTermometro.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "kit/janelas/TextosJanelas.h"
#include "platform/Cores.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Serves both as the fixed height of each gauge's row and as what AjustaAltura takes off when the
// partial gauge is hidden, so the two stay in step.
constexpr int AlturaTermometro = 41;
constexpr int AlturaRodape = 48;
} // namespace

TfrmProgresso::TfrmProgresso(QWidget* dono, int maximo, const QString& titulo, bool mostraCancela, bool mostraMensagem,
    bool mostraParcial, int maximoTotal)
    : TVinhetariumFormDialogo(dono)
{
    setObjectName(QStringLiteral("frmProgresso"));
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(7);
    lbMensagem = new QLabel(pnPrincipal);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setFixedHeight(13 + 4);
    layout->addWidget(lbMensagem);
    auto* pnProgressoTotal = new TPainelMoldura(pnPrincipal);
    pnProgressoTotal->setObjectName(QStringLiteral("pnProgressoTotal"));
    pnProgressoTotal->SetCor(Qt::white);
    pnProgressoTotal->SetBordaSimples(true);
    pnProgressoTotal->SetBordaInterna(1);
    pnProgressoTotal->setFixedHeight(AlturaTermometro);
    auto* total = new QVBoxLayout(pnProgressoTotal);
    total->setContentsMargins(0, 0, 0, 0);
    TermometroTotal = new TTermometro(pnProgressoTotal);
    TermometroTotal->setObjectName(QStringLiteral("TermometroTotal"));
    // The panel around this gauge has its own border, so the gauge draws none.
    TermometroTotal->BorderStyle = false;
    TermometroTotal->BackColor = ParaQColor(0x09CEFF);
    TermometroTotal->ForeColor = ParaQColor(0x091BFF);
    total->addWidget(TermometroTotal);
    layout->addWidget(pnProgressoTotal);
    TermometroParcial = new TTermometro(pnPrincipal);
    TermometroParcial->setObjectName(QStringLiteral("TermometroParcial"));
    TermometroParcial->BackColor = Qt::yellow;
    TermometroParcial->ForeColor = Qt::red;
    TermometroParcial->setFixedHeight(AlturaTermometro);
    layout->addWidget(TermometroParcial);
    layout->addStretch(1);
    btCancela = CriaBotaoRodape(pnRodape, "btCancela", Textos::BotaoCancela, BibliotecaImagens().ImagemCancela());
    LayoutRodape()->addWidget(btCancela);
    connect(btCancela, &QPushButton::clicked, this, &TfrmProgresso::btCancelaClick);

    resize(438 + 2 * BorderWidth(), 261 + 2 * BorderWidth());
    // Must be taken before the setters below, which may call AjustaAltura, and that subtracts from
    // this height.
    m_alturaCheia = height();
    SetRodapeVisivel(mostraCancela);
    SetMensagemVisivel(mostraMensagem);
    SetParcialVisivel(mostraParcial);
    setWindowTitle(titulo.isEmpty() ? Textos::TituloProgresso : titulo);
    TermometroParcial->SetMaxValue(maximo);
    TermometroParcial->SetProgress(0);
    TermometroTotal->SetProgress(0);
    // With no partial gauge the steps count on the total one, so it gets maximo and maximoTotal
    // goes unused.
    TermometroTotal->SetMaxValue(mostraParcial ? maximoTotal : maximo);
    // The caller's window (or the whole application) takes no input while the work runs.
    setWindowModality(dono ? Qt::WindowModal : Qt::ApplicationModal);
}

void TfrmProgresso::FormCreate()
{
    TVinhetariumFormDialogo::FormCreate();
    // No title buttons: the work ends the window, and Cancel is the only way to stop it.
    DefineIconesBorda(0);
}

void TfrmProgresso::Mostra(bool noTopo)
{
    Inicializa();
    TermometroTotal->SetProgress(0);
    TermometroParcial->SetProgress(0);
    // Changing a window flag makes Qt hide the window, so this has to come before show().
    setWindowFlag(Qt::WindowStaysOnTopHint, noTopo);
    show();
    raise();
    activateWindow();
    // Gives the window a chance to paint before the caller starts its work.
    ProcessaEventos();
}

void TfrmProgresso::Incrementa(int n)
{
    // While the partial gauge shows, the total one is not moved here; the caller advances it
    // through TermometroTotal.
    if (ParcialVisivel())
        TermometroParcial->AddProgress(n);
    else
        TermometroTotal->AddProgress(n);
    // Handlers run inside this call, so Cancelado may have changed by the time Incrementa returns.
    ProcessaEventos();
}

void TfrmProgresso::Completa()
{
    TermometroTotal->SetProgress(TermometroTotal->MaxValue());
    TermometroParcial->SetProgress(TermometroParcial->MaxValue());
    ProcessaEventos();
}

void TfrmProgresso::ProcessaEventos()
{
    // User input is let through on purpose, so Cancel can be clicked; the window's modality keeps it
    // from reaching any other window of the work's caller.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TfrmProgresso::AtualizaMensagem(const QString& texto)
{
    // No events are run here; the new text is painted when events are next processed, as in the
    // following Incrementa.
    lbMensagem->setText(texto);
}

void TfrmProgresso::reject()
{
    // The base reject is not called, as it would end the dialog while the work goes on. With the
    // footer hidden, Escape does nothing.
    if (RodapeVisivel())
        btCancelaClick();
}

void TfrmProgresso::closeEvent(QCloseEvent* evento)
{
    if (evento->spontaneous()) {
        reject();
        evento->ignore();
        return;
    }
    // Accepted directly instead of passed to QDialog, whose close handling calls reject(); here
    // that would raise the flag and leave the window open.
    evento->accept();
}

void TfrmProgresso::btCancelaClick()
{
    Cancelado = true;
}

bool TfrmProgresso::RodapeVisivel() const
{
    // isHidden tells whether the part itself was hidden, so the answer also holds before the
    // window is shown, when isVisible would be false.
    return !pnRodape->isHidden();
}

void TfrmProgresso::SetRodapeVisivel(bool visivel)
{
    if (visivel == RodapeVisivel())
        return;
    pnRodape->setVisible(visivel);
    AjustaAltura();
}

bool TfrmProgresso::MensagemVisivel() const
{
    return !lbMensagem->isHidden();
}

void TfrmProgresso::SetMensagemVisivel(bool visivel)
{
    // The height stays the same; the stretch at the bottom of the layout takes up the freed row.
    lbMensagem->setVisible(visivel);
}

bool TfrmProgresso::ParcialVisivel() const
{
    return !TermometroParcial->isHidden();
}

void TfrmProgresso::SetParcialVisivel(bool visivel)
{
    if (visivel == ParcialVisivel())
        return;
    TermometroParcial->setVisible(visivel);
    AjustaAltura();
}

void TfrmProgresso::AjustaAltura()
{
    // Starting from the full height each time keeps repeated calls from adding up. With both parts
    // hidden the window loses 48 + 41 = 89.
    int altura = m_alturaCheia;
    if (!RodapeVisivel())
        altura -= AlturaRodape;
    if (!ParcialVisivel())
        altura -= AlturaTermometro;
    resize(width(), altura);
}
