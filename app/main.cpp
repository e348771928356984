#include "kit/Aplicacao.h"
#include "kit/DialogosPadrao.h"
#include "model/comum/Mensagens.h"
#include <QMainWindow>

int main(int argc, char** argv)
{
    TAplicacao app(argc, argv);
    InstalaDialogosPadrao();
    QMainWindow janela;
    janela.setWindowTitle(TituloAplicacao());
    janela.resize(1024, 720);
    janela.show();
    return app.exec();
}
