#pragma once
#include "TBarraFerramentaEditor.h"

class QComboBox;

// The zoom bar: zoom in and out and the percent box, where an entry is chosen or a percent typed.
class TBarraZoom : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TBarraZoom(TFonteAcoes acoes, QWidget* dono);

    int GetZoom() const { return m_zoom; }
    // Stores the percent and shows it in the box ("150 %").
    void SetZoom(int porcento);
    void HabilitaControles(bool habilitado);
    // The controller applies the current percent.
    void NotificaZoom();
    // Reads the box and applies it (Enter, or an entry chosen).
    void AplicaTexto();
    // The next entry towards more (aproxima) or less zoom from `porcento`, or `porcento` itself when
    // there is none that way.
    static int ProximoZoom(int porcento, bool aproxima);

    // The box's entries and their percents.
    static QStringList Entradas();
    static QList<int> Percentuais();
    // The percent a text gives: its digits, blanks and "%" skipped; 0 when there are none or any other
    // character is met. A long run of digits stays above the last entry instead of overflowing.
    static int PercentualDoTexto(const QString& texto);

    QComboBox* cbZoom = nullptr;

protected:
    void CriaBotoes() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int m_zoom = 100;
};
