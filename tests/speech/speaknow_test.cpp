#include "fakes/fakespeechengine.h"
#include "fakes/scripteddialogs.h"
#include "speech/speaknow.h"
#include "speech/speechaudiooutput.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {
class FakeAudioOutput final : public SpeechAudioOutput {
public:
    void playFile(const QString &path) override
    {
        QFile f(path);
        played.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        lastPath = path;
    }
    void stop() override { ++stops; }

    QList<QByteArray> played;
    QString lastPath;
    int stops = 0;
};

struct Console {
    ScriptedDialogs boxes;
    FakeSpeechEngine engine;
    FakeAudioOutput output;
    QPushButton speakBtn;
    QPushButton stopBtn;
    SpeakNow speakNow{engine, output};
    int mainVolume = 70;
    QList<int> volumes;
    int fadeStops = 0;

    Console()
    {
        speakNow.attachButtons(&speakBtn, &stopBtn);
        speakNow.setBackgroundVolume(20);
        speakNow.setMusicHooks({[this] { ++fadeStops; }, [this] { return mainVolume; },
                                [this](int v) { volumes.append(v); }});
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
        QVERIFY(c.engine.texts.isEmpty());
        QVERIFY(c.speakBtn.isEnabled());
        QVERIFY(!c.stopBtn.isEnabled());
    }

    void speaksThroughThePlayerWithTheBusySigns()
    {
        Console c;
        c.speakNow.setText(QStringLiteral("现在是北京时间,9:00整"));
        c.speakNow.SpeakBtn_Click();
        QCOMPARE(c.engine.texts, QStringList{"现在是北京时间,9:00整"});
        QCOMPARE(c.output.played, QList<QByteArray>{c.engine.wav});
        QVERIFY(c.speakNow.isSpeaking());
        QVERIFY(!c.speakBtn.isEnabled());
        QVERIFY(c.stopBtn.isEnabled());
        QCOMPARE(c.fadeStops, 1);
        QCOMPARE(c.volumes, QList<int>{20});

        c.speakNow.playbackFinished();
        QVERIFY(!c.speakNow.isSpeaking());
        QVERIFY(c.speakBtn.isEnabled());
        QVERIFY(!c.stopBtn.isEnabled());
        QCOMPARE(c.volumes, (QList<int>{20, 70}));
        QVERIFY(!QFile::exists(c.output.lastPath));
    }

    void stopEndsTheSpeechAndRaisesTheMusic()
    {
        Console c;
        c.speakNow.setText(QStringLiteral("测试"));
        c.speakNow.SpeakBtn_Click();
        c.speakNow.StopBtn_Click();
        QVERIFY(!c.speakNow.isSpeaking());
        QCOMPARE(c.volumes, (QList<int>{20, 70}));
        QVERIFY(c.speakBtn.isEnabled());
    }

    void aSynthesisFailureIsLoggedAndSpeaksNothing()
    {
        Console c;
        QStringList log;
        c.speakNow.setLogger([&log](const QString &line) { log.append(line); });
        c.engine.failWith = QStringLiteral("找不到语音");
        c.speakNow.setText(QStringLiteral("测试"));
        c.speakNow.SpeakBtn_Click();
        QVERIFY(c.output.played.isEmpty());
        QVERIFY(!c.speakNow.isSpeaking());
        QVERIFY(c.volumes.isEmpty());
        QCOMPARE(log.size(), 1);
        QVERIFY(log[0].contains(QStringLiteral("找不到语音")));
    }
};

QTEST_MAIN(SpeakNowTest)
#include "speaknow_test.moc"
