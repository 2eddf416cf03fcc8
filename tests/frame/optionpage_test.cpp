/*
 * Operates the controls of an OptionPage and checks what follows in three places: the values
 * stored in the settings files, the calls recorded by the fake effects object, and the state left
 * in the controls. init() builds a new folder, dialogs, effects and page before every test, so no
 * stored value or recorded call passes from one test to the next. The operator's changes are made
 * with click() or a key press, which run the page's handlers. setChecked() and
 * OptionPage::setValue() mostly prepare a state, though a few controls, such as chkHideFormAll,
 * write on such a change too.
 */
#include "fakes/recordingoptioneffects.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "common/controlini.h"
#include "frame/optionkeys.h"
#include "frame/optionpage.h"
#include "frame/settingsrules.h"
#include "platform/programfolder.h"
#include "store/class1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {
// Opens the file anew through its own Class1 at each call, so a test sees what was written to disk
// and not what the page remembers.
QString stored(const QString &file, const QString &section, const QString &key)
{
    Class1 ini;
    ini.SpecifyIni(programFile(file));
    return ini.ReadString(section, key);
}

// Shorthand for the Boxes section. The keys of chkNetTime and chkWorkTime lie in other sections
// and have to be read with stored().
QString box(const QString &key)
{
    return stored(ControlIni::FileName, ControlIni::Boxes, key);
}

// Builds the call as the recorder spells it. The caption comes from SettingsRules, so these rows
// check that it is passed on, not its wording.
QString tabCaption(bool ticked)
{
    return QStringLiteral("setPlayListTabCaption(%1)").arg(SettingsRules::playListTabCaption(ticked));
}
} // namespace

class OptionPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and also before each data row. The page comes last because it
    // is built on the effects object.
    void init()
    {
        m_folder = std::make_unique<TempProgramFolder>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_effects = std::make_unique<RecordingOptionEffects>();
        m_page = std::make_unique<OptionPage>(*m_effects);
    }
    void cleanup()
    {
        // Released in reverse order, the page first because it was given *m_effects. Without these
        // resets the next init() would create the new folder before the old one is removed, as an
        // assignment to a unique_ptr deletes the old object last.
        m_page.reset();
        m_effects.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    // Each box from unticked: a click writes "1" and runs the ticked
    // effects, a second click writes "0" and runs the unticked ones.
    void clickWritesKeyAndAppliesEffects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // Both lists are compared whole, so they fix the order and the number of the calls as well
        // as their names.
        QTest::addColumn<QStringList>("onTick");
        QTest::addColumn<QStringList>("onUntick");

        using namespace ControlIni;
        using namespace OptionKeys;
        // For boxes whose click stores the key and has no other effect.
        const QStringList none;
        // The name is used twice: as the row's label in the test report and as the object name by
        // which the test finds the box.
        const auto row = [](const char *name, const QString &section, const QString &key, const QStringList &tick,
                            const QStringList &untick) {
            QTest::newRow(name) << QString::fromLatin1(name) << section << key << tick << untick;
        };
        row("checkVoiceValue", Boxes, PersonalVolume, {"VolSet(50)"}, {"VolSet(50)"});
        row("chkAlarmTell", Boxes, AlarmTell, none, none);
        row("chkAutoBackList", Boxes, AutoBackList, none, none);
        row("chkCloseComputer", Boxes, CloseComputer, none, none);
        row("chkclsRetime", Boxes, NoPlayCloseComputer, none, none);
        row("chkMonday", Boxes, Monday, none, none);
        row("ChkTuesday", Boxes, Tuesday, none, none);
        row("ChkWednesday", Boxes, Wednesday, none, none);
        row("ChkThursday", Boxes, Thursday, none, none);
        row("ChkFriday", Boxes, Friday, none, none);
        row("ChkSaturday", Boxes, Saturday, none, none);
        row("chkSund", Boxes, Sunday, none, none);
        row("chkHideFormAll", Boxes, HideForm, none, none);
        // The colouring touches all four views, so the same repaints run whether the box is ticked
        // or unticked.
        const QStringList paint{"paintPlayLists", "paintTaskGrid", "paintSpeechTaskGrids", "paintScriptGrid"};
        row("chkListColor", Boxes, ListColor, paint, paint);
        row("chkLowPathName", Boxes, FileNameShow, none, none);
        // Ticking opens the time window; unticking stores "0" and has no effect to run.
        row("chkNetTime", NetTimeSection, NetTime, {"showNetworkTimeWindow"}, none);
        row("chkPic", Boxes, ShowPictures, {"showPictureShow", "resetFunctionButtonColor(Advertising)"},
            {"resetFunctionButtonColor(Advertising)"});
        // This list holds when chkPic starts unticked, because ticking the screen saver also ticks
        // chkPic. Unticking leaves chkPic alone, so no effect runs.
        row("chkPingBao", Boxes, ScreenSaver,
            {"showPictureShow", "showPictureShow", "resetFunctionButtonColor(Advertising)"}, none);
        row("chkScrollOpen", Boxes, ScrollText,
            {"showScrollCaption", "showCaptionWindow", "startCaptions", "resetFunctionButtonColor(Scroll)"},
            {"stopCaptions", "resetFunctionButtonColor(Scroll)"});
        row("chkTimeShow", Boxes, TimeShow, {"setOverlayClockVisible(true)", "showClockFontWindow", "applyClockFont"},
            {"setOverlayClockVisible(false)"});
        row("chkTTS", Boxes, Speech,
            {"setSpeechCheckRunning(true)", "getTTS_ini", "showSpeechWindow", "resetFunctionButtonColor(TTS)"},
            {"clearSpeechStatus", "setSpeechCheckRunning(false)", "getTTS_ini", "hideSpeechWindow",
             "resetFunctionButtonColor(TTS)"});
        row("chkViewList", Boxes, ViewList, {tabCaption(true)}, {tabCaption(false)});
        // Ticking is accepted here because the pickers still hold their design times, 08:00 to
        // 23:59, which form a valid period.
        row("chkWorkTime", WorkingPeriodSection, WorkingPeriodOn, {"IntiLoad(false)", "noPlayTime"},
            {"IntiLoad(false)", "noPlayTime"});
    }
    void clickWritesKeyAndAppliesEffects()
    {
        QFETCH(QString, name);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QStringList, onTick);
        QFETCH(QStringList, onUntick);

        auto *option = m_page->findChild<QCheckBox *>(name);
        // Stops the row if no box has this name; the lines below would otherwise use a null
        // pointer.
        QVERIFY(option);
        // Some boxes, such as chkTTS, are ticked by design, and their first click would then store
        // "0" instead of "1".
        OptionPage::setValue(option, SettingsRules::Unticked);
        // chkPic is ticked by design too, and its state changes what chkPingBao does when ticked.
        // For the chkPic row this repeats the line above and does no harm.
        OptionPage::setValue(control("chkPic"), SettingsRules::Unticked);
        // Drops whatever the preparation recorded, so the comparison sees the click's calls alone.
        m_effects->calls.clear();

        option->click();
        QCOMPARE(stored(ControlIni::FileName, section, key), QStringLiteral("1"));
        QCOMPARE(m_effects->calls, onTick);

        m_effects->calls.clear();
        option->click();
        QCOMPARE(stored(ControlIni::FileName, section, key), QStringLiteral("0"));
        QCOMPARE(m_effects->calls, onUntick);
    }

    void spaceBarChangeIsWrittenLikeAClick()
    {
        // The page has to be visible for the box to take the focus.
        m_page->show();
        OptionPage::setValue(control("chkPic"), SettingsRules::Unticked);
        control("chkPic")->setFocus();
        // Sends press and release; a check box toggles on the release of the space bar.
        QTest::keyClick(control("chkPic"), Qt::Key_Space);
        QVERIFY(control("chkPic")->isChecked());
        QCOMPARE(box(ControlIni::ShowPictures), QStringLiteral("1"));
        QVERIFY(m_effects->calls.contains(QStringLiteral("showPictureShow")));
    }

    void settingABoxInCodeRunsNoHandler()
    {
        // The first two are ticked by design and the third is not, so all three calls are real
        // changes. Setting a box to the state it already has would emit no toggle and prove
        // nothing.
        control("chkTTS")->setChecked(false);
        control("chkPic")->setChecked(false);
        control("chkWorkTime")->setChecked(true);
        // The absent file is the stronger check: any write, even of an unchanged value, would have
        // created it. It also shows that building the page stores nothing.
        QVERIFY(!m_folder->exists(ControlIni::FileName));
        QVERIFY(m_effects->calls.isEmpty());
    }

    void hideFormAndStartDelayWriteOnEveryChange()
    {
        // Uses setChecked() and not click(), as this box and the delay list store their value on
        // any change, including one made in code.
        control("chkHideFormAll")->setChecked(true);
        QCOMPARE(box(ControlIni::HideForm), QStringLiteral("1"));
        // The list is not editable, so setCurrentText() has an effect just for a text that is
        // among its entries, here 1 to 60.
        control<QComboBox>("cboDelayRun")->setCurrentText(QStringLiteral("20"));
        QCOMPARE(stored(ControlIni::FileName, ControlIni::StartDelaySection, ControlIni::StartDelay),
                 QStringLiteral("20"));
    }

    void autoRunBoxShowsWhatIsReallyStored()
    {
        // Ticked by design. Unticking it in code runs no handler, which is why the final list of
        // calls starts with autoRunSet(true) from the first click.
        control("chkAutoRun")->setChecked(false);
        control("chkAutoRun")->click();
        QVERIFY(control("chkAutoRun")->isChecked());
        QCOMPARE(m_effects->autoRunValue, m_effects->programPath);
        control("chkAutoRun")->click();
        QVERIFY(!control("chkAutoRun")->isChecked());
        QVERIFY(m_effects->autoRunValue.isEmpty());

        // A refused write: the box goes back to unticked.
        m_effects->refuseAutoRun = true;
        control("chkAutoRun")->click();
        QVERIFY(!control("chkAutoRun")->isChecked());
        // The refused attempt is recorded as well, but putting the box back adds no fourth call.
        QCOMPARE(m_effects->calls, (QStringList{QStringLiteral("autoRunSet(true)"), QStringLiteral("autoRunSet(false)"),
                                                QStringLiteral("autoRunSet(true)")}));
    }

    void startDelayOffersOneToSixtyWithNothingChosen()
    {
        QCOMPARE(control<QComboBox>("cboDelayRun")->count(), 60);
        QCOMPARE(control<QComboBox>("cboDelayRun")->itemText(0), QStringLiteral("1"));
        QCOMPARE(control<QComboBox>("cboDelayRun")->itemText(59), QStringLiteral("60"));
        // -1 means that no entry is selected, so a new page does not show a delay nobody chose.
        QCOMPARE(control<QComboBox>("cboDelayRun")->currentIndex(), -1);
        QVERIFY(!control<QComboBox>("cboDelayRun")->isEditable());
    }

    void greyBoxClickedBecomesTickedThenUnticked()
    {
        OptionPage::setValue(control("chkAlarmTell"), SettingsRules::Grey);
        QCOMPARE(OptionPage::value(control("chkAlarmTell")), SettingsRules::Grey);
        // The third click is the telling one. Once a QCheckBox has been set to the partial state,
        // Qt's own cycle goes from unticked back to partial; here a click must move between ticked
        // and unticked, and grey is not reached again.
        control("chkAlarmTell")->click();
        QCOMPARE(box(ControlIni::AlarmTell), QStringLiteral("1"));
        control("chkAlarmTell")->click();
        QCOMPARE(box(ControlIni::AlarmTell), QStringLiteral("0"));
        control("chkAlarmTell")->click();
        QCOMPARE(box(ControlIni::AlarmTell), QStringLiteral("1"));
    }

    void speechAndScreenSaverWriteTheirKeyLast()
    {
        OptionPage::setValue(control("chkTTS"), SettingsRules::Unticked);
        control("chkTTS")->click();
        // The key is written after the button colour, the last effect.
        QCOMPARE(m_effects->calls.last(), QStringLiteral("resetFunctionButtonColor(TTS)"));
        QCOMPARE(box(ControlIni::Speech), QStringLiteral("1"));

        // Both boxes start unticked, so that ticking the screen saver has to tick chkPic, store
        // its key as well and tell the operator with one message.
        OptionPage::setValue(control("chkPingBao"), SettingsRules::Unticked);
        OptionPage::setValue(control("chkPic"), SettingsRules::Unticked);
        control("chkPingBao")->click();
        QCOMPARE(m_dialogs->messages(), QStringList{QStringLiteral("选择该功能同时会选择广告播放")});
        QVERIFY(control("chkPic")->isChecked());
        QCOMPARE(box(ControlIni::ShowPictures), QStringLiteral("1"));
        QCOMPARE(box(ControlIni::ScreenSaver), QStringLiteral("1"));

        // The link works one way: unticking the screen saver leaves chkPic ticked and its stored
        // "1" untouched.
        control("chkPingBao")->click();
        QCOMPARE(box(ControlIni::ScreenSaver), QStringLiteral("0"));
        QVERIFY(control("chkPic")->isChecked());
        QCOMPARE(box(ControlIni::ShowPictures), QStringLiteral("1"));
    }

    void shutdownBoxWritesTimeOnlyWhenTicked()
    {
        control<QTimeEdit>("DTPCloseTime")->setTime(QTime(22, 30, 57));
        QCOMPARE(control<QTimeEdit>("DTPCloseTime")->time(), QTime(22, 30, 57)); // seconds kept behind "HH:mm"
        control("chkCloseComputer")->click();
        QCOMPARE(box(ControlIni::CloseComputer), QStringLiteral("1"));
        // The time goes to TimerFile, while the box itself is stored in the file of the other
        // boxes. It is written with its seconds although the picker displays hours and minutes.
        QCOMPARE(stored(OptionKeys::TimerFile, OptionKeys::ShutdownSection, OptionKeys::ShutdownTime),
                 QStringLiteral("22:30:57"));
        // The picker is locked while the shutdown is on, so the time shown stays the time stored.
        QVERIFY(!control<QTimeEdit>("DTPCloseTime")->isEnabled());

        // A disabled picker can still be changed in code. Unticking must not store this 06:00, so
        // the file keeps 22:30:57.
        control<QTimeEdit>("DTPCloseTime")->setTime(QTime(6, 0));
        control("chkCloseComputer")->click();
        QCOMPARE(box(ControlIni::CloseComputer), QStringLiteral("0"));
        QCOMPARE(stored(OptionKeys::TimerFile, OptionKeys::ShutdownSection, OptionKeys::ShutdownTime),
                 QStringLiteral("22:30:57"));
        QVERIFY(control<QTimeEdit>("DTPCloseTime")->isEnabled());
    }

    void weekdayMarksResetRunUntilApplied()
    {
        QVERIFY(!m_page->resetRunMarked());
        // A weekday click stores its key and sets the mark; the plan is not worked out again until
        // cmdResetRun is clicked, which runs noPlayTime once and clears the mark.
        control("ChkSaturday")->click();
        QVERIFY(m_page->resetRunMarked());
        QVERIFY(!m_effects->calls.contains(QStringLiteral("noPlayTime")));
        control<QPushButton>("cmdResetRun")->click();
        QVERIFY(!m_page->resetRunMarked());
        QCOMPARE(m_effects->calls, QStringList{QStringLiteral("noPlayTime")});
    }

    void workingPeriodAcceptedLocksPickersAndApplies_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        // The boundary case: an end equal to the start is accepted, and just an earlier end is
        // refused.
        QTest::newRow("start equals end") << QTime(8, 0) << QTime(8, 0);
        QTest::newRow("start before end") << QTime(8, 0) << QTime(17, 30);
    }
    void workingPeriodAcceptedLocksPickersAndApplies()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        control<QTimeEdit>("DTPicStartTime")->setTime(start);
        control<QTimeEdit>("DTPicEndTime")->setTime(end);
        m_page->effectColor();
        control("chkWorkTime")->click();
        using namespace ControlIni;
        using namespace OptionKeys;
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodOn), QStringLiteral("1"));
        // Stored as hours, minutes and seconds, so 08:00 becomes 08:00:00.
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodStart), SettingsRules::timeText(start));
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodEnd), SettingsRules::timeText(end));
        // The pickers are locked while the period is on, whereas chkAlarmTell is the reverse:
        // usable while it is on and disabled once it is off.
        QVERIFY(!control<QTimeEdit>("DTPicStartTime")->isEnabled());
        QVERIFY(!control<QTimeEdit>("DTPicEndTime")->isEnabled());
        QVERIFY(control("chkAlarmTell")->isEnabled());
        QVERIFY(!m_page->resetRunMarked());

        control("chkWorkTime")->click();
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodOn), QStringLiteral("0"));
        QVERIFY(control<QTimeEdit>("DTPicStartTime")->isEnabled());
        QVERIFY(!control("chkAlarmTell")->isEnabled());
    }

    void workingPeriodRefusedKeepsStoredValuesAndBox()
    {
        control("chkWorkTime")->click(); // 08:00 to 23:59 stored, box ticked
        control<QTimeEdit>("DTPicStartTime")->setEnabled(true);
        // 09:00 to 08:00 ends before it starts, so the next click must be refused.
        control<QTimeEdit>("DTPicStartTime")->setTime(QTime(9, 0));
        control<QTimeEdit>("DTPicEndTime")->setTime(QTime(8, 0));
        m_effects->calls.clear();

        // This click would untick the box, but the times are checked all the same. On refusal the
        // box goes back to ticked, the three stored values stay as they were and no effect runs.
        control("chkWorkTime")->click();
        QCOMPARE(m_dialogs->messages(), QStringList{QStringLiteral("结束时间不能小于开始时间")});
        QVERIFY(control("chkWorkTime")->isChecked());
        using namespace ControlIni;
        using namespace OptionKeys;
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodOn), QStringLiteral("1"));
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodStart), QStringLiteral("08:00:00"));
        QCOMPARE(stored(FileName, WorkingPeriodSection, WorkingPeriodEnd), QStringLiteral("23:59:00"));
        QVERIFY(m_effects->calls.isEmpty());
    }

    void clockFontIsReadWhenTimeShowTicked()
    {
        // Written straight to the file after the page was built, so the font passes this test only
        // if the page reads it at the moment of the click.
        Class1 ini;
        ini.SpecifyIni(programFile(ControlIni::FileName));
        ini.WriteString(ControlIni::ClockFontSection, QStringLiteral("Name"), QStringLiteral("Noto Sans"));
        ini.WriteString(ControlIni::ClockFontSection, QStringLiteral("Size"), QStringLiteral("20"));
        control("chkTimeShow")->click();
        QCOMPARE(m_effects->lastFont.name, std::optional(QStringLiteral("Noto Sans")));
        QCOMPARE(m_effects->lastFont.pointSize, std::optional(20.0));
        // No key for bold was written, so it must not come out as set.
        QVERIFY(!m_effects->lastFont.bold);
    }

    void failedWriteIsLogged()
    {
        // A directory where the settings file should be makes every write fail.
        QVERIFY(QDir(m_folder->path()).mkdir(ControlIni::FileName));
        control("chkAlarmTell")->click();
        // One failed write gives one message, and it names the key so that the lost setting can be
        // identified.
        QCOMPARE(m_effects->messages.size(), 1);
        QVERIFY(m_effects->messages.first().contains(QStringLiteral("AlarmTell")));
    }

    void controlsCarryCaptionsTooltipsAndDesignStates()
    {
        QCOMPARE(control("chkPic")->text(), QStringLiteral("媒体广告"));
        QCOMPARE(control("chkWorkTime")->toolTip(), QStringLiteral("不勾选则默认为全天播放，勾选则按时间段播放"));
        QCOMPARE(control("chkSund")->toolTip(), QStringLiteral("星期日不播放"));
        QVERIFY(control("chkListColor")->toolTip().isEmpty());
        const QList<QCheckBox *> tickedAtDesign{control("chkPic"),         control("chkScrollOpen"),
                                                control("chkTTS"),         control("chkPingBao"),
                                                control("chkLowPathName"), control("chkAutoRun")};
        // Goes over all check boxes of the page, so a new box that starts ticked must be added to
        // the list above.
        for (QCheckBox *b : m_page->findChildren<QCheckBox *>())
            QCOMPARE(b->isChecked(), tickedAtDesign.contains(b));
        QCOMPARE(control<QTimeEdit>("DTPicStartTime")->time(), QTime(8, 0));
        QCOMPARE(control<QTimeEdit>("DTPicEndTime")->time(), QTime(23, 59));
        QCOMPARE(control<QTimeEdit>("DTPCloseTime")->time(), QTime(23, 59, 57));
        QCOMPARE(control<QTimeEdit>("DTPicStartTime")->displayFormat(), QStringLiteral("HH:mm"));
        // 消息提醒 lies with the message panel: nothing to load until it is placed.
        m_page->loadBox(ControlIni::LogTips, SettingsRules::Ticked);
        QVERIFY(!m_page->boxTicked(ControlIni::LogTips));
    }

    // Each reading follows its own box and no other.
    void readingsFollowTheirBoxes()
    {
        using Reading = bool (OptionPage::*)() const;
        const QList<std::pair<const char *, Reading>> readings{{"chkPic", &OptionPage::pictureShowOn},
                                                               {"chkScrollOpen", &OptionPage::captionsOn},
                                                               {"chkTTS", &OptionPage::speechOn},
                                                               {"checkVoiceValue", &OptionPage::personalVolumeOn},
                                                               {"chkPingBao", &OptionPage::screenSaverOn},
                                                               {"chkHideFormAll", &OptionPage::hideWindowsOn},
                                                               {"chkLowPathName", &OptionPage::fileNameOnlyOn},
                                                               {"chkViewList", &OptionPage::previewListOn},
                                                               {"chkListColor", &OptionPage::listColourOn},
                                                               {"chkNetTime", &OptionPage::netTimeOn},
                                                               {"chkTimeShow", &OptionPage::clockOn},
                                                               {"chkLogo", &OptionPage::logoOn},
                                                               {"chkAutoBackList", &OptionPage::autoBackListOn},
                                                               {"chkAlarmTell", &OptionPage::alarmTellOn},
                                                               {"chkWorkTime", &OptionPage::workTimeOn},
                                                               {"chkCloseComputer", &OptionPage::closeComputerOn},
                                                               {"chkclsRetime", &OptionPage::shutdownOnStoppedDayOn}};
        const auto readAll = [&] {
            QList<bool> all;
            for (const auto &entry : readings)
                all.append((m_page.get()->*entry.second)());
            return all;
        };
        // Flips one box per round and expects its own reading to change and all others to stay.
        // The boxes remain flipped, which is fine because the expected values are read anew each
        // round. A reading wired to the wrong box would fail under the name of the box just
        // flipped.
        for (qsizetype i = 0; i < readings.size(); ++i) {
            QCheckBox *box = widgetNamed<QCheckBox>(*m_page, readings[i].first);
            QList<bool> expected = readAll();
            box->setChecked(!box->isChecked());
            expected[i] = box->isChecked();
            QVERIFY2(readAll() == expected, readings[i].first);
        }

        // Monday first, matching the order of noPlayWeekdays(): index 2 is Wednesday and index 6
        // Sunday.
        const char *weekdays[] = {"chkMonday", "ChkTuesday",  "ChkWednesday", "ChkThursday",
                                  "ChkFriday", "ChkSaturday", "chkSund"};
        widgetNamed<QCheckBox>(*m_page, weekdays[2])->setChecked(true);
        widgetNamed<QCheckBox>(*m_page, weekdays[6])->setChecked(true);
        QCOMPARE(m_page->noPlayWeekdays(), (std::array<bool, 7>{false, false, true, false, false, false, true}));

        control<QTimeEdit>("DTPicStartTime")->setTime(QTime(7, 30));
        control<QTimeEdit>("DTPCloseTime")->setTime(QTime(22, 15));
        control<QComboBox>("cboDelayRun")->setCurrentText(QStringLiteral("12"));
        QCOMPARE(m_page->workStart(), QTime(7, 30));
        // This picker was not touched, so it still gives its design time.
        QCOMPARE(m_page->workEnd(), QTime(23, 59));
        QCOMPARE(m_page->closeTime(), QTime(22, 15));
        QCOMPARE(m_page->startDelaySeconds(), 12);
        // Grey has to appear as Qt's partial state, not as ticked.
        m_page->setCaptionsValue(SettingsRules::Grey);
        QCOMPARE(control("chkScrollOpen")->checkState(), Qt::PartiallyChecked);
    }

private:
    // The page's control of that name, as the operator finds it.
    template<typename T = QCheckBox>
    T *control(const char *name) const
    {
        return widgetNamed<T>(*m_page, name);
    }

    // Declared in the order init() fills them, so even without cleanup() the page would be
    // destroyed first and the folder last.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<RecordingOptionEffects> m_effects;
    std::unique_ptr<OptionPage> m_page;
};

// The page is made of widgets, so the test needs a full QApplication.
QTEST_MAIN(OptionPageTest)
#include "optionpage_test.moc"
