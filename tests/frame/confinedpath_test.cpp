/*
 * Asks ConfinedPath::makeFolder for folders below a root that holds links, a dangling link and a
 * plain file, and checks that it makes those inside and refuses the rest with a reason.
 */
#include "frame/confinedpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class ConfinedPathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void makesFoldersOnlyInsideTheRoot();
};

void ConfinedPathTest::makesFoldersOnlyInsideTheRoot()
{
    QTemporaryDir top;
    const QString root = top.filePath("root");
    const QString outside = top.filePath("outside");
    QDir().mkpath(root + "/real/inner");
    QDir().mkpath(outside);
    QVERIFY(QFile::link(outside, root + "/out"));
    QVERIFY(QFile::link(root + "/real", root + "/alias"));
    QVERIFY(QFile::link(top.filePath("gone"), root + "/dangling"));
    QFile(root + "/file").open(QIODevice::WriteOnly);
    // The temporary folder may itself lie behind a link, and the folders returned have their links
    // resolved, so the expected paths start from the resolved root.
    const QString realRoot = QFileInfo(root).canonicalFilePath();

    struct Case {
        QString relative;
        QString folder; // "" when refused
        QString why;    // a part of the reason
    };
    // "real/../out" is refused for its ".." as such, before the question of where it leads.
    const QList<Case> cases{
        {"", realRoot, ""},
        {"real/inner", realRoot + "/real/inner", ""},
        {"new/deeper", realRoot + "/new/deeper", ""},
        {"alias/made", realRoot + "/real/made", ""}, // a link that stays inside is followed
        {"out", "", "以外"},
        {"out/sub", "", "以外"},
        {"real/../out", "", ".."},
        {"dangling/sub", "", "不是文件夹"},
        {"file/sub", "", "不是文件夹"},
    };
    for (const Case &c : cases) {
        QString why;
        QCOMPARE(ConfinedPath::makeFolder(root, c.relative, &why), c.folder);
        QVERIFY2(why.contains(c.why), qPrintable(c.relative + ": " + why));
        QVERIFY2(c.folder.isEmpty() || QFileInfo(c.folder).isDir(), qPrintable(c.relative));
    }
    // A refusal that came after the folder was made would show here: "out/sub" would have left
    // "sub" outside, and "dangling/sub" would have created "gone".
    QVERIFY(QDir(outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(!QFileInfo::exists(top.filePath("gone")));
}

QTEST_GUILESS_MAIN(ConfinedPathTest)
#include "confinedpath_test.moc"
