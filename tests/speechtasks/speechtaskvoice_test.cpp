#include "speechtasks/speechtaskvoice.h"

#include "fakes/tempprogramfolder.h"
#include "speechtasks/speechcontentfiles.h"
#include "store/class1.h"
#include "store/textfile.h"

#include <QTest>

using Start = SpeechScheduleTarget::Start;

namespace {
// Section TTS3 of 【TTS】.ini with the given rate, and content files for
// "早操" (words), "空" (blanks only).
struct Folder {
    // The ini object must be pointed at the file before the first WriteString. Only section TTS3
    // is written, so any other task number has no settings.
    explicit Folder(const QString &rate)
    {
        ini.SpecifyIni(folder.file(QStringLiteral("【TTS】.ini")));
        const QList<std::pair<const char *, QString>> keys = {
            {"TTS_Rate", rate},
            {"TTS_txtVolume", QStringLiteral("90")},
            {"TTS_Speaker", QStringLiteral("普通话女声")},
            {"TTS_BG_Music", QStringLiteral("/music/bg.mp3")},
            {"TTS_BGVolume", QStringLiteral("15")},
            {"TTS_Tone", QStringLiteral("1是")},
            {"TTS_Frequency", QStringLiteral("3次")},
        };
        for (const auto &[key, value] : keys)
            ini.WriteString(QStringLiteral("TTS3"), QString::fromLatin1(key), value);
        TextFile::writeLines(folder.file(QStringLiteral("早操.ini")), {QStringLiteral("同学们，早操时间到了")});
        TextFile::writeLines(folder.file(QStringLiteral("空.ini")), {QStringLiteral("  ")});
    }
    // The voice is a member and not a fresh value for each call, so a test can see what a refused
    // read leaves behind.
    Start read(const QString &name, int task = 3)
    {
        SpeechContentFiles contents(folder.path());
        return SpeechTaskVoice::read(ini, contents, task, name, voice);
    }
    // Declared first and therefore destroyed last, after the ini object that works on a file
    // inside it.
    TempProgramFolder folder;
    Class1 ini;
    SpeechTaskVoice voice;
};
} // namespace

class SpeechTaskVoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsTheTasksSettingsAndWords()
    {
        Folder f(QStringLiteral("-2"));
        QCOMPARE(f.read(QStringLiteral("早操")), Start::Started);
        QCOMPARE(f.voice.rate, -2);
        QCOMPARE(f.voice.textVolume, 90);
        QCOMPARE(f.voice.speaker, QStringLiteral("普通话女声"));
        QCOMPARE(f.voice.backgroundMusic, QStringLiteral("/music/bg.mp3"));
        QCOMPARE(f.voice.backgroundVolume, QStringLiteral("15"));
        // Tone and frequency are stored with text behind the number, and the leading digits count:
        // "1是" gives 1 and "3次" gives 3. The background volume stays a string.
        QCOMPARE(f.voice.tone, 1);
        QCOMPARE(f.voice.frequency, 3);
        QVERIFY(f.voice.text.startsWith(QStringLiteral("同学们，早操时间到了")));
    }

    void refusesWhatCannotBeSpoken_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("expected");
        QTest::newRow("rate no number") << QStringLiteral("快") << QStringLiteral("早操") << 3 << int(Start::Failed);
        QTest::newRow("no such section") << QStringLiteral("0") << QStringLiteral("早操") << 4 << int(Start::Failed);
        QTest::newRow("content file missing")
            << QStringLiteral("0") << QStringLiteral("午休") << 3 << int(Start::Unspeakable);
        QTest::newRow("content blank") << QStringLiteral("0") << QStringLiteral("空") << 3 << int(Start::Unspeakable);
        QTest::newRow("name fails the name test")
            << QStringLiteral("0") << QStringLiteral("../早操") << 3 << int(Start::Unspeakable);
    }
    void refusesWhatCannotBeSpoken()
    {
        QFETCH(QString, rate);
        QFETCH(QString, name);
        QFETCH(int, task);
        QFETCH(int, expected);
        Folder f(rate);
        f.voice.text = QStringLiteral("上一次的话");
        QCOMPARE(int(f.read(name, task)), expected);
        QCOMPARE(f.voice.text, QStringLiteral("上一次的话"));
    }
};

QTEST_GUILESS_MAIN(SpeechTaskVoiceTest)
#include "speechtaskvoice_test.moc"
