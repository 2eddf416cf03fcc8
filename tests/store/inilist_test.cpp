/*
 * Checks numbered and counted lists kept in INI files. Most tests put a file into a temporary
 * program folder, hand its path to NumberedList with a section prefix and the key that makes an
 * item present, then compare a fresh read or the raw bytes after an edit. Edits address an item by
 * its section number, so the tests follow those numbers through gaps, additions and removals.
 * KeyedList is checked separately: its values sit in one section and their count in another.
 */
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "store/inidocument.h"
#include "store/inilist.h"
#include "store/messagelog.h"

#include <QTest>

namespace {
// Index starts empty because the list fills it in: an item added as number 4 reads back with Index
// 4.
IniFields task(const QString &name, const QString &time)
{
    return {{QStringLiteral("Name"), name}, {QStringLiteral("Time"), time}, {QStringLiteral("Index"), QString()}};
}

// Joins the name and section number of each item, so one comparison covers values, numbers and
// order: Name=c in FileInfo3 becomes c@3.
QStringList names(const NumberedListRead &read)
{
    QStringList out;
    for (const NumberedItem &item : read.items)
        out.append(item.value(QStringLiteral("Name")) + QLatin1Char('@') + QString::number(item.section));
    return out;
}
} // namespace

class IniListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A gap means that the usable numbers do not run from 1 upwards without a hole, or that a
    // number occurs twice. The items are still returned in either case.
    void readsNumberedSectionsAndNotesGaps_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("gap");
        QTest::newRow("missing file") << QByteArray() << QStringList() << false;
        QTest::newRow("1,2,3") << QByteArray(
                                      "[FileInfo1]\r\nName=a\r\n[FileInfo2]\r\nName=b\r\n[FileInfo3]\r\nName=c\r\n")
                               << QStringList{"a@1", "b@2", "c@3"} << false;
        QTest::newRow("1 and 3") << QByteArray("[FileInfo1]\r\nName=a\r\n[FileInfo3]\r\nName=c\r\n")
                                 << QStringList{"a@1", "c@3"} << true;
        // Two sections do not limit the search to numbers 1 and 2: number 5 is found as well, and
        // the missing 2 to 4 make the gap.
        QTest::newRow("above the count") << QByteArray("[FileInfo1]\r\nName=a\r\n[FileInfo5]\r\nName=e\r\n")
                                         << QStringList{"a@1", "e@5"} << true;
        // FileInfo1 exists but its Name is empty, so it counts as missing. Item b keeps number 2
        // instead of moving up.
        QTest::newRow("empty name is absent")
            << QByteArray("[FileInfo1]\r\nName=\r\n[FileInfo2]\r\nName=b\r\n") << QStringList{"b@2"} << true;
        QTest::newRow("file order is not number order")
            << QByteArray("[FileInfo2]\r\nName=b\r\n[FileInfo1]\r\nName=a\r\n") << QStringList{"a@1", "b@2"} << false;
        // FileInfo01 is not another spelling of FileInfo1. It is passed over like Other and does
        // not count as a duplicate, so there is no gap.
        QTest::newRow("foreign and zero-padded sections ignored")
            << QByteArray("[Other]\r\nName=x\r\n[FileInfo01]\r\nName=z\r\n[FileInfo1]\r\nName=a\r\n")
            << QStringList{"a@1"} << false;
        // The first section of a repeated number wins. The gap flag is the sign that a second one
        // was left out, although number 1 is present.
        QTest::newRow("duplicate number")
            << QByteArray("[FileInfo1]\r\nName=a\r\n[FileInfo1]\r\nName=b\r\n") << QStringList{"a@1"} << true;
    }
    void readsNumberedSectionsAndNotesGaps()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        QFETCH(bool, gap);
        TempProgramFolder folder;
        // Empty bytes stand for a missing file, so nothing is written and the list reads a path
        // that does not exist.
        if (!file.isEmpty())
            folder.writeBytes(QStringLiteral("【SONG】.ini"), file);
        const NumberedList list(folder.file(QStringLiteral("【SONG】.ini")), QStringLiteral("FileInfo"),
                                QStringLiteral("Name"));
        const NumberedListRead read = list.read();
        QCOMPARE(names(read), items);
        QCOMPARE(read.gap, gap);
    }

    void addTakesTheNumberAfterTheHighestInUse()
    {
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("【SONG】.ini"), "[FileInfo1]\r\nName=a\r\n[FileInfo3]\r\nName=c\r\n");
        const NumberedList list(folder.file(QStringLiteral("【SONG】.ini")), QStringLiteral("FileInfo"),
                                QStringLiteral("Name"));
        // Two sections, but 3 is taken: the new item must not overwrite it.
        QCOMPARE(list.add(task(QStringLiteral("new"), QStringLiteral("08:00:00"))), 4);
        QCOMPARE(names(list.read()), (QStringList{"a@1", "c@3", "new@4"}));
        // The new item came in with an empty Index; add replaced it with the number it chose.
        QCOMPARE(list.read().items.last().value(QStringLiteral("Index")), QStringLiteral("4"));
    }

    void rewriteRenumbersInDisplayOrderInOneFile()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("【SONG】.ini"));
        const NumberedList list(path, QStringLiteral("FileInfo"), QStringLiteral("Name"));
        // The second item has neither Time nor Index. Rewrite numbers by position and adds the
        // Index, but does not invent a Time entry.
        QVERIFY(list.rewrite({task(QStringLiteral("晨曲"), QStringLiteral("07:00:00")),
                              {{QStringLiteral("Name"), QStringLiteral("b")}}}));
        QCOMPARE(folder.readBytes(QStringLiteral("【SONG】.ini")),
                 QByteArray("[FileInfo1]\r\nName=") + TextCodec::encode(u"晨曲") +
                     "\r\nTime=07:00:00\r\nIndex=1\r\n[FileInfo2]\r\nName=b\r\nIndex=2\r\n");
    }

    void listWithUnreadableLinesIsNeverRewrittenButStillEdited()
    {
        TempProgramFolder folder;
        MessageLog log;
        installMessageLog(&log);
        // Messages are held back until the log is loaded, so this comes before the refusal that
        // the test looks for.
        log.load();
        // A name cut inside its last character, as a short buffer once wrote it.
        const QByteArray bytes = "[FileInfo1]\r\nName=a\r\n[FileInfo3]\r\nName=b\xD6\r\n";
        folder.writeBytes(QStringLiteral("【SONG】.ini"), bytes);
        const NumberedList list(folder.file(QStringLiteral("【SONG】.ini")), QStringLiteral("FileInfo"),
                                QStringLiteral("Name"));
        const NumberedListRead read = list.read();
        QVERIFY(read.readable);
        // The stray byte does not make the file unreadable; it is missing from the decoded name,
        // which reads as plain b.
        QCOMPARE(names(read), (QStringList{"a@1", "b@3"}));

        // Writing the file anew from decoded items would lose the stray byte for good. The list
        // therefore refuses, leaves the file as it was and logs one message ending in the path.
        QVERIFY(!list.rewrite({task("a", "1"), task("b", "2")}));
        QCOMPARE(folder.readBytes(QStringLiteral("【SONG】.ini")), bytes);
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().endsWith(folder.file(QStringLiteral("【SONG】.ini"))));

        // An edit in place keeps the bytes of every line it does not change.
        QVERIFY(list.update(1, {{QStringLiteral("Time"), QStringLiteral("9")}}));
        QCOMPARE(folder.readBytes(QStringLiteral("【SONG】.ini")),
                 QByteArray("[FileInfo1]\r\nName=a\r\nTime=9\r\n[FileInfo3]\r\nName=b\xD6\r\n"));
        installMessageLog(nullptr);
    }

    // A value that cannot be stored is refused alone; the rest go in one write.
    void updateKeySetsEachItemAndRefusesWhatCannotBeStored()
    {
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("【SONG】.ini"),
                          "[FileInfo1]\r\nName=a\r\n[FileInfo2]\r\nName=b\r\nTime=8\r\n[FileInfo3]\r\nName=c\r\n");
        const NumberedList list(folder.file(QStringLiteral("【SONG】.ini")), QStringLiteral("FileInfo"),
                                QStringLiteral("Name"));
        QList<int> refused;
        // The value for item 2 contains a line break, which would split its entry in two. Its
        // number goes into refused and its old Time=8 stays, while the call still returns true for
        // items 1 and 3.
        QVERIFY(list.updateKey(QStringLiteral("Time"),
                               {{1, QStringLiteral("7")}, {2, QStringLiteral("9\n")}, {3, QStringLiteral("10")}},
                               &refused));
        QCOMPARE(refused, QList<int>{2});
        QCOMPARE(folder.readBytes(QStringLiteral("【SONG】.ini")),
                 QByteArray("[FileInfo1]\r\nName=a\r\nTime=7\r\n[FileInfo2]\r\nName=b\r\nTime=8\r\n"
                            "[FileInfo3]\r\nName=c\r\nTime=10\r\n"));
    }

    void removeThenReadShowsTheGap()
    {
        TempProgramFolder folder;
        const NumberedList list(folder.file(QStringLiteral("【TTS】.ini")), QStringLiteral("TTS"),
                                QStringLiteral("Name"));
        QVERIFY(list.rewrite({task("a", "1"), task("b", "2"), task("c", "3")}));
        // Remove takes a section number, not a position, and does not renumber the rest: c remains
        // number 3.
        QVERIFY(list.remove(2));
        const NumberedListRead read = list.read();
        QCOMPARE(names(read), (QStringList{"a@1", "c@3"}));
        QVERIFY(read.gap);
        // After the removal c is second in the list but is still addressed as 3. The lookup below
        // also shows that field names match in any letter case.
        QVERIFY(list.update(3, {{QStringLiteral("Time"), QStringLiteral("9")}}));
        QCOMPARE(list.read().items.last().value(QStringLiteral("time")), QStringLiteral("9"));
    }

    void keyedListReadsExactlyTheCountedKeys_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("complete");
        QTest::newRow("missing file") << QByteArray() << QStringList() << true;
        QTest::newRow("two") << QByteArray("[Holiday]\r\nDate0=2026-05-01\r\nDate1=2026-10-01\r\n"
                                           "[The number of Date]\r\nquantity=2\r\n")
                             << QStringList{"2026-05-01", "2026-10-01"} << true;
        // The count decides, not the keys: with quantity=1 only Date0 is read, and ignoring Date1
        // still leaves the read complete.
        QTest::newRow("leftover keys beyond the count")
            << QByteArray("[Holiday]\r\nDate0=a\r\nDate1=b\r\n[The number of Date]\r\nquantity=1\r\n")
            << QStringList{"a"} << true;
        // The hole at Date1 is skipped and both existing values are returned. Two values against a
        // count of two billion make the read incomplete, so a huge count must not be taken as a
        // size to allocate or a range to walk.
        QTest::newRow("count exceeds the keys")
            << QByteArray("[Holiday]\r\nDate0=a\r\nDate2=c\r\n[The number of Date]\r\nquantity=2000000000\r\n")
            << QStringList{"a", "c"} << false;
        // A count that is not a number acts as zero: Date0 is not read, and the empty result is
        // complete.
        QTest::newRow("count not a number")
            << QByteArray("[Holiday]\r\nDate0=a\r\n[The number of Date]\r\nquantity=x\r\n") << QStringList() << true;
    }
    void keyedListReadsExactlyTheCountedKeys()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, values);
        QFETCH(bool, complete);
        TempProgramFolder folder;
        if (!file.isEmpty())
            folder.writeBytes(QStringLiteral("【DATE】.ini"), file);
        // The order is value section, key prefix, count section, count key. Key numbers start at
        // 0, unlike section numbers.
        const KeyedListLayout layout{QStringLiteral("Holiday"), QStringLiteral("Date"),
                                     QStringLiteral("The number of Date"), QStringLiteral("quantity")};
        const KeyedListRead read = KeyedList::read(folder.file(QStringLiteral("【DATE】.ini")), layout);
        QCOMPARE(read.values, values);
        QCOMPARE(read.complete, complete);
    }

    void keyedListWriteKeepsTheCallersSectionOrder()
    {
        IniDocument doc;
        // The count section exists before the write, so its 0 is changed to 2 where it stands and
        // the value section follows it. Without this step the test could not show that an existing
        // order is kept.
        doc.setValue(QStringLiteral("多媒体文件数量"), QStringLiteral("数量"), QStringLiteral("0"));
        KeyedList::write(doc,
                         {QStringLiteral("歌曲"), QStringLiteral("歌曲名称"), QStringLiteral("多媒体文件数量"),
                          QStringLiteral("数量")},
                         {QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")});
        QCOMPARE(TextCodec::decode(doc.toBytes()),
                 QStringLiteral("[多媒体文件数量]\r\n数量=2\r\n[歌曲]\r\n歌曲名称0=/a.mp3\r\n歌曲名称1=/b.mp3\r\n"));
    }
};

QTEST_GUILESS_MAIN(IniListTest)
#include "inilist_test.moc"
