#pragma once
#include <QApplication>

class QTranslator;

// The application object. No exception crosses the event loop: what an event handler throws is shown
// in a message box titled with the application title, and the program goes on.
class TAplicacao : public QApplication {
public:
    TAplicacao(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
    // Shows an error the way uncaught errors are shown (stop icon, OK, a full stop added when missing).
    static void MostraExcecao(const QString& mensagem);
    // Qt's own Brazilian Portuguese texts for its standard dialogs (colour, font, file, print), installed
    // in `app` and owned by it; none when the translations are not on the machine.
    static QTranslator* InstalaTraducoesQt(QCoreApplication& app);
};
