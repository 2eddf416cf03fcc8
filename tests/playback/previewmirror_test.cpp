/*
 * Checks that the small preview and its full-screen copy follow the main player without sound, and
 * that only one of them runs at a time. Rig plays the part of the console: it answers the
 * preview's questions about player, picture and caption, and hands out fake players that log their
 * calls. Tests call the timer handlers directly instead of waiting 1500 ms. Opening the
 * full-screen copy halts the preview, and closing it by one of its own events starts the preview
 * again. Activation comes from a real X server, so the program has its own main.
 */
#include "fakes/fakeplayer.h"
#include "fakes/widgetlookup.h"
#include "fakes/xvfbdisplay.h"
#include "platform/videosurface.h"
#include "playback/frmfullmv.h"
#include "playback/previewmirror.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {
const QString video = QStringLiteral("/media/a.mp4");

// A preview on a fake main player; the mirror players it makes are fakes too.
struct Rig : MirrorSources {
    FakePlayer main;
    QLabel pictureArea;
    QLabel caption{QStringLiteral("欢迎光临")};
    bool captionShown = false;
    QString item = video;
    // These pointers own nothing, as makePlayer gives each player away. Use one only while the
    // window that received it is alive. The list is mutable because makePlayer is const.
    mutable QList<FakePlayer *> made; // the preview's player first, then one per full-screen opening
    // Declared last, so the preview goes before the player and labels it reads through this rig.
    std::unique_ptr<PreviewMirror> preview;

    Rig()
    {
        preview = std::make_unique<PreviewMirror>(*this);
        preview->resize(664, 430);
        // isVisible() is true only when every parent is visible too, so the checks on the
        // preview's child widgets need the preview itself on screen.
        preview->show();
        main.setUrl(video);
        main.drivePlayState(MediaPlayer::Playing);
    }

    const MediaPlayer &mainPlayer() const override { return main; }
    QString currentItem() const override { return item; }
    // The label is a window of its own that is never shown, and such a widget counts as hidden, so
    // the preview is told that there is no picture.
    bool pictureShown() const override { return !pictureArea.isHidden(); }
    QPixmap picture() const override { return pictureArea.pixmap(); }
    // A separate flag, because the caption label is never shown and its visibility would say
    // nothing.
    bool captionOn() const override { return captionShown; }
    QString captionText() const override { return caption.text(); }
    int captionLeft() const override { return caption.x(); }
    std::unique_ptr<MediaPlayer> makePlayer(VideoSurface &) const override
    {
        auto player = std::make_unique<FakePlayer>();
        made.append(player.get());
        return player;
    }

    FakePlayer &view() { return *made.first(); }

    // setChecked() does not stand for a mouse release, so the handler is called by hand after the
    // tick is set. The result is null if no mirror opened.
    frmFullMV *openFullScreen()
    {
        widgetNamed<QCheckBox>(*preview, "chkFullMV")->setChecked(true);
        preview->chkFullMV_MouseUp();
        return preview->fullMirror();
    }
};
} // namespace

class PreviewMirrorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabChangeStartsAndStopsThePreview()
    {
        Rig rig;
        widgetNamed<QCheckBox>(*rig.preview, "chkFullMV")->setChecked(true);
        rig.preview->SSTab2_Click(1);
        QVERIFY(!widgetNamed<QCheckBox>(*rig.preview, "chkFullMV")->isChecked());
        QVERIFY(widgetNamed<QTimer>(*rig.preview, "Timer2")->isActive());
        QCOMPARE(widgetNamed<QTimer>(*rig.preview, "Timer2")->interval(), 1500);
        // The volume goes to 0 before the file is set, so the copy cannot be heard for a moment
        // when it loads.
        QCOMPARE(rig.view().calls, (QStringList{QStringLiteral("volume:0"), QStringLiteral("url:") + video}));

        // Empties the record, so the check after leaving the tab sees only what that change
        // caused.
        rig.view().takeCalls();
        rig.preview->SSTab2_Click(0);
        QVERIFY(!widgetNamed<QTimer>(*rig.preview, "Timer2")->isActive());
        QCOMPARE(rig.view().calls, QStringList{QStringLiteral("stop")});
    }

    void syncShowsWhatTheMainPlayerShowsAndCopiesTheCaption()
    {
        Rig rig;
        rig.preview->SSTab2_Click(1);
        // The fake does not start by itself when given a file, so the test reports the state a
        // real player would reach.
        rig.view().drivePlayState(MediaPlayer::Playing);
        rig.preview->Timer2_Timer();
        QVERIFY(widgetNamed<QWidget>(*rig.preview, "wmpView")->isVisible());
        QVERIFY(!widgetNamed<QLabel>(*rig.preview, "ImgBG")->isVisible());
        QVERIFY(!widgetNamed<QLabel>(*rig.preview, "Label19")->isVisible());

        rig.main.pause();
        rig.captionShown = true;
        rig.caption.move(123, 5);
        rig.preview->Timer2_Timer();
        QVERIFY(!widgetNamed<QWidget>(*rig.preview, "wmpView")->isVisible());
        QVERIFY(widgetNamed<QLabel>(*rig.preview, "ImgBG")->isVisible());
        // The tick copies the pause to the preview's own player as well, and does not merely hide
        // its picture.
        QCOMPARE(rig.view().playState(), int(MediaPlayer::Paused));
        QVERIFY(widgetNamed<QLabel>(*rig.preview, "Label19")->isVisible());
        QCOMPARE(widgetNamed<QLabel>(*rig.preview, "Label19")->text(), rig.caption.text());
        QCOMPARE(widgetNamed<QLabel>(*rig.preview, "Label19")->x(), 123);
    }

    void fullScreenMirrorOpensAndClosesOnEachOfItsEvents()
    {
        // One way of closing per case; the same checks before and after then run for all of them,
        // with the name shown on failure.
        struct Case {
            const char *name;
            std::function<void(frmFullMV &)> close;
        };
        const QList<Case> cases = {
            {"click", [](frmFullMV &w) { QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(50, 50)); }},
            {"click on the picture",
             [](frmFullMV &w) { QTest::mouseClick(widgetNamed<QLabel>(w, "imgFull"), Qt::LeftButton); }},
            {"character key", [](frmFullMV &w) { QTest::keyClick(&w, Qt::Key_A); }},
            {"another window active",
             [](frmFullMV &w) {
                 widgetNamed<QTimer>(w, "tmrFormOnTop")->stop(); // ticked by hand
                 w.activateWindow();
                 // A failed QVERIFY returns from this lambda only; the failure is recorded and the
                 // checks after the call still run.
                 QVERIFY(QTest::qWaitForWindowActive(&w));
                 // This first tick lets the mirror notice that it was active. Only then does the
                 // second tick, with another window active, close it.
                 w.tmrFormOnTop_Timer();
                 QWidget other;
                 other.show();
                 other.activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(&other));
                 w.tmrFormOnTop_Timer();
             }},
        };
        for (const Case &c : cases) {
            Rig rig;
            rig.preview->SSTab2_Click(1);
            frmFullMV *mirror = rig.openFullScreen();
            QVERIFY2(mirror && mirror->isVisible(), c.name);
            // While the full-screen copy is open the preview stands still: timer off, both views
            // hidden, player stopped.
            QVERIFY2(!widgetNamed<QTimer>(*rig.preview, "Timer2")->isActive(), c.name);
            QVERIFY2(!widgetNamed<QWidget>(*rig.preview, "wmpView")->isVisible() &&
                         !widgetNamed<QLabel>(*rig.preview, "ImgBG")->isVisible(),
                     c.name);
            QCOMPARE(rig.view().calls.last(), QStringLiteral("stop"));
            QCOMPARE(rig.made.last()->volume(), 0);
            QCOMPARE(widgetNamed<QTimer>(*mirror, "tmrFullSynch")->interval(), 1500);

            // A QPointer becomes null when the window is destroyed, which the preview's own
            // pointer cannot show.
            const QPointer<frmFullMV> watch(mirror);
            c.close(*mirror);
            // The preview has to forget the mirror at once, while the window itself may be deleted
            // later from the event loop; that is why the last check of the case waits.
            QVERIFY2(!rig.preview->fullMirror(), c.name);
            QVERIFY2(!widgetNamed<QCheckBox>(*rig.preview, "chkFullMV")->isChecked(), c.name);
            QVERIFY2(widgetNamed<QTimer>(*rig.preview, "Timer2")->isActive(), c.name);
            QTRY_VERIFY2(watch.isNull(), c.name);
        }
    }

    void fullScreenMirrorStaysWhileNeverActiveAndOnOtherKeys()
    {
        Rig rig;
        frmFullMV *mirror = rig.openFullScreen();
        widgetNamed<QTimer>(*mirror, "tmrFormOnTop")->stop(); // ticked by hand
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The other window is already active at the first tick, so the mirror has not yet seen
        // itself active and must stay. Otherwise it could close before the window system had
        // activated it.
        mirror->tmrFormOnTop_Timer();
        // Shift produces no character, unlike the A key that closes the mirror above.
        QTest::keyClick(mirror, Qt::Key_Shift);
        QCOMPARE(rig.preview->fullMirror(), mirror);
    }

    void tabChangeClosesTheMirrorAndUntickingOpensNothing()
    {
        Rig rig;
        // The box is not ticked, so the release opens nothing.
        rig.preview->chkFullMV_MouseUp();
        QVERIFY(!rig.preview->fullMirror());

        rig.preview->SSTab2_Click(1);
        rig.openFullScreen();
        // Leaving the tab closes the mirror but, unlike a click on it, must not start the
        // preview's timer again.
        rig.preview->SSTab2_Click(0);
        QVERIFY(!rig.preview->fullMirror());
        QVERIFY(!widgetNamed<QTimer>(*rig.preview, "Timer2")->isActive());
    }

    void fullScreenMirrorKeepsItsItemWhileTheMainPlayerIsStopped()
    {
        Rig rig;
        frmFullMV *mirror = rig.openFullScreen();
        // The cast is valid because makePlayer hands out nothing but FakePlayer objects.
        auto &full = static_cast<FakePlayer &>(mirror->player());
        mirror->tmrFullSynch_Timer();
        QCOMPARE(full.url(), video);
        QVERIFY(widgetNamed<QWidget>(*mirror, "wmpFull")->isVisible());

        rig.main.stop();
        rig.main.setUrl(QStringLiteral("/media/b.mp4"));
        // Puts the copy in the playing state first, so the Stopped found below can only come from
        // the tick.
        full.drivePlayState(MediaPlayer::Playing);
        mirror->tmrFullSynch_Timer();
        // The main player already has the next file, but as it is stopped the copy keeps the old
        // one and shows neither video nor picture.
        QCOMPARE(full.url(), video);
        QCOMPARE(full.playState(), int(MediaPlayer::Stopped));
        QVERIFY(!widgetNamed<QWidget>(*mirror, "wmpFull")->isVisible() &&
                !widgetNamed<QLabel>(*mirror, "imgFull")->isVisible());
    }
};

// On a real X server: the mirror closes on the activation the window system reports.
int main(int argc, char **argv)
{
    // Must come before QApplication, which connects to the display when it is built; being
    // declared first, it also outlives it.
    XvfbDisplay xvfb;
    if (!xvfb.started()) {
        qInfo("Xvfb is not available: skipped");
        // A machine without Xvfb reports a skip by this exit code, neither a pass nor a failure.
        return XvfbDisplay::SkipCode;
    }
    QApplication app(argc, argv);
    PreviewMirrorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "previewmirror_test.moc"
