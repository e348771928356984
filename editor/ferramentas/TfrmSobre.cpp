#include "TfrmSobre.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TamanhoConteudo.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Textos.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {
QLabel* Rotulo(QWidget* pai, const char* nome, int x, int y, const QString& texto)
{
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QLatin1String(nome));
    // The lines are set small, so the longest one fits beside the logo.
    QFont fonte = r->font();
    fonte.setPixelSize(11);
    r->setFont(fonte);
    r->move(x, y);
    r->adjustSize();
    // A line with no text holds its place and nothing else; shown, its empty box would stand over the next
    // line's in a font taller than the lines' step.
    r->setHidden(texto.isEmpty());
    return r;
}
} // namespace

TfrmSobre::TfrmSobre(QWidget* dono)
    : TVinhetariumFormDialogo(dono)
{
    setObjectName(QStringLiteral("frmSobre"));
    DefineTitulo(Textos::TituloSobre);

    imVinhetarium = new QLabel(pnPrincipal);
    imVinhetarium->setObjectName(QStringLiteral("imVinhetarium"));
    imVinhetarium->setGeometry(24, 24, 203, 105);
    if (auto logo = BibliotecaImagens().ImagemLogoAplicativo())
        imVinhetarium->setPixmap(PixmapGlifo(*logo));

    lbTituloSobre = new QLabel(Textos::SobreTitulo, pnPrincipal);
    lbTituloSobre->setObjectName(QStringLiteral("lbTituloSobre"));
    lbTituloSobre->setGeometry(240, 8, 285, 46);
    lbTituloSobre->setAlignment(Qt::AlignCenter);
    lbTituloSobre->setWordWrap(true);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(21);
    fonte.setBold(true);
    fonte.setItalic(true);
    lbTituloSobre->setFont(fonte);
    lbTituloSobre->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // As tall as its two lines are in the face that stands in for Arial, ending where the version line
    // begins: the designed 46 pixels cut the descenders of the second line.
    const int alturaTitulo = std::max(46, lbTituloSobre->heightForWidth(285));
    lbTituloSobre->setGeometry(240, std::max(0, 54 - alturaTitulo), 285, alturaTitulo);

    lbLinha1 = Rotulo(pnPrincipal, "lbLinha1", 244, 56, QString(Textos::SobreVersao).replace(QStringLiteral("%s"), Textos::Versao));
    lbLinha4 = Rotulo(pnPrincipal, "lbLinha4", 244, 104, QString());
    lbLinha5 = Rotulo(pnPrincipal, "lbLinha5", 244, 120, QString());
    lbLinha6 = Rotulo(pnPrincipal, "lbLinha6", 244, 136, Textos::SobreSugestao);
    lbVisiteNos = Rotulo(pnPrincipal, "lbVisiteNos", 244, 152, Textos::SobreVisiteNos);
    lbPaginaVinhetarium = Rotulo(pnPrincipal, "lbPaginaVinhetarium", 244, 168, Textos::SobreEndereco);
    QFont link = lbPaginaVinhetarium->font();
    link.setUnderline(true);
    lbPaginaVinhetarium->setFont(link);
    lbPaginaVinhetarium->setStyleSheet(QStringLiteral("color: #0000ff;"));
    lbPaginaVinhetarium->setCursor(Qt::PointingHandCursor);
    lbPaginaVinhetarium->adjustSize();
    lbPaginaVinhetarium->installEventFilter(this);
    lbVisiteNos->setVisible(!Textos::SobreEndereco.isEmpty());
    lbPaginaVinhetarium->setVisible(!Textos::SobreEndereco.isEmpty());

    btOk = CriaBotaoRodape(pnRodape, "btOk", Textos::BotaoOk, BibliotecaImagens().ImagemOk());
    btOk->setDefault(true);
    btOk->setFixedSize(75, 25);
    LayoutRodape()->addWidget(btOk);
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });

    resize(560 + 2 * BorderWidth(), 310 + 22 + 2 * BorderWidth());
}

void TfrmSobre::showEvent(QShowEvent* evento)
{
    // The logo's margin below the lowest line too.
    const QRect controles = RetanguloControles(*pnPrincipal);
    const int sobra = pnPrincipal->height() - (controles.bottom() + 1 + imVinhetarium->y());
    if (sobra > 0 && IsClientAreaOpen()) {
        if (minimumHeight() == maximumHeight())
            setFixedHeight(height() - sobra);
        else
            resize(width(), height() - sobra);
    }
    TVinhetariumFormDialogo::showEvent(evento);
}

void TfrmSobre::btOkClick()
{
    done(mrOk);
}

void TfrmSobre::lbPaginaVinhetariumClick()
{
    AbreDocumento(lbPaginaVinhetarium->text());
}

bool TfrmSobre::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lbPaginaVinhetarium && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        lbPaginaVinhetariumClick();
        return true;
    }
    return TVinhetariumFormDialogo::eventFilter(objeto, evento);
}
