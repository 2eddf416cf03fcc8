/*
 * Pins down the play list rules with fixed inputs and expected results, needing neither a GUI nor
 * a running player. Each slot ending in _data fills a table, and Qt Test runs the slot of the same
 * name without that ending once per row. Indexes are zero-based, and -1 means "nothing selected"
 * going in and "no entry" coming out. The tests share no state, so their order does not matter.
 */
#include "platform/mediaplayer.h"
#include "playback/playlistrules.h"

#include <QTest>

using namespace PlayListRules;

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on. The macro has to
// stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(PlayListRules::PlayMode)

class PlayListRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nextItemAfterAnEnd_data()
    {
        QTest::addColumn<PlayMode>("mode");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("index");
        // The action column holds int, and Qt Test checks the type of each value streamed into a
        // row, so the enum values are turned into int first.
        const int play = ItemStep::Play;
        QTest::newRow("sequential middle") << PlayMode::Sequential << 1 << 4 << play << 2;
        QTest::newRow("sequential first") << PlayMode::Sequential << 0 << 4 << play << 1;
        // Entry 3 is the last of 4, so sequential play ends here, while the loop row with the same
        // numbers goes back to 0.
        QTest::newRow("sequential last ends") << PlayMode::Sequential << 3 << 4 << int(ItemStep::StopList) << -1;
        QTest::newRow("sequential none selected") << PlayMode::Sequential << -1 << 4 << play << 0;
        QTest::newRow("loop middle") << PlayMode::Loop << 1 << 4 << play << 2;
        QTest::newRow("loop last wraps") << PlayMode::Loop << 3 << 4 << play << 0;
        QTest::newRow("loop sole entry again") << PlayMode::Loop << 0 << 1 << play << 0;
        QTest::newRow("loop empty") << PlayMode::Loop << -1 << 0 << int(ItemStep::Nothing) << -1;
        QTest::newRow("sequential empty") << PlayMode::Sequential << -1 << 0 << int(ItemStep::Nothing) << -1;
        QTest::newRow("random first") << PlayMode::Random << 0 << 4 << int(ItemStep::PlayRandom) << -1;
        QTest::newRow("random last") << PlayMode::Random << 3 << 4 << int(ItemStep::PlayRandom) << -1;
    }
    void nextItemAfterAnEnd()
    {
        QFETCH(PlayMode, mode);
        QFETCH(int, selected);
        QFETCH(int, count);
        QFETCH(int, action);
        QFETCH(int, index);
        // Both states let the list move on, so each row has to give the same step for either of
        // them.
        for (const int state : {int(MediaPlayer::Stopped), int(MediaPlayer::Ready)}) {
            const ItemStep step = nextItemStep(state, mode, selected, count);
            QCOMPARE(int(step.action), action);
            // An index only has a meaning when an entry is to be played. The -1 in the other rows
            // fills the column and is not compared.
            if (step.action == ItemStep::Play)
                QCOMPARE(step.index, index);
        }
    }

    void nextItemWaitsWhileThePlayerHasNotStopped()
    {
        // Selected 3 of 4 would wrap to 0 in Loop and draw a random entry in Random. Getting Wait
        // in both modes shows that the player state is decided before the mode.
        for (const int state : {0, 2, 3, 9}) {
            QCOMPARE(int(nextItemStep(state, PlayMode::Loop, 3, 4).action), int(ItemStep::Wait));
            QCOMPARE(int(nextItemStep(state, PlayMode::Random, 3, 4).action), int(ItemStep::Wait));
        }
    }

    void previousAndNextWrap_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        // The test passes a fixed step of 1, and reduce is taken off it: 0 moves forward by one
        // and 2 moves back by one, as in 2 + 1 - 2 = 1.
        QTest::addColumn<int>("reduce");
        QTest::addColumn<int>("index");
        QTest::newRow("next middle") << 1 << 4 << 0 << 2;
        QTest::newRow("next last wraps") << 3 << 4 << 0 << 0;
        QTest::newRow("next none selected") << -1 << 4 << 0 << 0;
        QTest::newRow("previous middle") << 2 << 4 << 2 << 1;
        QTest::newRow("previous first wraps") << 0 << 4 << 2 << 3;
        QTest::newRow("previous last") << 3 << 4 << 2 << 2;
        QTest::newRow("previous sole entry") << 0 << 1 << 2 << 0;
        // No selection needs its own care going back: -1 + 1 - 2 is -2, which plain wrapping over
        // 4 entries would turn into 2, but the last entry, 3, is expected.
        QTest::newRow("previous none selected") << -1 << 4 << 2 << 3;
        QTest::newRow("next empty") << -1 << 0 << 0 << -1;
        QTest::newRow("previous empty") << -1 << 0 << 2 << -1;
    }
    void previousAndNextWrap()
    {
        QFETCH(int, selected);
        QFETCH(int, count);
        QFETCH(int, reduce);
        QFETCH(int, index);
        QCOMPARE(jumpIndex(selected, count, 1, reduce), index);
    }

    void modeCycleAndCaptions()
    {
        QCOMPARE(nextPlayMode(PlayMode::Loop), PlayMode::Random);
        QCOMPARE(nextPlayMode(PlayMode::Random), PlayMode::Sequential);
        QCOMPARE(nextPlayMode(PlayMode::Sequential), PlayMode::Loop);
        QCOMPARE(playModeCaption(PlayMode::Sequential), QStringLiteral("顺序"));
        QCOMPARE(playModeCaption(PlayMode::Loop), QStringLiteral("循环"));
        QCOMPARE(playModeCaption(PlayMode::Random), QStringLiteral("随机"));
    }

    void randomPickCoversTheList()
    {
        QCOMPARE(randomIndex(0.0, 5), 0);
        // The fraction is scaled by the count and cut down: 0.999 * 5 = 4.995 gives 4, the last
        // valid index. An empty list gives -1 instead of an index.
        QCOMPARE(randomIndex(0.999, 5), 4);
        QCOMPARE(randomIndex(0.5, 0), -1);
    }

    void shortNamesCompareWholeFileNames()
    {
        // Both separators have to be recognised whatever platform the test runs on, so a list
        // holding Windows paths still gives bare names.
        QCOMPARE(shortName(QStringLiteral("D:\\媒体\\片头.mp4")), QStringLiteral("片头.mp4"));
        QCOMPARE(shortName(QStringLiteral("/srv/媒体/片头.mp4")), QStringLiteral("片头.mp4"));
        QCOMPARE(shortName(QStringLiteral("a.mp3")), QStringLiteral("a.mp3"));
        const QStringList full = {QStringLiteral("/m/ba.mp3"), QStringLiteral("/m/c.mp3")};
        QVERIFY(shortListInStep(full, {QStringLiteral("ba.mp3"), QStringLiteral("c.mp3")}));
        // "a.mp3" occurs inside "/m/ba.mp3" but is not its name.
        QVERIFY(!shortListInStep(full, {QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
        // A shorter list is out of step even though its one name matches the first entry.
        QVERIFY(!shortListInStep(full, {QStringLiteral("ba.mp3")}));
    }
};

QTEST_GUILESS_MAIN(PlayListRulesTest)
#include "playlistrules_test.moc"
