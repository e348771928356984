#pragma once
#include <QApplication>

// The application object. No exception crosses the event loop: what an event handler throws is shown
// in a message box titled with the application title, and the program goes on.
class TAplicacao : public QApplication {
public:
    TAplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
    // Shows an error the way uncaught errors are shown (stop icon, OK, a full stop added when missing).
    static void MostraExcecao(const QString& mensagem);
};
