#include "fakes/fakeclock.h"
#include "fakes/recordingoptioneffects.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "common/controlini.h"
#include "frame/frame11.h"
#include "frame/optionkeys.h"
#include "frame/optionpage.h"
#include "frame/settingsloader.h"
#include "frame/settingsrules.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

using namespace ControlIni;
using namespace OptionKeys;

namespace {
void store(const QString &section, const QString &key, const QString &value, const QString &file = FileName)
{
    Class1 ini;
    ini.SpecifyIni(programFile(file));
    QVERIFY(ini.WriteString(section, key, value));
}

QString stored(const QString &section, const QString &key)
{
    Class1 ini;
    ini.SpecifyIni(programFile(FileName));
    return ini.ReadString(section, key);
}
} // namespace

class SettingsLoaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The page is constructed with
    // *m_effects, so the effects must exist first.
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_effects = std::make_unique<RecordingOptionEffects>();
        m_speech = std::make_unique<RecordingSpeechTarget>();
        m_playWindow = std::make_unique<RecordingPlayWindowTarget>();
        m_page = std::make_unique<OptionPage>(*m_effects);
    }
    // Takes the fixture down in reverse order, the page before the effects it was given and the
    // folder last. Calling it twice does no harm, because reset() on an empty unique_ptr does
    // nothing.
    void cleanup()
    {
        m_page.reset();
        m_playWindow.reset();
        m_speech.reset();
        m_effects.reset();
        m_folder.reset();
    }

    void startWithoutFilesGivesDefaultsAndWritesOnlyTheStartDelay()
    {
        load();

        for (QCheckBox *box : m_page->findChildren<QCheckBox *>())
            QVERIFY2(box->checkState() == Qt::Unchecked, qPrintable(box->objectName()));
        QCOMPARE(control<QComboBox>("cboDelayRun")->currentText(), QStringLiteral("5"));
        QCOMPARE(control<QTimeEdit>("DTPicStartTime")->time(), QTime(8, 0));
        QCOMPARE(control<QTimeEdit>("DTPicEndTime")->time(), QTime(23, 59));
        QCOMPARE(control<QTimeEdit>("DTPCloseTime")->time(), QTime(23, 58, 50));
        QVERIFY(control<QTimeEdit>("DTPicStartTime")->isEnabled());
        QVERIFY(!control("chkAlarmTell")->isEnabled());
        QCOMPARE(control<QLineEdit>("txtLogoTop")->text(), QStringLiteral("0"));

        QCOMPARE(m_speech->timeCount, QStringLiteral("300"));
        QCOMPARE(m_speech->mode, 0);
        QCOMPARE(m_speech->musicNum, QStringLiteral("3"));
        QCOMPARE(m_speech->calls, (QStringList{"loadSpeechWindow", "setTimeCountPlayTTS(0)", "setPlayTTSmode(0)",
                                               "setChangeSongToSpeak(0)", "setPlayMusicNum(3)"}));
        QCOMPARE(m_playWindow->calls, (QStringList{"setPlayWindowBoxes(0,0,0,0)", "autoSearchSize", "setChannel(0)",
                                                   "setCheckFullSelect(0)"}));
        QCOMPARE(m_effects->calls,
                 (QStringList{"paintPlayLists", "run_nettime", "resetFunctionButtonColor(TTS)", "moveOverlayLogo(0,0)",
                              QStringLiteral("setPlayListTabCaption(%1)").arg(SettingsRules::playListTabCaption(false)),
                              "setOverlayLogoVisible(false)", "resetFunctionButtonColor(Advertising)",
                              "hidePictureShow", "resetFunctionButtonColor(Scroll)", "hideCaptionWindow"}));
        QVERIFY(m_effects->messages.isEmpty());

        QCOMPARE(m_folder->readBytes(FileName), QByteArray("[AppRunDelayl]\r\nAppRunDelayVal=5\r\n"));
        QVERIFY(!m_folder->exists(TimerFile));
    }

    // A box ticked at design (媒体广告) given each stored text.
    void storedTextDecidesTheBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("ticked") << "1" << SettingsRules::Ticked;
        QTest::newRow("unticked") << "0" << SettingsRules::Unticked;
        QTest::newRow("empty unticks") << "" << SettingsRules::Unticked;
        QTest::newRow("not a number unticks") << "abc" << SettingsRules::Unticked;
        QTest::newRow("grey") << "2" << SettingsRules::Grey;
        QTest::newRow("half rounds to even grey") << "1.5" << SettingsRules::Grey;
        QTest::newRow("leading number") << "1xyz" << SettingsRules::Ticked;
        QTest::newRow("blanks around") << " 1 " << SettingsRules::Ticked;
        QTest::newRow("negative keeps design") << "-3" << SettingsRules::Ticked;
        QTest::newRow("too large keeps design") << "99999" << SettingsRules::Ticked;
    }
    void storedTextDecidesTheBox()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        store(Boxes, ShowPictures, text);
        load();
        QCOMPARE(OptionPage::value(control("chkPic")), state);
        QCOMPARE(stored(Boxes, ShowPictures), text.trimmed()); // never written back
    }

    void startDelay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("logged");
        QTest::newRow("long delay is announced") << "45"
                                                 << "45" << true;
        QTest::newRow("thirty is not announced") << "30"
                                                 << "30" << false;
        QTest::newRow("zero") << "0"
                              << "5" << false;
        QTest::newRow("past the choices") << "75"
                                          << "5" << false;
        QTest::newRow("missing") << QString() << "5" << false;
        QTest::newRow("not a number") << "abc"
                                      << "5" << false;
        QTest::newRow("fraction") << "1.5"
                                  << "5" << false;
        QTest::newRow("negative") << "-3"
                                  << "5" << false;
        QTest::newRow("leading number") << "12s"
                                        << "12" << false;
    }
    void startDelay()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(bool, logged);
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(7, 15, 0)));
        if (!text.isNull())
            store(StartDelaySection, StartDelay, text);
        load();
        QCOMPARE(control<QComboBox>("cboDelayRun")->currentText(), shown);
        QCOMPARE(stored(StartDelaySection, StartDelay), shown);
        const QStringList expected{QStringLiteral("[2026-05-04 07:15:00]启动延时为45秒，请稍等...")};
        QCOMPARE(m_effects->messages, logged ? expected : QStringList());
    }

    void hideFormIsWrittenBackOnlyWhenItChanges()
    {
        store(Boxes, HideForm, QStringLiteral("1.0"));
        load();
        QVERIFY(control("chkHideFormAll")->isChecked());
        QCOMPARE(stored(Boxes, HideForm), QStringLiteral("1"));

        cleanup();
        init();
        store(Boxes, HideForm, QStringLiteral("0"));
        const QByteArray before = m_folder->readBytes(FileName);
        load();
        QVERIFY(!control("chkHideFormAll")->isChecked());
        QCOMPARE(m_folder->readBytes(FileName), before + "[AppRunDelayl]\r\nAppRunDelayVal=5\r\n");
    }

    void speechModesGoToTheSpeechWindowWhileLoading()
    {
        store(StartDelaySection, StartDelay, QStringLiteral("20"));
        store(WorkingPeriodSection, WorkingPeriodOn, QStringLiteral("1"));
        store(WorkingPeriodSection, WorkingPeriodEnd, QStringLiteral("18:00:00"));
        store(Boxes, Speech, QStringLiteral("1"));
        store(SpeechSection, SpeechInterval, QStringLiteral("600"));
        store(SpeechSection, SpeechMode, QStringLiteral("1.5"));
        store(SpeechSection, ChangeSongToSpeak, QStringLiteral("1"));
        store(SpeechSection, MusicNumControl, QStringLiteral("60"));
        QString seenAtLoad;
        m_speech->onLoad = [&] {
            seenAtLoad = QStringLiteral("%1 %2 %3 %4")
                             .arg(control<QComboBox>("cboDelayRun")->currentText())
                             .arg(OptionPage::value(control("chkWorkTime")))
                             .arg(control<QTimeEdit>("DTPicEndTime")->time().toString(QStringLiteral("HH:mm:ss")))
                             .arg(OptionPage::value(control("chkTTS")));
        };
        m_speech->loadState.setLoading(false);
        load();
        QCOMPARE(seenAtLoad, QStringLiteral("20 1 18:00:00 1"));
        QCOMPARE(m_speech->timeCount, QStringLiteral("600"));
        QCOMPARE(m_speech->mode, 2);
        QCOMPARE(m_speech->changeSong, Qt::Checked);
        QCOMPARE(m_speech->musicNum, QStringLiteral("60"));
        QVERIFY(!m_speech->loadingFlagEverClear);
        QVERIFY(!m_speech->loadState.loading());
    }

    void unusableSpeechModesAreRefusedOrDefaulted_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("songs");
        QTest::addColumn<QString>("expectedSongs");
        QTest::newRow("zero songs") << "abc"
                                    << "3"
                                    << "0"
                                    << "3";
        QTest::newRow("too many songs") << "5"
                                        << "-1"
                                        << "61"
                                        << "3";
    }
    void unusableSpeechModesAreRefusedOrDefaulted()
    {
        QFETCH(QString, interval);
        QFETCH(QString, mode);
        QFETCH(QString, songs);
        QFETCH(QString, expectedSongs);
        store(SpeechSection, SpeechInterval, interval);
        store(SpeechSection, SpeechMode, mode);
        store(SpeechSection, MusicNumControl, songs);
        store(SpeechSection, ChangeSongToSpeak, QStringLiteral("7"));
        load();
        QCOMPARE(m_speech->timeCount, QStringLiteral("300"));
        QVERIFY(!m_speech->calls.join(QLatin1Char(' ')).contains(QStringLiteral("setPlayTTSmode")));
        QVERIFY(!m_speech->calls.join(QLatin1Char(' ')).contains(QStringLiteral("setChangeSongToSpeak")));
        QCOMPARE(m_speech->musicNum, expectedSongs);
    }

    // Channel 2 is passed on and 3 is not, with no fallback to 0. A missing key does give channel
    // 0, as the start without files shows.
    void channelOutsideTheOptionsSetsNone()
    {
        store(ChannelSection, Channel, QStringLiteral("2"));
        load();
        QVERIFY(m_playWindow->calls.contains(QStringLiteral("setChannel(2)")));
        cleanup();
        init();
        store(ChannelSection, Channel, QStringLiteral("3"));
        load();
        QVERIFY(!m_playWindow->calls.join(QLatin1Char(' ')).contains(QStringLiteral("setChannel")));
    }

    void shutdownTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QTime>("shown");
        QTest::newRow("full time") << "23:00:00" << QTime(23, 0);
        QTest::newRow("hours and minutes") << "23:00" << QTime(23, 0);
        QTest::newRow("four characters") << "9:00" << QTime(23, 58, 50);
        QTest::newRow("missing") << QString() << QTime(23, 58, 50);
        QTest::newRow("no time keeps design") << "abcdef" << QTime(23, 59, 57);
    }
    void shutdownTime()
    {
        QFETCH(QString, text);
        QFETCH(QTime, shown);
        if (!text.isNull())
            store(ShutdownSection, ShutdownTime, text, TimerFile);
        load();
        QCOMPARE(control<QTimeEdit>("DTPCloseTime")->time(), shown);
    }

    void autoStartEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("none") << QString() << false << QStringList();
        QTest::newRow("our own path with blanks") << "  /opt/tollanix/Tollanix " << true << QStringList();
        QTest::newRow("another program") << "/old/Tollanix" << true
                                         << QStringList{QStringLiteral(
                                                "[2026-05-04 08:00:00]/old/Tollanix为原启动路径，可在选项设置中更改")};
    }
    void autoStartEntry()
    {
        QFETCH(QString, entry);
        QFETCH(bool, ticked);
        QFETCH(QStringList, log);
        FakeClock clock;
        m_effects->autoRunValue = entry;
        load();
        QCOMPARE(control("chkAutoRun")->isChecked(), ticked);
        QCOMPARE(m_effects->messages, log);
    }

    void tickedOptionsSetTheirLocksAndOverlay()
    {
        store(WorkingPeriodSection, WorkingPeriodOn, QStringLiteral("1"));
        store(WorkingPeriodSection, WorkingPeriodStart, QStringLiteral("07:30:00"));
        store(WorkingPeriodSection, WorkingPeriodEnd, QStringLiteral("not a time"));
        store(Boxes, TimeShow, QStringLiteral("1"));
        store(Boxes, Logo, QStringLiteral("1"));
        store(LogoTopSection, LogoTop, QStringLiteral("12abc"));
        store(LogoLeftSection, LogoLeft, QStringLiteral("40.5"));
        store(Boxes, CloseComputer, QStringLiteral("1"));
        store(Boxes, FullScreen, QStringLiteral("1"));
        store(Boxes, ViewList, QStringLiteral("1"));
        store(ClockFontSection, QStringLiteral("Name"), QStringLiteral("Noto Sans"));
        load();

        QCOMPARE(control<QTimeEdit>("DTPicStartTime")->time(), QTime(7, 30));
        QCOMPARE(control<QTimeEdit>("DTPicEndTime")->time(), QTime(23, 59));
        QVERIFY(!control<QTimeEdit>("DTPicStartTime")->isEnabled());
        QVERIFY(!control<QTimeEdit>("DTPicEndTime")->isEnabled());
        QVERIFY(control("chkAlarmTell")->isEnabled());
        QVERIFY(!control<QLineEdit>("txtLogoTop")->isEnabled());
        QCOMPARE(control<QLineEdit>("txtLogoTop")->text(), QStringLiteral("12"));
        QCOMPARE(control<QLineEdit>("txtLogoLeft")->text(), QStringLiteral("40.5"));
        QVERIFY(!control<QTimeEdit>("DTPCloseTime")->isEnabled());
        QVERIFY(m_effects->calls.contains(QStringLiteral("moveOverlayLogo(12,40)")));
        QVERIFY(m_effects->calls.contains(QStringLiteral("setOverlayLogoVisible(true)")));
        QVERIFY(m_effects->calls.contains(QStringLiteral("setOverlayClockVisible(true)")));
        QVERIFY(m_effects->calls.contains(QStringLiteral("applyClockFont")));
        QCOMPARE(m_effects->lastFont.name, std::optional(QStringLiteral("Noto Sans")));
        QVERIFY(m_effects->calls.contains(
            QStringLiteral("setPlayListTabCaption(%1)").arg(SettingsRules::playListTabCaption(true))));
        QVERIFY(m_playWindow->calls.contains(QStringLiteral("setCheckFullSelect(2)")));
        QVERIFY(!m_effects->calls.contains(QStringLiteral("showPictureShow")));
    }

    void placedLogTipsBoxIsLoaded()
    {
        MessageLog log;
        QWidget optionTab;
        Frame11 messagePanel(log, &optionTab);
        m_page->placeLogTips(messagePanel);
        store(Boxes, LogTips, QStringLiteral("1"));
        load();
        QVERIFY(widgetNamed<QCheckBox>(optionTab, "chkLogTips")->isChecked());
    }

    void weekdaysAreLoaded()
    {
        store(Boxes, Sunday, QStringLiteral("1"));
        store(Boxes, Wednesday, QStringLiteral("1"));
        load();
        QVERIFY(control("chkSund")->isChecked());
        QVERIFY(control("ChkWednesday")->isChecked());
        QVERIFY(!control("chkMonday")->isChecked());
        QVERIFY(!m_page->resetRunMarked());
    }

private:
    // The page's control of that name, as the operator finds it.
    template<typename T = QCheckBox>
    T *control(const char *name) const
    {
        return widgetNamed<T>(*m_page, name);
    }

    void load()
    {
        SettingsLoader(*m_page, *m_effects, *m_speech, *m_playWindow, m_speech->loadState).getSelectControl();
    }

    // Members are destroyed in reverse order of declaration, which gives the same sequence as
    // cleanup(): page first, folder last.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<RecordingOptionEffects> m_effects;
    std::unique_ptr<RecordingSpeechTarget> m_speech;
    std::unique_ptr<RecordingPlayWindowTarget> m_playWindow;
    std::unique_ptr<OptionPage> m_page;
};

// The option page is made of widgets, so this test needs a full QApplication and not the GUI-less
// main.
QTEST_MAIN(SettingsLoaderTest)
#include "settingsloader_test.moc"
