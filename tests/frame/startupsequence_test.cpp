/*
 * Runs StartupSequence against a fake that does no work and only writes down which step was
 * called. One test compares the whole record with the expected list, the other states the few
 * orderings that other steps rely on, so a failure there names the pair that was swapped.
 */
#include "frame/startupsequence.h"
#include "frame/startupsteps.h"

#include <QStringList>
#include <QTest>

namespace {
// Records the name of every step it is asked to run.
class RecordingSteps final : public StartupSteps {
public:
    // In call order, with repeats kept, so a step run twice makes the list longer than expected.
    QStringList ran;

// Makes one override that appends its own name. The name is spelled once, so the recorded text
// cannot differ from the method, and override makes the compiler reject a name that StartupSteps
// does not declare.
#define STEP(name)                                                                                                     \
    void name() override                                                                                               \
    {                                                                                                                  \
        ran.append(QStringLiteral(#name));                                                                             \
    }
    STEP(armHourlyAnnouncementTone)
    STEP(placeCornerPictures)
    STEP(sizeFunctionButtons)
    STEP(beginSettingsLoad)
    STEP(loadBackgroundMusicWindow)
    STEP(loadMessageLog)
    STEP(preparePreviewPlayer)
    STEP(releaseResourceFiles)
    STEP(resetPages)
    STEP(loadCaptionWindow)
    STEP(loadPlayWindows)
    STEP(sizeConsole)
    STEP(resetMainVolume)
    STEP(loadSettings)
    STEP(startTaskClock)
    STEP(loadNoPlayDates)
    STEP(loadTaskList)
    STEP(loadTaskGridTitles)
    STEP(resetNoPlayDatePicker)
    STEP(runDayGate)
    STEP(hideToTray)
    STEP(paintBackgroundPicture)
    STEP(restorePlayWindowState)
    STEP(endSettingsLoad)
    STEP(removeCaption)
    STEP(placeBorderLines)
    STEP(matchShortNameList)
#undef STEP
};
} // namespace

// Each test records a run of its own, since a second run into the same steps would append to the
// first.
class StartupSequenceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsEveryStepOnceInTheLoadOrder()
    {
        RecordingSteps steps;
        StartupSequence::run(steps);
        // The list is written out by hand in running order. A step added, dropped or moved in the
        // sequence has to be changed here as well.
        const QStringList expected = {
            QStringLiteral("armHourlyAnnouncementTone"),
            QStringLiteral("placeCornerPictures"),
            QStringLiteral("sizeFunctionButtons"),
            QStringLiteral("beginSettingsLoad"),
            QStringLiteral("loadBackgroundMusicWindow"),
            QStringLiteral("loadMessageLog"),
            QStringLiteral("preparePreviewPlayer"),
            QStringLiteral("releaseResourceFiles"),
            QStringLiteral("resetPages"),
            QStringLiteral("loadCaptionWindow"),
            QStringLiteral("loadPlayWindows"),
            QStringLiteral("sizeConsole"),
            QStringLiteral("resetMainVolume"),
            QStringLiteral("loadSettings"),
            QStringLiteral("startTaskClock"),
            QStringLiteral("loadNoPlayDates"),
            QStringLiteral("loadTaskList"),
            QStringLiteral("loadTaskGridTitles"),
            QStringLiteral("resetNoPlayDatePicker"),
            QStringLiteral("runDayGate"),
            QStringLiteral("hideToTray"),
            QStringLiteral("paintBackgroundPicture"),
            QStringLiteral("restorePlayWindowState"),
            QStringLiteral("endSettingsLoad"),
            QStringLiteral("removeCaption"),
            QStringLiteral("placeBorderLines"),
            QStringLiteral("matchShortNameList"),
        };
        // Whole lists are compared, so a missing, doubled, extra or displaced step fails alike.
        QCOMPARE(steps.ran, expected);
    }

    void loadsTheWindowsBeforeTheOptionsAndTheOptionsBeforeTheDayGate()
    {
        RecordingSteps steps;
        StartupSequence::run(steps);
        // Gives a step's position in the record, counted from 0: loadCaptionWindow is 9 and
        // loadSettings 13 in the list above. The comparisons below judge order alone; that each
        // step is present is settled by the other test.
        const auto at = [&](const char *name) { return steps.ran.indexOf(QString::fromLatin1(name)); };
        QVERIFY(at("loadCaptionWindow") < at("loadSettings"));
        QVERIFY(at("loadPlayWindows") < at("loadSettings"));
        // Together with the next check this keeps loadSettings inside the bracket of begin and
        // end: 3, 13, 23.
        QVERIFY(at("beginSettingsLoad") < at("loadSettings"));
        QVERIFY(at("loadSettings") < at("endSettingsLoad"));
        QVERIFY(at("loadTaskList") < at("runDayGate"));
        QVERIFY(at("releaseResourceFiles") < at("loadSettings"));
    }
};

// No window is made here, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(StartupSequenceTest)
#include "startupsequence_test.moc"
