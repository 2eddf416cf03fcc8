/*
 * Tests the script library directly on files: a list file with one numbered section per script,
 * and a text file named after the topic. Tests prepare raw bytes in a temporary program folder,
 * call the library's functions and compare both the loaded scripts and the bytes left on disk.
 * Topics identify a script, since deleting renumbers the sections and a number kept from earlier
 * may then mean another script.
 */
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "speech/scriptlibrary.h"

#include <QTest>

namespace {
const QString List = QStringLiteral("【PRESENTATION】.ini");

QByteArray gbk(const QString &text)
{
    return TextCodec::encode(text);
}

// A list file holding the topics at the given section numbers, each with its text file.
void writeLibrary(const TempProgramFolder &folder, const QList<QPair<int, QString>> &sections)
{
    QByteArray ini;
    // The numbers are written as given, not counted, so a test can leave gaps such as 1, 3.
    for (const auto &[n, topic] : sections) {
        ini += "[Presentation" + QByteArray::number(n) + "]\r\nPresentationName=" + gbk(topic) +
               "\r\nPresentationIndex=" + QByteArray::number(n) + "\r\n";
        folder.writeBytes(topic + QStringLiteral(".txt"), gbk(topic + QStringLiteral("的内容\r\n")));
    }
    folder.writeBytes(List, ini);
}

// Joins topic and section number, so a wrong number fails the comparison as well as a wrong order.
QStringList topics(const QList<Script> &scripts)
{
    QStringList out;
    for (const Script &s : scripts)
        out.append(s.topic + QLatin1Char('@') + QString::number(s.section));
    return out;
}
} // namespace

class ScriptLibraryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsAroundGapsAndReadsTextsWhole()
    {
        TempProgramFolder folder;
        // Section 2 is absent and section 3 has an empty name; neither may end the loading, and
        // neither gives a script.
        folder.writeBytes(List, "[Presentation1]\r\nPresentationName=\xcd\xa8\xd6\xaa\r\nPresentationIndex=1\r\n"
                                "[Presentation3]\r\nPresentationName=\r\nPresentationIndex=3\r\n"
                                "[Presentation4]\r\nPresentationName=abc\r\nPresentationIndex=4\r\n"
                                "[Presentation5]\r\nPresentationName=noon\r\nPresentationIndex=5\r\n");
        folder.writeBytes(QStringLiteral("通知.txt"), "\xc3\xf7\xcc\xec\xcd\xa3\xb5\xe7\r\n"); // 明天停电
        folder.writeBytes(QStringLiteral("ABC.TXT"), "abc\r\n");                               // older name case
        const QList<Script> scripts = ScriptLibrary::load();
        // The numbers come from the list file, not from the position in the result: abc is second
        // but has section 4.
        QCOMPARE(topics(scripts), (QStringList{"通知@1", "abc@4", "noon@5"}));
        QCOMPARE(scripts.at(0).text, QStringLiteral("明天停电\r\n"));
        QCOMPARE(scripts.at(1).text, QStringLiteral("abc\r\n"));
        QCOMPARE(scripts.at(2).text, QString()); // no text file
    }

    void searchIgnoresLetterCase()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {{1, "ABC"}, {2, "xab"}, {3, "noon"}});
        // The hit may lie inside the topic, as in xab, and the hits keep their section numbers.
        QCOMPARE(topics(ScriptLibrary::search(QStringLiteral("ab"))), (QStringList{"ABC@1", "xab@2"}));
        QVERIFY(ScriptLibrary::search(QStringLiteral("zz")).isEmpty());
    }

    void deleteRenumbersInOneWrite()
    {
        TempProgramFolder folder;
        // Sections 1, 3 and 4: removing two leaves 1 and 4, which become 1 and 2, so the older gap
        // closes too.
        writeLibrary(folder, {{1, "one"}, {3, "two"}, {4, "three"}});
        QVERIFY(ScriptLibrary::remove(QStringLiteral("two")));
        QVERIFY(!folder.exists(QStringLiteral("two.txt")));
        QCOMPARE(folder.readBytes(List),
                 QByteArray("[Presentation1]\r\nPresentationName=one\r\nPresentationIndex=1\r\n"
                            "[Presentation2]\r\nPresentationName=three\r\nPresentationIndex=2\r\n"));
        QVERIFY(!ScriptLibrary::remove(QStringLiteral("gone")));
    }

    void lastScriptGuard_data()
    {
        QTest::addColumn<int>("scripts");
        QTest::addColumn<int>("visibleRows");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("one of one, no search") << 1 << 1 << QString() << false;
        // A search hit does not help when the library holds a single script.
        QTest::newRow("one of one, as a search hit") << 1 << 1 << QStringLiteral("mor") << false;
        // With two scripts, one visible row may go if the keyword explains it: morn is part of
        // morning.
        QTest::newRow("hit of two") << 2 << 1 << QStringLiteral("morn") << true;
        // Unlike search, the guard compares letter case, so MORN does not count as the reason for
        // the single row.
        QTest::newRow("hit differing in case is no hit") << 2 << 1 << QStringLiteral("MORN") << false;
        QTest::newRow("one row shown, stale keyword") << 2 << 1 << QStringLiteral("zz") << false;
        QTest::newRow("two rows") << 2 << 2 << QString() << true;
    }
    void lastScriptGuard()
    {
        QFETCH(int, scripts);
        QFETCH(int, visibleRows);
        QFETCH(QString, keyword);
        QFETCH(bool, allowed);
        TempProgramFolder folder;
        QList<QPair<int, QString>> sections{{1, "morning"}, {2, "noon"}};
        // Takes the first one or two entries, so morning is present in both cases.
        writeLibrary(folder, sections.mid(0, scripts));
        QCOMPARE(ScriptLibrary::mayDelete(visibleRows, QStringLiteral("morning"), keyword), allowed);
    }

    void addTakesAFreeNumberAndRefusesDuplicates()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {{1, "abc"}, {3, "noon"}});
        // Blanks around the topic and letter case are ignored. The second argument below is the
        // topic being edited, which may collide with itself but not with another script.
        QVERIFY(ScriptLibrary::topicTaken(QStringLiteral(" ABC ")));
        QVERIFY(!ScriptLibrary::topicTaken(QStringLiteral("ABC"), QStringLiteral("abc"))); // its own topic
        QVERIFY(ScriptLibrary::topicTaken(QStringLiteral("Noon"), QStringLiteral("abc")));
        // The new number is one above the highest, 3 + 1 = 4; the gap at 2 is not filled. The
        // blanks around the topic are cut, as the file name below shows.
        QCOMPARE(ScriptLibrary::add(QStringLiteral(" 通知 "), QStringLiteral("明天停电")), 4);
        QCOMPARE(folder.readBytes(QStringLiteral("通知.txt")), QByteArray("\xc3\xf7\xcc\xec\xcd\xa3\xb5\xe7\r\n"));
        QCOMPARE(topics(ScriptLibrary::load()), (QStringList{"abc@1", "noon@3", "通知@4"}));
        // 0 stands for a refusal, here of a station file's name, and no text file is left behind.
        QCOMPARE(ScriptLibrary::add(QStringLiteral("【PLAYLOG】"), QStringLiteral("x")), 0);
        QVERIFY(!folder.exists(QStringLiteral("【PLAYLOG】.txt")));
    }

    void editFindsItsSectionByTopic()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {{1, "abc"}, {2, "noon"}});
        // Rename: the section keeps its number, the old file goes.
        QCOMPARE(ScriptLibrary::edit(QStringLiteral("abc"), QStringLiteral("abd"), QStringLiteral("新")),
                 ScriptLibrary::EditResult::Saved);
        QVERIFY(!folder.exists(QStringLiteral("abc.txt")));
        QCOMPARE(folder.readBytes(QStringLiteral("abd.txt")), gbk(QStringLiteral("新\r\n")));
        QCOMPARE(topics(ScriptLibrary::load()), (QStringList{"abd@1", "noon@2"}));
        // Same topic: the file is rewritten in place, line breaks as CR LF.
        QCOMPARE(ScriptLibrary::edit(QStringLiteral("noon"), QStringLiteral("noon"), QStringLiteral("x\ny\r\n")),
                 ScriptLibrary::EditResult::Saved);
        // The lone LF became CR LF, the CR LF was not doubled, and one more line break was added
        // at the end.
        QCOMPARE(folder.readBytes(QStringLiteral("noon.txt")), QByteArray("x\r\ny\r\n\r\n"));
        // Renumbered by a delete meanwhile: still found by its topic.
        QVERIFY(ScriptLibrary::remove(QStringLiteral("abd")));
        // Removing abd moved noon from section 2 to 1, so the rename has to end at noon2@1.
        QCOMPARE(ScriptLibrary::edit(QStringLiteral("noon"), QStringLiteral("noon2"), QStringLiteral("y")),
                 ScriptLibrary::EditResult::Saved);
        QCOMPARE(topics(ScriptLibrary::load()), (QStringList{"noon2@1"}));
        // Gone, or nothing loaded: nothing is written.
        const QByteArray before = folder.readBytes(List);
        // abc was renamed to abd and then deleted, so nothing carries that topic now.
        QCOMPARE(ScriptLibrary::edit(QStringLiteral("abc"), QStringLiteral("zzz"), QStringLiteral("y")),
                 ScriptLibrary::EditResult::Gone);
        QCOMPARE(ScriptLibrary::edit(QString(), QStringLiteral("zzz"), QStringLiteral("y")),
                 ScriptLibrary::EditResult::Gone);
        QCOMPARE(folder.readBytes(List), before);
        QVERIFY(!folder.exists(QStringLiteral("zzz.txt")));
    }
};

QTEST_GUILESS_MAIN(ScriptLibraryTest)
#include "scriptlibrary_test.moc"
