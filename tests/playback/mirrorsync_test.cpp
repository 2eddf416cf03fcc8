/*
 * Checks the rules that keep two mirrors in step with the main player. A snapshot of the main
 * player and one of the mirror go in, and an ordered list of steps comes out, so no player or
 * window is needed and the main without a GUI is enough. The steps are turned into short texts
 * before they are compared, which lets a table row state both their content and their order. A
 * second table covers which view is shown.
 */
#include "platform/mediaplayer.h"
#include "playback/mirrorsync.h"

#include <QTest>

namespace {
const QString a = QStringLiteral("/media/a.mp4");
const QString b = QStringLiteral("/media/b.mp4");
constexpr int stopped = MediaPlayer::Stopped;
constexpr int paused = MediaPlayer::Paused;
constexpr int playing = MediaPlayer::Playing;
constexpr int opening = MediaPlayer::Transitioning;

// Adds an argument just where the kind uses one: the address for a load, the position for a seek.
// The order of the steps is kept, so comparing two results also compares the order. A position of
// 40.2 becomes "seek:40.2" and 0 becomes "seek:0".
QStringList texts(const QList<MirrorStep> &steps)
{
    QStringList out;
    for (const MirrorStep &step : steps) {
        switch (step.kind) {
        case MirrorStep::Load: out << QStringLiteral("load:") + step.url; break;
        case MirrorStep::Play: out << QStringLiteral("play"); break;
        case MirrorStep::Pause: out << QStringLiteral("pause"); break;
        case MirrorStep::Stop: out << QStringLiteral("stop"); break;
        case MirrorStep::Seek: out << QStringLiteral("seek:") + QString::number(step.seconds); break;
        }
    }
    return out;
}
} // namespace

class MirrorSyncTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (main player, mirror) to the steps of each mirror, in their order.
    void bothMirrorsFollowTheMainPlayer()
    {
        struct Case {
            const char *name;
            PlayerSnapshot main;
            PlayerSnapshot mirror;
            QStringList preview;
            QStringList fullScreen;
        };
        // Small gaps give no seek: 0.25 s across a second boundary and 0.8 s within one second are
        // both left alone, while 40.2 against 12.4 is followed. A load is not followed by a seek.
        // The mirrors differ for a new item while paused, where the preview loads before it pauses
        // and the full screen pauses first, and for a stop, where just the preview seeks to 0.
        const QList<Case> cases = {
            {"in step", {playing, a, 12.3}, {playing, a, 12.1}, {}, {}},
            {"steady across a second boundary", {playing, a, 13.05}, {playing, a, 12.8}, {}, {}},
            {"jump within the second", {playing, a, 12.9}, {playing, a, 12.1}, {}, {}},
            {"jump to another second", {playing, a, 40.2}, {playing, a, 12.4}, {"seek:40.2"}, {"seek:40.2"}},
            {"new item", {playing, b, 3.2}, {playing, a, 50}, {"load:" + b}, {"load:" + b}},
            {"new item while paused",
             {paused, b, 3.2},
             {playing, a, 50},
             {"load:" + b, "pause"},
             {"pause", "load:" + b}},
            {"paused", {paused, a, 7.5}, {playing, a, 7.4}, {"pause"}, {"pause"}},
            {"paused elsewhere", {paused, a, 30.5}, {paused, a, 7.4}, {"seek:30.5"}, {"seek:30.5"}},
            {"resumed", {playing, a, 7.5}, {paused, a, 7.4}, {"play"}, {"play"}},
            {"stopped", {stopped, a, 0}, {playing, a, 20}, {"stop", "seek:0"}, {"stop"}},
            {"stopped on another item", {stopped, b, 0}, {stopped, a, 0}, {"load:" + b, "stop"}, {}},
            {"main opening", {opening, b, 0}, {playing, a, 9}, {"load:" + b}, {}},
            {"mirror still opening", {playing, a, 1.2}, {opening, a, 0}, {"play", "seek:1.2"}, {"play", "seek:1.2"}},
        };
        for (const Case &c : cases) {
            const QStringList preview = texts(MirrorSync::previewSteps(c.main, c.mirror));
            const QStringList fullScreen = texts(MirrorSync::fullScreenSteps(c.main, c.mirror));
            // The rows share one test function, so the message has to name the row and print its
            // steps. The first mismatch leaves the function, and later rows are then not tried.
            QVERIFY2(preview == c.preview,
                     qPrintable(QStringLiteral("%1: preview %2").arg(c.name, preview.join(u' '))));
            QVERIFY2(fullScreen == c.fullScreen,
                     qPrintable(QStringLiteral("%1: full screen %2").arg(c.name, fullScreen.join(u' '))));
        }
    }

    void shownViewFollowsStateItemAndPicture()
    {
        struct Case {
            bool playing;
            bool audio;
            bool picture;
            MirrorShows shows;
        };
        // While playing, an item without audio set shows Video whether or not there is a picture;
        // an audio item needs the picture, or it falls back to Background. When not playing, even
        // audio with a picture gives Background.
        const QList<Case> cases = {
            {true, false, false, MirrorShows::Video},       {true, false, true, MirrorShows::Video},
            {true, true, true, MirrorShows::Picture},       {true, true, false, MirrorShows::Background},
            {false, false, false, MirrorShows::Background}, {false, true, true, MirrorShows::Background},
        };
        for (const Case &c : cases)
            QCOMPARE(MirrorSync::shows(c.playing, c.audio, c.picture), c.shows);
    }
};

QTEST_GUILESS_MAIN(MirrorSyncTest)
#include "mirrorsync_test.moc"
