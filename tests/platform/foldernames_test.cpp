/*
 * Checks folderNamesWhere on a temporary folder holding files, a hidden file and a subfolder. The
 * predicate chooses by name alone, QDir's own listing serves as the reference for content and
 * order, and a missing folder must give an empty list.
 */
#include "platform/foldernames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FolderNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Files, folders and hidden names alike, in QDir::Name order; never "." or "..".
    void givesTheNamesThatPassSortedByName()
    {
        QTemporaryDir dir;
        // b.ini and B.ini show that sorting minds case, with B first; they need a file system that
        // keeps the two apart.
        for (const QString &name : {QStringLiteral("b.ini"), QStringLiteral("B.ini"), QStringLiteral(".hidden"),
                                    QStringLiteral("早操.ini"), QStringLiteral("a.txt")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A folder named like a file: the predicate sees just the name, so it belongs in the .ini
        // result.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("c.ini")));

        const QStringList all = folderNamesWhere(dir.path(), [](QStringView) { return true; });
        QCOMPARE(all,
                 QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name));
        const QStringList ini = folderNamesWhere(dir.path(), [](QStringView name) { return name.endsWith(u".ini"); });
        QCOMPARE(ini, (QStringList{QStringLiteral("B.ini"), QStringLiteral("b.ini"), QStringLiteral("c.ini"),
                                   QStringLiteral("早操.ini")}));
    }

    void aFolderThatCannotBeReadGivesNone()
    {
        QTemporaryDir dir;
        // The predicate accepts any name, so the empty list can come from the folder alone.
        QVERIFY(folderNamesWhere(dir.filePath(QStringLiteral("missing")), [](QStringView) { return true; }).isEmpty());
    }
};

QTEST_GUILESS_MAIN(FolderNamesTest)
#include "foldernames_test.moc"
