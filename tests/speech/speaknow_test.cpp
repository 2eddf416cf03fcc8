#include "fakes/fakespeechvoice.h"
#include "fakes/scripteddialogs.h"
#include "speech/speaknow.h"

#include <QTest>

namespace {
struct Console {
    ScriptedDialogs boxes;
    FakeSpeechVoice voice;
    SpeakNow speakNow{voice};
    QStringList controls; // "speaking" / "idle", as updateSpeakControls was called
    QStringList debug;
    QStringList logged;
    int mainVolume = 70;
    QList<int> volumes;

    Console()
    {
        speakNow.setBackgroundVolume(20);
        speakNow.setMusicHooks({[] {}, [this] { return mainVolume; }, [this](int v) { volumes.append(v); }});
        speakNow.setConsoleHooks({[this](bool on) { controls.append(on ? "speaking" : "idle"); },
                                  [this](const QString &m, const QString &d) { debug.append(m + d); },
                                  [] { return 11; }});
        speakNow.setLogger([this](const QString &line) { logged.append(line); });
    }
};
} // namespace

class SpeakNowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyTextIsRefused()
    {
        Console c;
        c.speakNow.SpeakBtn_Click();
        QCOMPARE(c.boxes.messages(), QStringList{"朗读内容不能为空"});
        QVERIFY(c.voice.calls.isEmpty());
        QVERIFY(c.controls.isEmpty());
    }

    void speaksWithTheFlagsAndLowersTheMusicUntilTheStreamEnds()
    {
        Console c;
        c.speakNow.setText(QStringLiteral("你好"));
        c.speakNow.SpeakBtn_Click();
        QCOMPARE(c.voice.calls, (QStringList{"purge", "speak:11:你好"}));
        QCOMPARE(c.controls, QStringList{"speaking"});
        QCOMPARE(c.debug, QStringList{"Speak"});
        QCOMPARE(c.volumes, QList<int>{20});
        c.speakNow.streamEnded();
        QCOMPARE(c.volumes, (QList<int>{20, 70}));
        QCOMPARE(c.controls.last(), QStringLiteral("idle"));
    }

    void aFailedRequestIsLoggedAndLeavesTheConsoleIdle()
    {
        Console c;
        c.voice.speakFailure = QStringLiteral("没有可用的语音");
        c.speakNow.setText(QStringLiteral("你好"));
        c.speakNow.SpeakBtn_Click();
        QCOMPARE(c.debug, (QStringList{"Speak", "Speak Error: 没有可用的语音"}));
        QCOMPARE(c.logged, QStringList{"朗读失败: 没有可用的语音"});
        QCOMPARE(c.controls, QStringList{"idle"});
        QVERIFY(c.volumes.isEmpty());
        QVERIFY(!c.speakNow.isSpeaking());
    }

    void stopPurgesTheVoiceAndBringsTheMusicBack()
    {
        Console c;
        c.speakNow.setText(QStringLiteral("你好"));
        c.speakNow.SpeakBtn_Click();
        c.voice.calls.clear();
        c.speakNow.StopBtn_Click();
        QCOMPARE(c.voice.calls, QStringList{"purge"});
        QCOMPARE(c.debug.last(), QStringLiteral("Stop"));
        QCOMPARE(c.volumes, (QList<int>{20, 70}));
        c.speakNow.streamEnded(); // a late end changes nothing more
        QCOMPARE(c.volumes.size(), 2);
    }
};

QTEST_MAIN(SpeakNowTest)
#include "speaknow_test.moc"
