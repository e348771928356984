#pragma once
#include <QObject>

class QCoreApplication;
class QMimeData;

// Qt 6.4's text control reads the first format of what it is handed to paste without asking whether there
// is one. An X clipboard that nobody owns hands over data with no format at all, so a paste into a
// multi-line box with an empty clipboard killed the program. Data without a format is never handed to a
// text box: such a paste does nothing.
bool DadosColaveis(const QMimeData* dados);

// The application-wide guard: every road a user has to paste into any multi-line box of the program (the
// paste keys, the middle button's X selection, a drop, the context menu's paste) does nothing when the data
// offered has no format, instead of reaching Qt's text control. It watches the application's events from
// the moment it is made until it is destroyed.
class TGuardaColagem : public QObject {
    Q_OBJECT
public:
    explicit TGuardaColagem(QObject* pai = nullptr);
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// Made once for the run, owned by the application.
void InstalaGuardaColagem(QCoreApplication& app);
