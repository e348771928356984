#include "Aplicacao.h"
#include "platform/ExcecoesPlataforma.h"
#include <QMessageBox>

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vinhetarium"));
}

void TAplicacao::MostraExcecao(const QString& mensagem)
{
    QString texto = mensagem;
    if (!texto.endsWith(u'.'))
        texto += u'.';
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationName(), texto, QMessageBox::Ok);
    caixa.exec();
}

bool TAplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const Exception& e) {
        MostraExcecao(e.Message());
    } catch (const std::exception& e) {
        MostraExcecao(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
