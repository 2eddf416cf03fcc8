/*
 * Checks the caption rules without any window: how the shown item advances, at which minutes timed
 * captions start and end, which texts fit, and how captions, colours and fonts survive the way to
 * an ini file and back. Time is passed in as a value, so no test waits. Events are flattened to a
 * short string, which makes a failed comparison readable. Tests that touch files create the
 * temporary program folder before they resolve a path in it.
 */
#include "captions/captionlistfile.h"
#include "captions/captionsequence.h"
#include "captions/captiontext.h"
#include "captions/timedcaptions.h"
#include "common/storedcolour.h"
#include "common/storedfont.h"
#include "fakes/tempprogramfolder.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "store/class1.h"

#include <QTest>

namespace {
// Every time lies on the same fixed day, so a case that crosses midnight has to build its second
// time itself. A text not in HH:mm:ss form would give midnight, not an error.
QDateTime at(const char *time)
{
    return QDateTime(QDate(2026, 5, 4), QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss")));
}

captionTimedRecord record(int number, const char *start, const char *end, const QString &swicth = QStringLiteral("开"))
{
    return {number, QStringLiteral("字幕") + QString::number(number), QString::fromLatin1(start),
            QString::fromLatin1(end), swicth};
}

// "s<n>" for a start of record n, "e" for an end, joined by blanks.
QString events(const QList<TimedCaptionCheck::Event> &list)
{
    // An end carries no record number here, so a comparison shows that a caption ended but not
    // which one.
    QStringList parts;
    for (const auto &event : list)
        parts.append(event.kind == TimedCaptionCheck::Event::Start ? QStringLiteral("s%1").arg(event.record.number)
                                                                   : QStringLiteral("e"));
    return parts.join(QLatin1Char(' '));
}
} // namespace

class CaptionRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loopWithoutSwitchTimeAdvancesAtEachPassEnd()
    {
        CaptionSequence sequence;
        // start() gives item 1 and the first rePlay gives 1 again; only later passes step on, and
        // after item 3 of 3 the count wraps to 1.
        QList<int> shown{sequence.start()};
        QVERIFY(CaptionSequence::passEndAdvances(CaptionMode::Loop, 0));
        for (int pass = 0; pass < 6; ++pass)
            shown.append(sequence.rePlay(3));
        QCOMPARE(shown, (QList<int>{1, 1, 2, 3, 1, 2, 3}));
        // With a switch time of 5 the end of a pass does not change the item in loop mode;
        // orderTick does that by the minute.
        QVERIFY(!CaptionSequence::passEndAdvances(CaptionMode::Loop, 5));
        QVERIFY(!CaptionSequence::passEndAdvances(CaptionMode::Once, 0));
    }

