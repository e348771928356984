#include "kit/Aplicacao.h"
#include <QMainWindow>

int main(int argc, char** argv)
{
    TAplicacao app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Vinhetarium 2.3"));
    janela.resize(1024, 720);
    janela.show();
    return app.exec();
}
