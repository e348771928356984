#include "TVinhetariumFormDialogo.h"
#include "DonoJanela.h"
#include "EscalaFonte.h"
#include "kit/aparencia/Aparencia.h"
#include "TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "platform/Cores.h"
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// What a desktop frame puts beside its title: the window icon and up to three buttons, with their gaps.
constexpr int MargemTituloDesktop = 112;
} // namespace

TVinhetariumFormDialogo::TVinhetariumFormDialogo(QWidget* dono)
    : TVinhetariumFormBase(dono)
{
    setWindowFlags(Qt::Dialog);
    SetFechaComEsc(true);
    SetRedimensionavel(false);
    pnRodape = new TPainelMoldura(AreaCliente());
    pnRodape->setObjectName(QStringLiteral("pnRodape"));
    pnRodape->SetCor(ParaQColor(clNavy));
    pnRodape->SetBordaSimples(true);
    pnRodape->SetBordaInterna(1);
    pnRodape->setFixedHeight(48);
    AreaCliente()->layout()->addWidget(pnRodape);
    m_rodape = new QHBoxLayout(pnRodape);
    m_rodape->setContentsMargins(9, 6, 9, 6);
    m_rodape->setSpacing(13);
    m_rodape->addStretch(1);
    DefineMargemPrincipal(10, 10, 10, 10);
    // A dialog opens over the window it was called from, not wherever the desktop puts a new window; a
    // dialog kept and shown again is placed again each time, so it never comes back where the desktop left
    // it when it was hidden.
    if (!dono)
        AbreSobreAJanelaDaFrente(*this);
    else
        AssociaDono(*this, dono);
}

void TVinhetariumFormDialogo::FormCreate()
{
    TVinhetariumFormBase::FormCreate();
    DefineIconesBorda(biSystemMenu | biMinimize);
}

void TVinhetariumFormDialogo::AplicaEstilo()
{
    const bool tituloAntes = TituloVisivel();
    TVinhetariumFormBase::AplicaEstilo();
    PintaMoldura(pnRodape);
    // A dialog's designed height holds its own title bar; in the desktop's look the desktop's caption
    // stands outside the window, so the window loses the bar's height instead of leaving it empty below
    // its controls (and gets it back in the own look).
    if (TituloVisivel() != tituloAntes && IsClientAreaOpen() && isWindow()) {
        const int barra = BarraTitulo()->sizeHint().height();
        resize(width(), std::max(minimumHeight(), height() + (TituloVisivel() ? barra : -barra)));
    }
}

void TVinhetariumFormDialogo::setVisible(bool visivel)
{
    if (visivel && !isVisible() && !AplicandoTipo() && isWindow() && Inicializado()
        && GetTipoFormulario() != TipoFormulario)
        SetTipoFormulario(TipoFormulario);
    TVinhetariumFormBase::setVisible(visivel);
}

void TVinhetariumFormDialogo::reject()
{
    done(mrCancel);
}

int TVinhetariumFormDialogo::LarguraMinimaTitulo() const
{
    if (TituloVisivel())
        return BarraTitulo()->LarguraTituloInteiro() + 2 * BorderWidth();
    QFont negrito = font();
    negrito.setBold(true);
    return QFontMetrics(negrito).horizontalAdvance(windowTitle()) + MargemTituloDesktop + 2 * BorderWidth();
}

void TVinhetariumFormDialogo::showEvent(QShowEvent* evento)
{
    EscalaParaFonte(*this);
    const QSize dica = minimumSizeHint();
    const int minimo = std::max(LarguraMinimaTitulo(), dica.width());
    if (width() < minimo) {
        setMinimumWidth(minimo);
        setMaximumWidth(std::max(maximumWidth(), minimo));
        resize(minimo, height());
    }
    // Nor lower than its laid-out controls need (a rolled-up window keeps its title's height): a designed
    // height that fonts or a look outgrew would squeeze them into one another.
    if (IsClientAreaOpen() && height() < dica.height()) {
        setMinimumHeight(dica.height());
        setMaximumHeight(std::max(maximumHeight(), dica.height()));
        resize(width(), dica.height());
    }
    TVinhetariumFormBase::showEvent(evento);
}
