/*
 * Sets up the application and catches exceptions that escape event handlers. The constructor
 * stores the application name, then installs the translations and the two helpers; MostraExcecao
 * later reads that name back as the title of its box. Events reach notify, which passes them to Qt
 * and hands the text of a caught exception to MostraExcecao.
 */
#include "Aplicacao.h"
#include "kit/edicao/GuardaColagem.h"
#include "kit/janelas/LugarSabido.h"
#include "platform/ExcecoesPlataforma.h"
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <memory>

TAplicacao::TAplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vinhetarium"));
    InstalaTraducoesQt(*this);
    InstalaGuardaColagem(*this);
    InstalaLugarSabido(*this);
}

QTranslator* TAplicacao::InstalaTraducoesQt(QCoreApplication& app)
{
    // Ours until it is installed; from then on the application's.
    auto traducao = std::make_unique<QTranslator>();
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    // When loading or installing fails, the unique_ptr deletes the translator and the caller gets
    // null.
    if (!traducao->load(portugues, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao.get()))
        return nullptr;
    // The parent is set before the release, so the translator is never without an owner.
    traducao->setParent(&app);
    return traducao.release();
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
