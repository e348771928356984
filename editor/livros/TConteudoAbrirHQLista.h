#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

// The content of the "Abrir HQ" list window: the list of book names and the four read-only fields of
// the selected book. Kept apart from the window's frame and footer so it can sit in any dialog base.
class TConteudoAbrirHQLista : public QWidget {
    Q_OBJECT
public:
    explicit TConteudoAbrirHQLista(QWidget* parent = nullptr);

    QLabel* lbListaHQ = nullptr;
    QListWidget* lbListaHQs = nullptr;
    QLineEdit* edCaminhoHQ = nullptr;
    QLineEdit* edAutorHQ = nullptr;
    QLineEdit* edAno = nullptr;
    QLineEdit* edGenero = nullptr;
};
