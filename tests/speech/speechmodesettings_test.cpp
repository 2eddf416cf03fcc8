/*
 * Checks that each speech mode control stores its choice under its own key of the settings file,
 * and stores nothing while the settings are being loaded. The test's own Class1 works on the same
 * path as the object under test, so it sees what really reached the file.
 */
#include "speech/speechmodesettings.h"

#include "fakes/tempprogramfolder.h"
#include "store/class1.h"

#include <QTest>

#include <functional>

class SpeechModeSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachClickWritesItsOwnKeyAndNothingWhileLoading()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("【CONTROL】.ini"));
        Class1 ini;
        ini.SpecifyIni(path);
        // A mode of 2 and a row in a foreign section are there beforehand, so an unwanted write or
        // a lost row can be noticed.
        ini.WriteString(QStringLiteral("TTS_SET"), QStringLiteral("PlayTTSmode"), QStringLiteral("2"));
        ini.WriteString(QStringLiteral("其他"), QStringLiteral("键"), QStringLiteral("值"));
        SettingsLoadState loadState;
        SpeechModeSettings settings(path, loadState);

        // The object was built before this call, so it must look at the shared state on each
        // click. A load that fills the controls would otherwise write its values straight back.
        loadState.setLoading(true);
        settings.OptPlayTTSmode_Click(1);
        settings.cboPlayMusicNum_Click(QStringLiteral("5"));
        settings.cboTimeCountplayTTS_Click(QStringLiteral("600"));
        settings.chkChangeSongToSpeak_Click(true);
        loadState.setLoading(false);
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("PlayTTSmode")), QStringLiteral("2"));
        // A key that was never written reads as an empty text.
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("MusicNumControl")), QString());

        struct Case {
            std::function<void()> click;
            const char *key;
            const char *value;
        };
        // The cases run in order on one file. The entry 12首 is stored as the bare number 12, and
        // unticking writes 0 instead of removing the key.
        const Case cases[] = {
            {[&] { settings.OptPlayTTSmode_Click(1); }, "PlayTTSmode", "1"},
            {[&] { settings.cboPlayMusicNum_Click(QStringLiteral("12首")); }, "MusicNumControl", "12"},
            {[&] { settings.cboTimeCountplayTTS_Click(QStringLiteral("9999")); }, "intervalCountTTS", "9999"},
            {[&] { settings.chkChangeSongToSpeak_Click(true); }, "ChangeSongToSpeak", "1"},
            {[&] { settings.chkChangeSongToSpeak_Click(false); }, "ChangeSongToSpeak", "0"},
        };
        for (const Case &c : cases) {
            const QString before = ini.ReadString(QStringLiteral("其他"), QStringLiteral("键"));
            c.click();
            QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QString::fromLatin1(c.key)),
                     QString::fromLatin1(c.value));
            QCOMPARE(ini.ReadString(QStringLiteral("其他"), QStringLiteral("键")), before);
        }
        // The mode written by the first case is still there, so the later clicks touched only
        // their own keys.
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("PlayTTSmode")), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(SpeechModeSettingsTest)
#include "speechmodesettings_test.moc"
