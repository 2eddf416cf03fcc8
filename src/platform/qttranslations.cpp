/*
 * Loads a fixed Qt catalogue and installs it in the application object, which must therefore exist
 * before the call.
 */
#include "platform/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtTranslations()
{
    // The station is a Chinese program whatever the machine's locale.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    qWarning("Qt's Chinese translations (qtbase_zh_CN.qm) not found in %s", qPrintable(folder));
    // The application is its parent and would otherwise keep the unused translator until exit.
    delete translator;
    return false;
}
