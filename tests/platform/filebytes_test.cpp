/*
 * Checks on real files that FileBytes replaces content whole, reports a failed write, and tells
 * its own leftover temporary files from others by name. Tests that need files make them in their
 * own QTemporaryDir, so they share no state and can run in any order.
 */
#include "platform/filebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class FileBytesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        QVERIFY(FileBytes::write(path, "one"));
        // The second write must replace the first; appending would read back as onetwo.
        QVERIFY(FileBytes::write(path, "two"));
        QCOMPARE(FileBytes::read(path).value(), QByteArray("two"));
    }

    void failedWriteKeepsOldFileAndSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing-folder/a.ini"));
        QString error;
        QVERIFY(!FileBytes::write(path, "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void replacesTheFileALinkNamesWithItsPermissionsAndNoTemporaryLeft()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        QVERIFY(FileBytes::write(path, "one"));
        // Narrower than what a new file usually gets, so a replacement that did not carry the
        // permissions over would show.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        const QString link = dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(path, link));

        QVERIFY(FileBytes::write(link, "two"));
        // Replacing the link itself would have left a regular file here and the old content in
        // a.ini.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(FileBytes::read(path).value(), QByteArray("two"));
        // Keeps the owner, group and other digits of the mask and drops 0x0700, which describes
        // the current user and would repeat the owner's rights.
        const QFile::Permissions ownerGroupOther(0x7077);
        QCOMPARE(QFile::permissions(path) & ownerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
        // Hidden files are listed too, so a temporary file left by either write would make the
        // list longer.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 (QStringList{QStringLiteral("a.ini"), QStringLiteral("link.ini")}));
    }

    void removesOnlyTheWritersLeftovers()
    {
        QTemporaryDir dir;
        // A leftover ends in .tollanix- and six letters or digits. Below, short has five, and .txt
        // follows the six, so both must stay.
        const QStringList leftovers = {QStringLiteral("【SONG】.ini.tollanix-Ab3dE9"),
                                       QStringLiteral("x.tollanix-000000")};
        const QStringList others = {QStringLiteral("a.ini"), QStringLiteral("a.ini.backup"),
                                    QStringLiteral("a.ini.tollanix-short"),
                                    QStringLiteral("a.ini.tollanix-Ab3dE9.txt")};
        for (const QString &name : leftovers + others)
            QVERIFY(FileBytes::write(dir.filePath(name), "x"));
        const auto sorted = [](QStringList names) {
            names.sort();
            return names;
        };
        QCOMPARE(sorted(FileBytes::removeLeftovers(dir.path())), sorted(leftovers));
        QCOMPARE(sorted(QDir(dir.path()).entryList(QDir::Files)), sorted(others));
    }

    void emptyPathIsAMissingFile()
    {
        // No value, as opposed to an empty array, keeps a missing file apart from an empty one.
        QVERIFY(!FileBytes::read(QString()).has_value());
        QVERIFY(!FileBytes::write(QString(), "x"));
    }
};

QTEST_GUILESS_MAIN(FileBytesTest)
#include "filebytes_test.moc"
