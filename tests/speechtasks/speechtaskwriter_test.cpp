#include "speechtasks/speechtaskwriter.h"

#include "fakes/tempprogramfolder.h"
#include "store/class1.h"

#include <QTest>

namespace {
const QString ttsFile = QStringLiteral("【TTS】.ini");

// The start date is fixed so that the date row 2026-11-30 lies exactly one day before it, whatever
// day the test runs on. Everything else keeps the form's defaults.
SpeechTaskForm formNamed(const QString &name, const QString &content = QStringLiteral("早上好"))
{
    SpeechTaskForm form;
    form.name = name;
    form.content = content;
    form.dateStart = QDate(2026, 12, 1);
    return form;
}

// Lists the keys of one section in file order, which reading by key could not show. The whole
// header line is compared, so TTS1 does not match TTS10, and a key ends at the first equals sign
// even if its value contains another.
QStringList keysOf(const QByteArray &bytes, const QByteArray &section)
{
    QStringList keys;
    bool inside = false;
    for (const QByteArray &line : bytes.split('\n')) {
        // Splitting at the line feed leaves the carriage return on each line; without trimming, no
        // header would match.
        const QByteArray l = line.trimmed();
        if (l.startsWith('['))
            inside = l == "[" + section + "]";
        else if (inside && l.contains('='))
            keys.append(QString::fromLatin1(l.left(l.indexOf('='))));
    }
    return keys;
}
} // namespace

class SpeechTaskWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checksRefuseInOrder_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("forbidden character") << "name"
                                             << "a:b"
                                             << "任务名称不允许输入半角特殊字符包括  \" \\ / : * ? < > |";
        QTest::newRow("station file name") << "name"
                                           << "【SONG】"
                                           << "任务名称不能与软件自身的文件同名，请换一个名称";
        QTest::newRow("start after end") << "timeStart"
                                         << "23:11"
                                         << "不许结束时间小于开始时间";
        QTest::newRow("end date before start") << "dateEnd"
                                               << "2026-11-30"
                                               << "不允许结束日期小于开始日期";
        QTest::newRow("blank name") << "name"
                                    << "   "
                                    << "不允许任务名称或内容为空";
        QTest::newRow("empty text") << "content"
                                    << ""
                                    << "不允许任务名称或内容为空";
        QTest::newRow("empty interval") << "interval"
                                        << ""
                                        << "不允许间隔分钟超出0-1200之间";
        QTest::newRow("interval 1201") << "interval"
                                       << "1201"
                                       << "不允许间隔分钟超出0-1200之间";
        QTest::newRow("frequency 0") << "frequency"
                                     << "0"
                                     << "不允许次数超出1-10之间";
        QTest::newRow("frequency 11") << "frequency"
                                      << "11"
                                      << "不允许次数超出1-10之间";
        QTest::newRow("priority x") << "priority"
                                    << "x"
                                    << "不允许优先值超出0-9之间";
        QTest::newRow("no weekday") << "week"
                                    << ""
                                    << "不允许星期为空";
        QTest::newRow("name taken") << "name"
                                    << "Taken"
                                    << "该名称已存在，请查看音乐列表和语音列表的内容！";
        QTest::newRow("interval 0 passes") << "interval"
                                           << "0"
                                           << "";
        QTest::newRow("frequency 3x passes") << "frequency"
                                             << "3x"
                                             << "";
        QTest::newRow("equal times pass") << "timeStart"
                                          << "23:10"
                                          << "";
    }
    void checksRefuseInOrder()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        SpeechTaskForm form = formNamed(QStringLiteral("晨读"));
        if (field == u"name")
            form.name = value;
        else if (field == u"content")
            form.content = value;
        else if (field == u"timeStart")
            form.timeStart = QTime::fromString(value, QStringLiteral("HH:mm"));
        else if (field == u"dateEnd")
            form.dateEnd = QDate::fromString(value, Qt::ISODate);
        else if (field == u"interval")
            form.interval = value;
        else if (field == u"frequency")
            form.frequency = value;
        else if (field == u"priority")
            form.priority = value;
        else if (field == u"week")
            form.week.fill(false);
        const auto nameFree = [](const QString &name) { return name.compare(u"taken", Qt::CaseInsensitive) != 0; };
        QCOMPARE(form.check(nameFree), message);
    }

    void delayOutOfRangeBecomesZeroAndPriorityBecomesTheSecondsDigit()
    {
        SpeechTaskForm form = formNamed(QStringLiteral("  晨读 "));
        form.delay = QStringLiteral("121");
        form.timeStart = QTime(7, 45, 13);
        form.priority = QStringLiteral("9");
        // check() changes the form as well as judging it: a delay of 121 is out of range and
        // becomes 0 without a message, and the blanks around the name are removed.
        QCOMPARE(form.check([](const QString &) { return true; }), QString());
        QCOMPARE(form.delay, QStringLiteral("0"));
        QCOMPARE(form.name, QStringLiteral("晨读"));
        form.applyPriority();
        // Only the last digit of the seconds is replaced and the tens stay: 13 with priority 9
        // becomes 19. Tasks of the same minute thereby start in order of priority.
        QCOMPARE(form.timeStart, QTime(7, 45, 19));
        // The first flag is Monday, so flags 1, 3 and 5 give 一三五.
        form.week = {true, false, true, false, true, false, false};
        QCOMPARE(form.weekToStr(), QStringLiteral("一三五"));
    }

    void newTaskIsStoredInTheEditorsKeyOrderWithItsText()
    {
        TempProgramFolder folder;
        SpeechTaskWriter writer = SpeechTaskWriter::station();
        SpeechTaskForm form = formNamed(QStringLiteral(" 晨读 "), QStringLiteral(" 第一行\n第二行 "));
        QCOMPARE(writer.save(form, std::nullopt), QString());

        const QStringList expected{"TTS_Name",    "TTS_TimeStart", "TTS_TimeEnd",   "TTS_DateStart", "TTS_DateEnd",
                                   "TTS_Week",    "TTS_Interval",  "TTS_Switch",    "TTS_BGVolume",  "TTS_Tone",
                                   "TTS_Speaker", "TTS_Rate",      "TTS_txtVolume", "TTS_BG_Music",  "TTS_Index",
                                   "TTS_Delay",   "TTS_Frequency"};
        QCOMPARE(keysOf(folder.readBytes(ttsFile), "TTS1"), expected);
        Class1 ini;
        ini.SpecifyIni(folder.file(ttsFile));
        QCOMPARE(ini.ReadString("TTS1", "TTS_Name"), QStringLiteral("晨读"));
        QCOMPARE(ini.ReadString("TTS1", "TTS_TimeStart"), QStringLiteral("08:00:05"));
        QCOMPARE(ini.ReadString("TTS1", "TTS_Index"), QStringLiteral("1"));
        QCOMPARE(writer.readContent(QStringLiteral("晨读")), QStringLiteral("第一行\r\n第二行"));
    }

    void namesAreTakenAcrossBothListsButNotByTheTaskItself()
    {
        TempProgramFolder folder;
        // A media task named Music, placed in the other list before any speech task is saved.
        folder.writeBytes(QStringLiteral("【SONG】.ini"), "[FileInfo1]\r\nName=Music\r\nIndex=1\r\n");
        SpeechTaskWriter writer = SpeechTaskWriter::station();
        SpeechTaskForm first = formNamed(QStringLiteral("News"));
        QCOMPARE(writer.save(first, std::nullopt), QString());

        SpeechTaskForm media = formNamed(QStringLiteral(" music "));
        // " music " is refused because names are compared without outer blanks and without regard
        // to case, across both lists.
        QCOMPARE(writer.save(media, std::nullopt), QStringLiteral("该名称已存在，请查看音乐列表和语音列表的内容！"));
        SpeechTaskForm again = formNamed(QStringLiteral("NEWS "));
        QCOMPARE(writer.save(again, std::nullopt), QStringLiteral("该名称已存在，请查看音乐列表和语音列表的内容！"));
        SpeechTaskForm own = formNamed(QStringLiteral("news"));
        // The same comparison would find the task itself, so its old name is exempt; otherwise no
        // task could be saved again under its own name.
        QCOMPARE(writer.save(own, QStringLiteral("News")), QString());
        QCOMPARE(writer.findSection(QStringLiteral("NEWS")), std::optional<int>(1));
    }

    void renameKeepsTheSectionAndMovesTheText()
    {
        TempProgramFolder folder;
        SpeechTaskWriter writer = SpeechTaskWriter::station();
        SpeechTaskForm a = formNamed(QStringLiteral("甲"));
        SpeechTaskForm b = formNamed(QStringLiteral("乙"));
        QCOMPARE(writer.save(a, std::nullopt), QString());
        QCOMPARE(writer.save(b, std::nullopt), QString());

        SpeechTaskForm renamed = formNamed(QStringLiteral("丙"), QStringLiteral("新内容"));
        QCOMPARE(writer.save(renamed, QStringLiteral("甲")), QString());
        // A rename edits the section in place, so 丙 keeps number 1 and does not move behind 乙. The
        // content file follows the name: 甲.ini is gone and the new words are under 丙.
        QCOMPARE(writer.findSection(QStringLiteral("丙")), std::optional<int>(1));
        QVERIFY(!folder.exists(QStringLiteral("甲.ini")));
        QCOMPARE(writer.readContent(QStringLiteral("丙")), QStringLiteral("新内容"));

        // The same name keeps its file; a task that has gone is not recreated.
        SpeechTaskForm same = formNamed(QStringLiteral("丙"), QStringLiteral("再改"));
        QCOMPARE(writer.save(same, QStringLiteral("丙")), QString());
        QCOMPARE(writer.readContent(QStringLiteral("丙")), QStringLiteral("再改"));
        SpeechTaskForm gone = formNamed(QStringLiteral("丁"));
        // 甲 was renamed above, so there is no section left to edit. The save is refused instead of
        // adding 丁 as a new task.
        QCOMPARE(writer.save(gone, QStringLiteral("甲")), QStringLiteral("任务“甲”已不在播音任务列表中，未能保存"));
        QVERIFY(!writer.findSection(QStringLiteral("丁")));
    }

    void switchWritesOnlyItsKey()
    {
        TempProgramFolder folder;
        SpeechTaskWriter writer = SpeechTaskWriter::station();
        SpeechTaskForm a = formNamed(QStringLiteral("甲"));
        QCOMPARE(writer.save(a, std::nullopt), QString());
        QByteArray before = folder.readBytes(ttsFile);
        QVERIFY(writer.setSwitch(1, QStringLiteral("关")));
        // Applies the expected change to the saved bytes, so the comparison fails if any other
        // byte of the file moves.
        before.replace("TTS_Switch=\xbf\xaa", "TTS_Switch=\xb9\xd8"); // 开 to 关 in the code page
        QCOMPARE(folder.readBytes(ttsFile), before);
    }

    void loadedTaskFillsTheFormKeepingWhatCannotBeRead()
    {
        SpeechTask task = formNamed(QStringLiteral("甲")).toTask(3);
        task.value(SpeechTask::TimeStart) = QStringLiteral("07:45:03");
        task.value(SpeechTask::DateEnd) = QStringLiteral("never");
        task.value(SpeechTask::BGVolume) = QStringLiteral("300");
        task.value(SpeechTask::Week) = QStringLiteral("二日");
        SpeechTaskForm base;
        base.dateEnd = QDate(2030, 1, 1);
        const SpeechTaskForm form = SpeechTaskForm::fromTask(task, base);
        // The reverse of applyPriority(): the last digit of 07:45:03 is the priority.
        QCOMPARE(form.priority, QStringLiteral("3"));
        // "never" is no date, so the end date of the base form stays. A volume of 300 is not taken
        // over either and comes out as 10.
        QCOMPARE(form.dateEnd, QDate(2030, 1, 1));
        QCOMPARE(form.bgVolume, QStringLiteral("10"));
        QCOMPARE(form.weekToStr(), QStringLiteral("二日"));
        // The ending counts in either case and with a blank behind it. In the next line .wav
        // stands inside a sentence, so that is text to be spoken.
        QVERIFY(SpeechTaskForm::namesWave(QStringLiteral("/srv/voice/news.WAV ")));
        QVERIFY(!SpeechTaskForm::namesWave(QStringLiteral("news.wav and then many more words")));
    }
};

QTEST_GUILESS_MAIN(SpeechTaskWriterTest)
#include "speechtaskwriter_test.moc"
