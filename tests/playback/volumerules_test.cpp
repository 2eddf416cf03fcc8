/*
 * Checks the pure functions that choose a volume from the three states of a check box and turn a
 * click on the bar into seconds.
 */
#include "playback/volumerules.h"

#include <QTest>

using namespace VolumeRules;

class VolumeRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void volSetFollowsThePersonalVolumeBox()
    {
        QCOMPARE(volSetVolume(Qt::Unchecked, 80), std::optional<int>(50));
        QCOMPARE(volSetVolume(Qt::Checked, 80), std::optional<int>(80));
        // Volumes are clamped to 0 to 100, so 130 gives 100 and -5 gives 0.
        QCOMPARE(volSetVolume(Qt::Checked, 130), std::optional<int>(100));
        QCOMPARE(volSetVolume(Qt::Checked, -5), std::optional<int>(0));
        // No value means that the volume is left as it is, which differs from setting it to 0.
        QCOMPARE(volSetVolume(Qt::PartiallyChecked, 80), std::nullopt);
    }

    void fadeInStopsWhereVolSetWillLeaveTheVolume()
    {
        QCOMPARE(fadeInTarget(Qt::Unchecked, 80), 50);
        QCOMPARE(fadeInTarget(Qt::Checked, 150), 100);
        QCOMPARE(fadeInTarget(Qt::Checked, 30), 30);
        // Grayed: the common volume, whatever the target.
        QCOMPARE(fadeInTarget(Qt::PartiallyChecked, 70), 50);
        QCOMPARE(fadeInTarget(Qt::PartiallyChecked, 30), 50);
    }

    void seekByTheClickedPartOfTheBar()
    {
        // 25 of 100 along the bar is a quarter, and a quarter of 200 seconds is 50.
        QCOMPARE(seekSeconds(MediaPlayer::Playing, 25, 100, 200), std::optional<double>(50));
        // A length of 0 still gives a position, 0, whereas a player that is not playing gives
        // none.
        QCOMPARE(seekSeconds(MediaPlayer::Playing, 25, 100, 0), std::optional<double>(0));
        QCOMPARE(seekSeconds(MediaPlayer::Paused, 25, 100, 200), std::nullopt);
        QCOMPARE(seekSeconds(MediaPlayer::Stopped, 25, 100, 200), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(VolumeRulesTest)
#include "volumerules_test.moc"
