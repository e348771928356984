#include "Aplicacao.h"
#include "platform/ExcecoesPlataforma.h"
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vinhetarium"));
    InstalaTraducoesQt(*this);
}

QTranslator* TAplicacao::InstalaTraducoesQt(QCoreApplication& app)
{
    auto* traducao = new QTranslator(&app);
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    if (!traducao->load(portugues, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        return nullptr;
    }
    return traducao;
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
        MostraExcecao(TextoExcecao(e));
    }
    return false;
}
