/*
 * Ticks an IdleWatcher by hand with chosen idle times and compares what it asked of its links, the
 * play window and the player. Rig builds the window, player and watcher together and serves as the
 * watcher's links, writing each action into a list in the order it came. A tick acts when the idle
 * time is above 19 seconds; in screen-saver mode it can also bring back a play window that an
 * earlier click had hidden. Options are set on the rig before the tick, since the watcher asks for
 * them through the links.
 */
#include "fakes/fakeidletime.h"
#include "common/songssincespeech.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeplayer.h"
#include "fakes/widgetlookup.h"
#include "playback/frmplay.h"
#include "playback/idlewatcher.h"
#include "playback/idlewatcherlinks.h"
#include "playback/playlistpanel.h"

#include <QTest>
#include <QTimer>

namespace {
// A play window and an idle watcher wired as the station wires them; the
// links record what the watcher did.
struct Rig : IdleWatcherLinks {
    // Members are built in the order they are declared, and the later ones hold references to the
    // earlier ones, so this order must be kept.
    FakeIdleTime idle;
    FakePlayer player;
    FakePlaybackLinks links;
    PlayListPanel list{player, links};
    SongsSinceSpeech songs;
    frmPlay window{player, list, links, songs};
    // The rig hands itself over while the members below are not yet built, so the watcher's
    // constructor must not call the links.
    IdleWatcher watcher{idle, window, player, *this};
    QStringList done;
    bool autoBack = false;
    bool hide = false;
    // A reference to the flag in the play window's links, so that window and watcher cannot
    // disagree about the mode.
    bool &saver = links.saver;
    bool stopped = false;

    Rig()
    {
        links.trayHides = &window;
        window.setGeometry(0, 0, 640, 360);
    }

    bool autoBackList() const override { return autoBack; }
    bool hideWindows() const override { return hide; }
    bool screenSaverMode() const override { return saver; }
    bool dayStopped() const override { return stopped; }
    void showFirstTaskTab() override { done << QStringLiteral("task tab"); }
    void showFirstListTab() override { done << QStringLiteral("list tab"); }
    void hideManagementWindows() override { done << QStringLiteral("hide"); }
    void placeCaptionTop() override { done << QStringLiteral("caption"); }
    // Differs from the 640 by 360 the window starts with, so a test can tell that the rectangle
    // was really restored.
    QRect savedRect() const override { return QRect(30, 40, 320, 200); }
    void showOverlay() override { done << QStringLiteral("overlay"); }

    // The operator touches the play window in screen-saver mode.
    void touchPlayWindow()
    {
        window.show();
        // A video is playing when the click comes, so that there is playback to resume later.
        player.setUrl(QStringLiteral("/media/a.mp4"));
        player.drivePlayState(MediaPlayer::Playing);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        // Clears the calls made up to the click; what a test finds afterwards comes from the
        // watcher's ticks.
        player.takeCalls();
    }
};
} // namespace

class IdleWatcherTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsEveryTwentySecondsFromItsStart()
    {
        Rig rig;
        QCOMPARE(widgetNamed<QTimer>(rig.watcher, "tmrList_10S")->interval(), 20000);
        // Building the watcher is not enough for this test: start() is what it expects to set the
        // timer running.
        rig.watcher.start();
        QVERIFY(widgetNamed<QTimer>(rig.watcher, "tmrList_10S")->isActive());
    }

    // Idle time and options to what a tick does.
    void actsOnlyAfterMoreThanNineteenSeconds()
    {
        struct Case {
            const char *name;
            // Milliseconds since the last input, or no value if the query failed. A failed query
            // counts as not idle.
            std::optional<long long> idle;
            bool autoBack;
            bool hide;
            QStringList done;
        };
        // What a tick does past the limit even with both options off.
        const QStringList resting = {QStringLiteral("list tab"), QStringLiteral("caption")};
        // The limit itself does not count: 19000 does nothing, 19001 acts. The options add their
        // steps at fixed places, the task tab before the list tab and the hiding before the
        // caption, so the order is compared too.
        const QList<Case> cases = {
            {"query failed", std::nullopt, true, true, {}},
            {"10 s", 10000, true, true, {}},
            {"exactly 19 s", 19000, true, true, {}},
            {"just over 19 s", 19001, false, false, resting},
            {"30 s, back to the task list", 30000, true, false, QStringList{QStringLiteral("task tab")} + resting},
            {"30 s, windows hidden",
             30000,
             false,
             true,
             {QStringLiteral("list tab"), QStringLiteral("hide"), QStringLiteral("caption")}},
            {"5 minutes, all",
             300000,
             true,
             true,
             {QStringLiteral("task tab"), QStringLiteral("list tab"), QStringLiteral("hide"),
              QStringLiteral("caption")}},
        };
        for (const Case &c : cases) {
            // A new rig for each case, so that no recorded action carries over.
            Rig rig;
            rig.idle.idle = c.idle;
            rig.autoBack = c.autoBack;
            rig.hide = c.hide;
            rig.watcher.tmrList_10S_Timer();
            QVERIFY2(rig.done == c.done, qPrintable(QStringLiteral("%1: %2").arg(c.name, rig.done.join(u','))));
            QVERIFY2(rig.player.calls.isEmpty(), c.name);
        }
    }

    void screenSaverReturnBringsBackATouchedPlayWindow()
    {
        Rig rig;
        rig.saver = true;
        rig.touchPlayWindow();
        // The click itself has hidden the window; without this check its return below would prove
        // nothing.
        QVERIFY(!rig.window.isVisible());

        // Too short an idle time must leave the window hidden and still keep the click in mind for
        // the later tick.
        rig.idle.idle = 12000;
        rig.watcher.tmrList_10S_Timer();
        QVERIFY(!rig.window.isVisible());

        rig.idle.idle = 32000;
        rig.watcher.tmrList_10S_Timer();
        QVERIFY(rig.window.isVisible());
        QCOMPARE(rig.window.geometry(), QRect(30, 40, 320, 200));
        QVERIFY(rig.done.contains(QStringLiteral("overlay")));
        // Playback goes on with a single play, without setting the address again.
        QCOMPARE(rig.player.calls, QStringList{QStringLiteral("play")});
    }

    void screenSaverReturnNeedsTheClickTheOptionAndAWorkingDay()
    {
        struct Case {
            const char *name;
            bool touched;
            bool saverAtTick;
            bool dayStopped;
        };
        // Each case breaks one of the three conditions for the return and keeps the other two, so
        // a failure points at the condition that was not checked.
        const QList<Case> cases = {
            {"hidden by the day gate, not by a click", false, true, false},
            {"option unticked since", true, false, false},
            {"day stopped after the click", true, true, true},
        };
        for (const Case &c : cases) {
            Rig rig;
            rig.saver = true;
            if (c.touched) {
                rig.touchPlayWindow();
            } else {
                // Hidden by code and not by a click, which the watcher has to tell apart.
                rig.window.show();
                rig.window.hide();
            }
            // Set after the click, because the click needs the mode on to hide the window.
            rig.saver = c.saverAtTick;
            rig.stopped = c.dayStopped;
            // Well past the limit, so the idle time cannot be why the window stays hidden.
            rig.idle.idle = 40000;
            rig.watcher.tmrList_10S_Timer();
            QVERIFY2(!rig.window.isVisible(), c.name);
            QVERIFY2(rig.player.calls.isEmpty(), c.name);
        }
    }

    void aShownPlayWindowForgetsTheClick()
    {
        Rig rig;
        rig.saver = true;
        rig.touchPlayWindow();
        // The day gate shows the window for a task, and later hides it at the day's end.
        rig.window.show();
        // The window is hidden again, but show() has dropped the earlier click, so even 40 seconds
        // of idling in screen-saver mode do not bring it back.
        rig.window.hide();
        rig.idle.idle = 40000;
        rig.watcher.tmrList_10S_Timer();
        QVERIFY(!rig.window.isVisible());
    }
};

QTEST_MAIN(IdleWatcherTest)
#include "idlewatcher_test.moc"
