/*
 * Checks that lines are saved in the code page with a break after each, and that a missing file or
 * an empty path reads as no value rather than as empty text.
 */
#include "fakes/tempprogramfolder.h"
#include "store/textfile.h"

#include <QTest>

class TextFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesLinesInTheCodePageWithCrLf()
    {
        TempProgramFolder folder;
        QVERIFY(TextFile::writeLines(folder.file(QStringLiteral("s.txt")),
                                     {QStringLiteral("早上好"), QStringLiteral("b")}));
        // The three characters take two bytes each here, six in all.
        QCOMPARE(folder.readBytes(QStringLiteral("s.txt")), QByteArray::fromHex("d4e7c9cfbac3") + "\r\nb\r\n");
        QCOMPARE(TextFile::read(folder.file(QStringLiteral("s.txt"))).value(), QStringLiteral("早上好\r\nb\r\n"));
    }

    void missingFileReadsAsNothing()
    {
        TempProgramFolder folder;
        QVERIFY(!TextFile::read(folder.file(QStringLiteral("none.txt"))).has_value());
        QVERIFY(!TextFile::read(QString()).has_value());
    }
};

QTEST_GUILESS_MAIN(TextFileTest)
#include "textfile_test.moc"
