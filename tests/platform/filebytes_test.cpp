#include "platform/filebytes.h"

#include <QFile>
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

    void emptyPathIsAMissingFile()
    {
        QVERIFY(!FileBytes::read(QString()).has_value());
        QVERIFY(!FileBytes::write(QString(), "x"));
    }
};

QTEST_GUILESS_MAIN(FileBytesTest)
#include "filebytes_test.moc"