    // Minute by minute: the item a switch starts, 0 for none, -1 for the
    // caption hidden, and whether the timer keeps running.
    void switchingByTime_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("switchTime");
        QTest::addColumn<QList<int>>("minutes");
        QTest::addColumn<bool>("timerRuns");
        // The first switch, at the fifth tick, shows item 1 and not item 2, although start() was
        // called before; items 2 and 3 follow at ticks 10 and 15.
        QTest::newRow("loop every 5 minutes")
            << int(CaptionMode::Loop) << 5 << QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3} << true;
        // Items 1 to 3 take one tick each; the fourth tick finds no further item, hides the
        // caption and stops the timer.
        QTest::newRow("once, one a minute") << int(CaptionMode::Once) << 1 << QList<int>{1, 2, 3, -1} << false;
        // Without a switch time, as in timed mode below, the first tick shows nothing and stops
        // the timer.
        QTest::newRow("once without switch time") << int(CaptionMode::Once) << 0 << QList<int>{0} << false;
        QTest::newRow("timed") << int(CaptionMode::Timed) << 5 << QList<int>{0} << false;
    }

    void switchingByTime()
    {
        QFETCH(int, mode);
        QFETCH(int, switchTime);
        QFETCH(QList<int>, minutes);
        QFETCH(bool, timerRuns);
        CaptionSequence sequence;
        sequence.start();
        bool running = true;
        for (int minute = 0; minute < minutes.size(); ++minute) {
            const auto step = sequence.orderTick(CaptionMode(mode), switchTime, 3);
            // The hide flag is looked at first, so -1 stands for a hidden caption whatever number
            // show holds.
            QCOMPARE(step.hideCaption ? -1 : step.show, minutes[minute]);
            // Overwritten at each tick: only the last one counts, so a row's list has to end at
            // the tick that decides whether the timer runs on.
            running = !step.stopTimer;
        }
        QCOMPARE(running, timerRuns);
    }

    void loweredSwitchTimeSwitchesAtTheNextMinute()
    {
        CaptionSequence sequence;
        sequence.start();
        for (int minute = 0; minute < 5; ++minute)
            QCOMPARE(sequence.orderTick(CaptionMode::Loop, 10, 3).show, 0);
        // Ten lowered to three after five minutes: the count has passed it.
        QCOMPARE(sequence.orderTick(CaptionMode::Loop, 3, 3).show, 1);
        // The switch set the count back to zero, so with a switch time of three two idle ticks
        // come before the third shows item 2.
        QCOMPARE(sequence.orderTick(CaptionMode::Loop, 3, 3).show, 0);
        QCOMPARE(sequence.orderTick(CaptionMode::Loop, 3, 3).show, 0);
        QCOMPARE(sequence.orderTick(CaptionMode::Loop, 3, 3).show, 2);
    }

    void replayAfterRowsWereRemovedFallsBackToTheFirst()
    {
        CaptionSequence sequence;
        // An index of 5 with only three rows left: the first call gives 0 and puts the sequence
        // back, so that the next one gives item 1.
        sequence.captionIndex = 5;
        QCOMPARE(sequence.rePlay(3), 0);
        QCOMPARE(sequence.rePlay(3), 1);
    }

    // Ticks every 10 seconds from a given second; the record runs 08:30 to 08:45.
    void timedCaptionStartsAndEndsAtItsMinutes_data()
    {
        QTest::addColumn<int>("firstSecond");
        QTest::addColumn<int>("tickSeconds");
        QTest::newRow("tick in the first ten seconds") << 5 << 10;
        QTest::newRow("no tick in the first ten seconds") << 15 << 10;
        // Ticks fall at 08:29:40 and 08:31:50, then at 08:44:50 and 08:47:00. Neither 08:30 nor
        // 08:45 sees a tick, so the check has to catch up on the minutes it skipped.
        QTest::newRow("late ticks skip whole minutes") << 20 << 130;
    }

    void timedCaptionStartsAndEndsAtItsMinutes()
    {
        QFETCH(int, firstSecond);
        QFETCH(int, tickSeconds);
        TimedCaptionCheck check;
        const QList<captionTimedRecord> records{record(1, "08:30:00", "08:45:00")};
        QStringList seen;
        // Runs from five minutes before the start to five minutes after the end and keeps only
        // ticks with an event, so a start or end reported twice would lengthen the list.
        for (QDateTime now = at("08:25:00").addSecs(firstSecond); now < at("08:50:00"); now = now.addSecs(tickSeconds))
            if (const QString happened = events(check.check(now, records, true, true)); !happened.isEmpty())
                seen.append(happened);
        QCOMPARE(seen, (QStringList{QStringLiteral("s1"), QStringLiteral("e")}));
        QVERIFY(!check.timedCaptionOn);
    }

    void timedCaptionCases_data()
    {
        QTest::addColumn<QList<captionTimedRecord>>("records");
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("timedMode");
        QTest::addColumn<bool>("captionsOn");
        QTest::addColumn<QString>("expected");
        const QList<captionTimedRecord> one{record(1, "09:00:00", "09:10:00")};
        QTest::newRow("start") << one << "09:00:05" << true << true << "s1";
        // Seconds do not count: 09:00:00 and 09:00:30 are the same minute, so one check reports
        // both events, the start first.
        QTest::newRow("same start and end minute")
            << QList<captionTimedRecord>{record(1, "09:00:00", "09:00:30")} << "09:00:05" << true << true << "s1 e";
        // The second record starts at 09:00:20, after the tick at 09:00:05, yet it is due because
        // its minute is.
        QTest::newRow("two at one minute: both, in order")
            << QList<captionTimedRecord>{record(1, "09:00:00", "09:05:00"), record(2, "09:00:20", "09:07:00")}
            << "09:00:05" << true << true << "s1 s2";
        QTest::newRow("switched off") << QList<captionTimedRecord>{record(1, "09:00:00", "09:10:00",
                                                                          QStringLiteral("关"))}
                                      << "09:00:05" << true << true << "";
        QTest::newRow("captions off") << one << "09:00:05" << true << false << "";
        QTest::newRow("loop mode") << one << "09:00:05" << false << true << "";
    }

    void timedCaptionCases()
    {
        QFETCH(QList<captionTimedRecord>, records);
        QFETCH(QString, now);
        QFETCH(bool, timedMode);
        QFETCH(bool, captionsOn);
        QFETCH(QString, expected);
        TimedCaptionCheck check;
        // The temporary byte array lives until the end of this statement, which is long enough
        // because at() turns the text into a time before it returns.
        const QDateTime when = at(now.toLatin1().constData());
        QCOMPARE(events(check.check(when, records, timedMode, captionsOn)), expected);
        // The minute is handled once.
        QCOMPARE(events(check.check(when.addSecs(10), records, timedMode, captionsOn)), QString());
    }

    void laterStartKeepsItsEndAcrossMidnight()
    {
        TimedCaptionCheck check;
        const QList<captionTimedRecord> records{record(1, "23:50:00", "00:10:00"), record(2, "23:50:00", "23:55:00")};
        QCOMPARE(events(check.check(at("23:50:00"), records, true, true)), QStringLiteral("s1 s2"));
        // The check holds a single end time. Record 2 starts last, so its 23:55:00 replaces the
        // 00:10:00 of record 1.
        QCOMPARE(check.captionEndTime, QStringLiteral("23:55:00"));
        QCOMPARE(events(check.check(at("23:55:00"), records, true, true)), QStringLiteral("e"));

        TimedCaptionCheck overnight;
        const QList<captionTimedRecord> late{record(1, "23:59:00", "00:01:00")};
        QCOMPARE(events(overnight.check(at("23:59:05"), late, true, true)), QStringLiteral("s1"));
        // Built by hand because at() would put it on the day before. It lies 118 seconds after the
        // start tick, and the end 00:01:00 has to be taken as one of the new day.
        QCOMPARE(events(overnight.check(QDateTime(QDate(2026, 5, 5), QTime(0, 1, 3)), late, true, true)),
                 QStringLiteral("e"));
    }

    void byteLimitsCountTheCodePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("255 ASCII") << QString(255, QLatin1Char('a')) << false;
        QTest::newRow("256 ASCII") << QString(256, QLatin1Char('a')) << true;
        // A Chinese character takes two bytes in the code page: 127 of them and one ASCII letter
        // make 255, which still fits, while 128 make 256.
        QTest::newRow("127 Chinese and one ASCII") << QString(127, QChar(0x4e2d)) + QLatin1Char('a') << false;
        QTest::newRow("128 Chinese") << QString(128, QChar(0x4e2d)) << true;
    }

    void byteLimitsCountTheCodePage()
    {
        QFETCH(QString, text);
        QFETCH(bool, tooLong);
        QCOMPARE(CaptionText::tooLong(text), tooLong);
    }

    void pastedLineBreaksAndTabsAreDropped()
    {
        // Nothing takes the place of the dropped characters, not even a blank.
        QCOMPARE(CaptionText::oneLine(QStringLiteral("欢迎\r\n光临\t本店")), QStringLiteral("欢迎光临本店"));
    }

    void listFileBridgesOneGapAndReadsWholeTexts()
    {
        TempProgramFolder folder;
        const QString longText = QString(300, QChar(0x4e2d)); // 600 bytes: no 499-byte cut
        Class1 ini;
        ini.SpecifyIni(programFile(QStringLiteral("【SCROLL】.ini")));
        // A failed QVERIFY returns from the lambda only: the test is marked as failed but goes on
        // with the next call.
        const auto put = [&](int section, const QString &content) {
            QVERIFY(ini.WriteString(QStringLiteral("Scroll%1").arg(section), QStringLiteral("content"), content));
        };
        put(1, longText);
        put(2, QStringLiteral("   "));
        put(3, QStringLiteral("第三<分>条<分隔>"));
        put(6, QStringLiteral("beyond the bridge"));
        const CaptionListRead list = CaptionListFile::read(ini.path());
        QVERIFY(list.readable);
        // The blank section 2 counts as a gap and is bridged to section 3. Sections 4 and 5 are
        // both missing, which ends the list before section 6.
        QCOMPARE(list.items.size(), 2);
        QCOMPARE(list.items[0].content, longText);
        QCOMPARE(list.items[1].content, QStringLiteral("第三<分>条<分隔>"));
    }

    void listFileIsRewrittenInOrderWithItsFourKeys()
    {
        TempProgramFolder folder;
        const QString path = programFile(QStringLiteral("【SCROLL】.ini"));
        // The foreign section is there to vanish: the expected text below starts at [Scroll1], so
        // write has to replace the whole file instead of merging into it.
        folder.writeBytes(QStringLiteral("【SCROLL】.ini"), "[Foreign]\r\nk=v\r\n");
        const QList<CaptionItem> items{
            {QStringLiteral("A"), QStringLiteral("08:00:00"), QStringLiteral("08:10:00"), QStringLiteral("开")}, {}};
        QVERIFY(CaptionListFile::write(path, items));
        // Compared to the byte order of the keys and the spelling swicth; another spelling or
        // order of the keys fails here.
        QCOMPARE(TextCodec::decode(folder.readBytes(QStringLiteral("【SCROLL】.ini"))),
                 QStringLiteral("[Scroll1]\r\ncontent=A\r\nstartTime=08:00:00\r\nendTime=08:10:00\r\nswicth=开\r\n"
                                "[Scroll2]\r\ncontent=\r\nstartTime=\r\nendTime=\r\nswicth=\r\n"));
        // The empty item is no caption when read back.
        QCOMPARE(CaptionListFile::read(path).items, QList<CaptionItem>{items[0]});
    }

    void storedColours_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qint64>("rgb"); // -1: not a colour
        // Red sits in the lowest byte of a stored colour: 255 is 0x0000FF there and 0xFF0000 as
        // RGB.
        QTest::newRow("red BGR") << "255" << qint64(0xFF0000);
        QTest::newRow("blue BGR") << "16711680" << qint64(0x0000FF);
        // The value is 0x80000007: the top bit marks a system colour and the low part, 7, is its
        // index. The button face below is index 15.
        QTest::newRow("menu text system colour") << "-2147483641" << qint64(0x000000);
        QTest::newRow("button face system colour") << "-2147483633" << qint64(0xF0F0F0);
        QTest::newRow("unknown system colour") << "-2147483600" << qint64(-1);
        // -5 is 0xFFFFFFFB, which has the top bit set as well, so testing the sign alone would
        // take it for a system colour.
        QTest::newRow("plain negative") << "-5" << qint64(-1);
        QTest::newRow("beyond 24 bits") << "16777216" << qint64(-1);
        QTest::newRow("no number") << "red" << qint64(-1);
    }

    void storedColours()
    {
        QFETCH(QString, stored);
        QFETCH(qint64, rgb);
        const std::optional<qint32> value = StoredColour::parse(stored);
        QCOMPARE(value.has_value(), rgb >= 0);
        if (value)
            QCOMPARE(qint64(*StoredColour::rgb(*value)), rgb);
        // The outer bytes change places and the middle one stays.
        QCOMPARE(StoredColour::fromRgb(0x123456), 0x563412);
    }

    void fontKeysAreWrittenInOrderAndReadBack()
    {
        TempProgramFolder folder;
        Class1 ini;
        ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
        // Green is the middle byte and reads the same in both byte orders, so 0x00FF00 is stored
        // as 65280.
        const FontChoice font{QStringLiteral("黑体"), 10.5, true, false, true, false, 0x00FF00};
        QVERIFY(StoredFont::write(ini, QStringLiteral("时间字体"), font));
        QCOMPARE(TextCodec::decode(folder.readBytes(QStringLiteral("【CONTROL】.ini"))),
                 QStringLiteral("[时间字体]\r\nName=黑体\r\nSize=10.5\r\nBold=True\r\nItalic=False\r\n"
                                "Underline=True\r\nFontStrikethru=False\r\nForeColor=65280\r\n"));
        const StoredFont read = StoredFont::read(ini, QStringLiteral("时间字体"), StoredFont::NameRequired);
        QVERIFY(read.complete());
        // Laid over a default font choice, a complete read has to leave nothing of that default.
        QCOMPARE(read.over({}), font);
        // The caption font ends at a missing name; the clock font goes on.
        QVERIFY(ini.WriteString(QStringLiteral("时间字体"), QStringLiteral("Name"), QString()));
        // Size=10.5 is still in the file; with NameRequired the empty name alone keeps it from
        // being read.
        QVERIFY(!StoredFont::read(ini, QStringLiteral("时间字体"), StoredFont::NameRequired).pointSize);
        QVERIFY(StoredFont::read(ini, QStringLiteral("时间字体"), StoredFont::NameOptional).complete());
    }
};

// Runs on a core application without a GUI, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(CaptionRulesTest)
#include "captionrules_test.moc"
