#pragma once
#include "kit/janelas/TVinhetariumFormDialogo.h"

class QLabel;
class QPushButton;

// The about box: the program's logo, title, version and where to find it.
class TfrmSobre : public TVinhetariumFormDialogo {
    Q_OBJECT
public:
    explicit TfrmSobre(QWidget* dono = nullptr);

    QLabel* imVinhetarium = nullptr;
    QLabel* lbTituloSobre = nullptr;
    QLabel* lbLinha1 = nullptr;
    QLabel* lbLinha4 = nullptr;
    QLabel* lbLinha5 = nullptr;
    QLabel* lbLinha6 = nullptr;
    QLabel* lbVisiteNos = nullptr;
    QLabel* lbPaginaVinhetarium = nullptr;
    QPushButton* btOk = nullptr;

    void btOkClick();
    // Opens the address the link shows with the desktop's browser.
    void lbPaginaVinhetariumClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // As tall as its lines: without the web page's lines the box does not keep their room empty.
    void showEvent(QShowEvent* evento) override;
};
