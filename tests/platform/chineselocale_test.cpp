// Qt's file and font dialogs in Chinese on a machine whose locale is
// C.UTF-8: the test sets that locale itself, before the application starts.
#include "platform/qttranslations.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>

// Relies on main() having chosen the locale before the application was made, and on
// initTestCase(), which Qt Test runs ahead of the other slots.
class ChineseLocaleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(installQtTranslations()); }

    void theFileDialogShowsChineseTypesAndDates()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("子目录")));
        QFileSystemModel model;
        const QModelIndex root = model.setRootPath(dir.path());
        // The model lists a folder in the background, so the row has to be awaited; before that
        // index(0, 0) is invalid.
        QTRY_COMPARE(model.rowCount(root), 1);
        const QModelIndex folder = model.index(0, 0, root);
        // Column 2 of a QFileSystemModel is the type, column 3 the date of the last change.
        QCOMPARE(model.index(0, 2, root).data().toString(), QStringLiteral("文件夹"));
        // A Chinese short date, "yyyy/M/d H:mm", never "31 Dec 2026 17:43".
        const QString date = model.index(folder.row(), 3, root).data().toString();
        const QDateTime modified = QFileInfo(dir.path() + QStringLiteral("/子目录")).lastModified();
        // The expected text names its locale outright, so it does not follow the default that is
        // under test.
        QCOMPARE(date, QLocale(QLocale::Chinese, QLocale::China).toString(modified, QLocale::ShortFormat));
        QVERIFY2(date.startsWith(QString::number(modified.date().year()) + QLatin1Char('/')), qPrintable(date));
    }

    void theFontDialogNamesItsStylesInChinese()
    {
        QCOMPARE(QCoreApplication::translate("QFontDatabase", "Normal"), QStringLiteral("常规"));
        QCOMPARE(QCoreApplication::translate("QFontDatabase", "Bold"), QStringLiteral("粗体"));
        QCOMPARE(QCoreApplication::translate("QFontDatabase", "Italic"), QStringLiteral("斜体"));
        // What Qt's own translation has stays Qt's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    }

    void numbersStayCForLibmpv()
    {
        // With a null pointer setlocale() only reads. libmpv needs the C number format, while
        // QLocale must be Chinese all the same.
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray("C"));
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
    }
};

int main(int argc, char *argv[])
{
    // LC_ALL outranks the other locale variables, and QApplication reads them when it is
    // constructed, so this comes first.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANG");
    preferChineseSystemLocale();
    QApplication app(argc, argv);
    ChineseLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chineselocale_test.moc"
