#include "speechtasks/speechtaskfile.h"

#include "fakes/tempprogramfolder.h"
#include "forerunnerfile.h"

#include <QTest>

using namespace ForerunnerFile;

namespace {
const QString ttsFile = QStringLiteral("【TTS】.ini");

// Fills only the section, the name and the start. The ordering cases depend on nothing but start
// and section, so the other values stay at their defaults.
SpeechTask taskAt(int section, const QString &start)
{
    SpeechTask t;
    t.section = section;
    t.value(SpeechTask::Name) = QStringLiteral("任务%1").arg(section);
    t.value(SpeechTask::TimeStart) = start;
    return t;
}
} // namespace

class SpeechTaskFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBothKeyOrdersWholeAndLeavesTheFileAlone()
    {
        TempProgramFolder folder;
        // 5 + 150 + 4 = 159 bytes, so a reader that cut values at a shorter fixed length would
        // fail the BGMusic comparison below.
        const QByteArray longPath = "/srv/" + QByteArray(150, 'm') + ".mp3";
        QByteArray second = rewriteSection(2, wuJian, "07:59:00", "2");
        second.replace("TTS_BG_Music=\r\n", "TTS_BG_Music=" + longPath + "\r\n");
        const QByteArray bytes = editorSection(1, zaoJian, "08:00:05", "1") + second;
        folder.writeBytes(ttsFile, bytes);

        const SpeechTaskRead read = SpeechTaskFile::station().read();
        QVERIFY(read.readable);
        QVERIFY(!read.gap);
        QCOMPARE(read.tasks.size(), 2);
        for (const SpeechTask &t : read.tasks) {
            QCOMPARE(t.value(SpeechTask::Week), QStringLiteral("一二三四五六日"));
            QCOMPARE(t.value(SpeechTask::Switch), QStringLiteral("开"));
            QCOMPARE(t.value(SpeechTask::Frequency), QStringLiteral("1"));
            QCOMPARE(t.value(SpeechTask::Speaker), QStringLiteral("VW Hui"));
            QCOMPARE(t.value(SpeechTask::Index), QString::number(t.section));
        }
        QCOMPARE(read.tasks.at(0).name(), QStringLiteral("早间播音"));
        QCOMPARE(read.tasks.at(0).startSecond(), 8 * 3600 + 5);
        QCOMPARE(read.tasks.at(1).name(), QStringLiteral("午间广播"));
        QCOMPARE(read.tasks.at(1).value(SpeechTask::BGMusic), QString::fromLatin1(longPath));
        // Nothing was missing from either section, so read() must not write: the mixed key orders
        // and the late start in front of the early one stay as they were.
        QCOMPARE(folder.readBytes(ttsFile), bytes);
    }

    // Reading can write. An empty Frequency is filled with 1 on its own line, while an absent
    // Delay has no line to fill and is appended as 0 after the last key of its section.
    void backFillsFrequencyInPlaceAndDelayAtTheEndOfTheSection()
    {
        TempProgramFolder folder;
        QByteArray first = editorSection(1, zaoJian, "08:00:05", "1");
        // Takes Delay out completely and leaves Frequency present but empty, which gives one
        // section both kinds of missing value.
        first.replace("TTS_Delay=0\r\nTTS_Frequency=1\r\n", "TTS_Frequency=\r\n");
        QByteArray second = rewriteSection(2, wuJian, "09:00:00", "2");
        folder.writeBytes(ttsFile, first + second);

        const SpeechTaskRead read = SpeechTaskFile::station().read();
        QCOMPARE(read.tasks.at(0).value(SpeechTask::Frequency), QStringLiteral("1"));
        QCOMPARE(read.tasks.at(0).value(SpeechTask::Delay), QStringLiteral("0"));
        QByteArray expected = first;
        expected.replace("TTS_Frequency=\r\n", "TTS_Frequency=1\r\nTTS_Delay=0\r\n");
        // The second section lacks nothing and must come through byte for byte, although the first
        // one in front of it has grown.
        QCOMPARE(folder.readBytes(ttsFile), expected + second);
    }

    void readsSectionsBeyondTheCountAndMarksTheGap()
    {
        TempProgramFolder folder;
        QByteArray empty = rewriteSection(2, "", "06:00:00", "2");
        folder.writeBytes(ttsFile, editorSection(1, zaoJian, "08:00:05", "1") + empty +
                                       rewriteSection(9, wuJian, "07:00:00", "9"));
        const SpeechTaskRead read = SpeechTaskFile::station().read();
        QVERIFY(read.gap);
        QCOMPARE(read.tasks.size(), 2);
        QCOMPARE(read.tasks.at(1).section, 9);
    }

    void rewritesSortedInTheRewriteOrder()
    {
        TempProgramFolder folder;
        folder.writeBytes(ttsFile,
                          editorSection(1, zaoJian, "08:00:05", "1") + editorSection(3, wuJian, "07:59:00", "3"));
        const SpeechTaskFile file = SpeechTaskFile::station();
        QString error;
        QVERIFY2(file.rewrite(file.read().tasks, &error), qPrintable(error));
        QCOMPARE(folder.readBytes(ttsFile),
                 rewriteSection(1, wuJian, "07:59:00", "1") + rewriteSection(2, zaoJian, "08:00:05", "2"));
    }

    void refusesARewriteThatWouldLoseUnreadableLines()
    {
        TempProgramFolder folder;
        const QByteArray bytes = editorSection(1, zaoJian, "08:00:05", "1") + "\xff\xfe\x80=broken\r\n" +
                                 editorSection(3, wuJian, "07:59:00", "3");
        folder.writeBytes(ttsFile, bytes);
        const SpeechTaskFile file = SpeechTaskFile::station();
        QString error;
        QVERIFY(!file.rewrite(file.read().tasks, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(folder.readBytes(ttsFile), bytes);
    }

    void addsANewTaskAfterTheHighestSectionInTheEditorOrder()
    {
        TempProgramFolder folder;
        const QByteArray bytes = editorSection(1, zaoJian, "08:00:05", "1") + editorSection(5, wuJian, "09:00:00", "5");
        folder.writeBytes(ttsFile, bytes);
        SpeechTask task = SpeechTaskFile::station().read().tasks.at(0);
        task.value(SpeechTask::Name) = QStringLiteral("眼保健操");
        task.value(SpeechTask::TimeStart) = QStringLiteral("07:00:05");
        // The new number is the highest section plus one, 5 + 1 = 6; the free numbers 2 to 4 are
        // not used. The copied task still carries section 1 and Index 1, and add() replaces both.
        QCOMPARE(SpeechTaskFile::station().add(task), 6);
        QCOMPARE(folder.readBytes(ttsFile), bytes + editorSection(6, yanBao, "07:00:05", "6"));
    }

    void ordersStartsStrictlyBySecondThenSection()
    {
        struct Case {
            const char *what;
            SpeechTask a;
            SpeechTask b;
            bool aFirst;
        } cases[] = {
            {"priority digit of one minute", taskAt(2, "09:00:01"), taskAt(1, "09:00:03"), true},
            {"earlier minute", taskAt(1, "08:00:05"), taskAt(2, "07:59:00"), false},
            {"equal starts by section", taskAt(1, "08:00:05"), taskAt(2, "08:00:05"), true},
            {"unreadable counts as midnight", taskAt(3, "8点"), taskAt(1, "00:00:01"), true},
        };
        for (const Case &c : cases) {
            // Both directions and the comparison of a task with itself are checked, because a sort
            // needs a strict order: exactly one of two different tasks comes first, and no task
            // comes before itself.
            QVERIFY2(SpeechTaskFile::startsBefore(c.a, c.b) == c.aFirst, c.what);
            QVERIFY2(SpeechTaskFile::startsBefore(c.b, c.a) == !c.aFirst, c.what);
            QVERIFY2(!SpeechTaskFile::startsBefore(c.a, c.a), c.what);
        }
    }
};

QTEST_GUILESS_MAIN(SpeechTaskFileTest)
#include "speechtaskfile_test.moc"
