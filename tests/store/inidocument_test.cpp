#include "store/inidocument.h"

#include <QTest>

// Lookups by name against the sections as a walk in file order sees them.
class IniDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Any letter case finds the first section of the name, whether the index
    // is built by the first lookup or after a walk, an addition or a removal.
    void aNameFindsTheFirstSectionInAnyLetterCase()
    {
        IniDocument doc = IniDocument::parse("[fileinfo1]\r\nName=a\r\n[FileInfo1]\r\nName=b\r\n"
                                             "[ FileInfo2 ]\r\nname=c\r\nNAME=d\r\n");
        QCOMPARE(doc.sectionNames(),
                 (QStringList{QStringLiteral("fileinfo1"), QStringLiteral("FileInfo1"), QStringLiteral("FileInfo2")}));
        QCOMPARE(doc.entriesAt(1), (QList<QPair<QString, QString>>{{QStringLiteral("Name"), QStringLiteral("b")}}));
        QCOMPARE(doc.entriesAt(2), (QList<QPair<QString, QString>>{{QStringLiteral("name"), QStringLiteral("c")}}));
        for (const QString &name :
             {QStringLiteral("FileInfo1"), QStringLiteral("fileinfo1"), QStringLiteral(" FILEINFO1")})
            QCOMPARE(doc.value(name, QStringLiteral("name")), QStringLiteral("a"));
        QCOMPARE(doc.entries(QStringLiteral("fileinfo2")), doc.entriesAt(2));

        QVERIFY(doc.setValue(QStringLiteral("FILEINFO3"), QStringLiteral("Name"), QStringLiteral("e")));
        QCOMPARE(doc.value(QStringLiteral("fileInfo3"), QStringLiteral("Name")), QStringLiteral("e"));
        QVERIFY(doc.setValue(QStringLiteral("FileInfo1"), QStringLiteral("Name"), QStringLiteral("f")));
        QCOMPARE(doc.entriesAt(0), (QList<QPair<QString, QString>>{{QStringLiteral("Name"), QStringLiteral("f")}}));

        QVERIFY(doc.removeSection(QStringLiteral("FileInfo1")));
        QCOMPARE(doc.value(QStringLiteral("fileinfo1"), QStringLiteral("Name")), QStringLiteral("b"));
        QVERIFY(doc.hasSection(QStringLiteral("FileInfo3")));
        QCOMPARE(doc.toBytes(), QByteArray("[FileInfo1]\r\nName=b\r\n[ FileInfo2 ]\r\nname=c\r\nNAME=d\r\n"
                                           "[FILEINFO3]\r\nName=e\r\n"));
    }
};

QTEST_GUILESS_MAIN(IniDocumentTest)
#include "inidocument_test.moc"
