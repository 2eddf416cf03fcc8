#include "platform/qttranslations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace {
// Texts of Qt's that its Chinese translation leaves English.
class MissingQtTexts : public QTranslator {
public:
    explicit MissingQtTexts(QObject *parent)
        : QTranslator(parent)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const QHash<QByteArray, QString> texts{
            {"QAbstractFileIconProvider\nFolder", QStringLiteral("文件夹")},
            {"QAbstractFileIconProvider\nFile", QStringLiteral("文件")},
            {"QAbstractFileIconProvider\n%1 File", QStringLiteral("%1 文件")},
            {"QAbstractFileIconProvider\nDrive", QStringLiteral("驱动器")},
            {"QAbstractFileIconProvider\nShortcut", QStringLiteral("快捷方式")},
            {"QFileSystemModel\nFolder", QStringLiteral("文件夹")},
            {"QFontDatabase\nNormal", QStringLiteral("常规")},
            {"QFontDatabase\nBold", QStringLiteral("粗体")},
            {"QFontDatabase\nItalic", QStringLiteral("斜体")},
            {"QFontDatabase\nOblique", QStringLiteral("倾斜")},
        };
        return texts.value(QByteArray(context) + '\n' + sourceText);
    }
};
} // namespace

void preferChineseSystemLocale()
{
    // Qt reads these for its system locale; LC_ALL would override them.
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        qputenv("LC_CTYPE", all);
        qunsetenv("LC_ALL");
    }
    for (const char *category : {"LC_TIME", "LC_MESSAGES", "LC_MONETARY", "LC_MEASUREMENT", "LC_COLLATE"})
        qputenv(category, "zh_CN.UTF-8");
    qputenv("LANGUAGE", "zh_CN");
}

bool installQtTranslations()
{
    // The C library has no zh_CN on many machines: only the character set is
    // taken from the machine, and numbers stay "C" for libmpv.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool loaded =
        translator->load(QStringLiteral("qtbase_zh_CN"), folder) && QCoreApplication::installTranslator(translator);
    if (!loaded) {
        qWarning("Qt's Chinese translations (qtbase_zh_CN.qm) not found in %s", qPrintable(folder));
        delete translator;
    }
    // Installed last, it is asked first.
    QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
    return loaded;
}
