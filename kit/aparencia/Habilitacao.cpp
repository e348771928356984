/*
 * Enables or disables a control, then recolours its background by setting the Base role in the
 * control's own palette.
 */
#include "kit/aparencia/Habilitacao.h"
#include "kit/aparencia/Aparencia.h"
#include <QApplication>
#include <QWidget>

namespace {
void PintaFundo(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    p.setColor(QPalette::Disabled, QPalette::Base, cor);
    w->setPalette(p);
}
}

void HabilitaControle(QWidget* controle, bool habilita)
{
    controle->setEnabled(habilita);
    // Taken from the application's palette, because an earlier call may have overwritten the
    // control's own Base colour.
    const QPalette sistema = QApplication::palette();
    PintaFundo(controle, habilita ? sistema.color(QPalette::Active, QPalette::Base)
                                  : sistema.color(QPalette::Active, QPalette::Button));
}

void HabilitaCampo(QWidget* campo, bool habilita)
{
    campo->setEnabled(habilita);
    const QColor faceBotao = QApplication::palette().color(QPalette::Active, QPalette::Button);
    PintaFundo(campo, habilita && TipoFormulario == 0 ? QColor(Qt::white) : faceBotao);
}
