/*
 * Reads text files from a temporary folder through ImportedText::read, which returns the decoded
 * text with a topic taken from the file name, or an empty result when nothing can be read.
 */
#include "common/importedtext.h"

#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QTest>

class ImportedTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheFileAndItsTopic()
    {
        TempProgramFolder folder;
        QDir(folder.path()).mkdir(QStringLiteral("稿件"));
        folder.writeBytes(QStringLiteral("稿件/开业致辞.txt"), TextCodec::encode(u"各位来宾，\r\n欢迎光临"));
        const auto imported = ImportedText::read(folder.file(QStringLiteral("稿件/开业致辞.txt")));
        QVERIFY(imported);
        // Line ends come through as stored, CR LF included.
        QCOMPARE(imported->text, QStringLiteral("各位来宾，\r\n欢迎光临"));
        QCOMPARE(imported->topic, QStringLiteral("开业致辞"));
    }

    void aCancelOrAnUnreadableFileGivesNothing()
    {
        TempProgramFolder folder;
        // An empty path is what a cancelled file dialog amounts to.
        QVERIFY(!ImportedText::read(QString()));
        QVERIFY(!ImportedText::read(folder.file(QStringLiteral("missing.txt"))));
        // A folder exists but cannot be read as a file, so existence alone is not enough.
        QVERIFY(!ImportedText::read(folder.path()));
    }

    void aShortNameGivesNoTopic()
    {
        TempProgramFolder folder;
        // Nothing precedes the extension here, so the topic is empty, yet the text still counts as
        // imported.
        folder.writeBytes(QStringLiteral(".txt"), "a");
        const auto imported = ImportedText::read(folder.file(QStringLiteral(".txt")));
        QVERIFY(imported);
        QCOMPARE(imported->text, QStringLiteral("a"));
        QCOMPARE(imported->topic, QString());
    }
};

QTEST_GUILESS_MAIN(ImportedTextTest)
#include "importedtext_test.moc"
