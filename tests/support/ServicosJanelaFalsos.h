#pragma once
#include "kit/janelas/ServicosJanela.h"
#include <QString>
#include <QStringList>
#include <functional>

// Window-manager services for tests: they record what the windows ask for and do nothing on screen.
// Installed for the life of the object.
class TServicosJanelaFalsos : public TServicosJanela {
public:
    TServicosJanelaFalsos() { DefineServicosJanela(this); }
    ~TServicosJanelaFalsos() override { DefineServicosJanela(nullptr); }

    bool bandejaDisponivel = true;
    QStringList chamadas; // in order: "Mostra", "Remove", "Oculta", "MostraAplicacao", "Minimiza", "Move", "Redimensiona"
    QString dica;
    QMenu* menu = nullptr;
    std::function<void()> duploClique;
    Qt::Edges bordas;
    // The frame a window manager would give a window before it shows (the offscreen platform has none).
    QMargins moldura;

    bool BandejaDisponivel() const override { return bandejaDisponivel; }
    void MostraIconeBandeja(QWidget*, const QString& d, QMenu* m, std::function<void()> f) override
    {
        chamadas << QStringLiteral("Mostra");
        dica = d;
        menu = m;
        duploClique = std::move(f);
    }
    void RemoveIconeBandeja(QWidget*) override { chamadas << QStringLiteral("Remove"); }
    void OcultaAplicacao() override { chamadas << QStringLiteral("Oculta"); }
    void MostraAplicacao() override { chamadas << QStringLiteral("MostraAplicacao"); }
    void MinimizaAplicacao() override { chamadas << QStringLiteral("Minimiza"); }
    void IniciaMovimento(QWidget*) override { chamadas << QStringLiteral("Move"); }
    void IniciaRedimensionamento(QWidget*, Qt::Edges b) override
    {
        chamadas << QStringLiteral("Redimensiona");
        bordas = b;
    }
    QMargins MolduraPrevista(QWidget*) override { return moldura; }
    void AtualizaDono(QWindow*) override { ++donosAtualizados; }
    int donosAtualizados = 0;
};
