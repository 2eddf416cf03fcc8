/*
 * Feeds AudioDeviceWatch rows of opened outputs and compares what its changed signal reported.
 */
#include "platform/audiodevicewatch.h"

#include <QTest>

class AudioDeviceWatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportsEachChangeOnceAndSoundAtTheStartNever()
    {
        struct Case {
            const char *name;
            QList<bool> opened; // outputs the players opened, true: a real device
            QList<bool> reported;
        };
        // Sound is taken as the state before the first output: a leading true reports nothing, a
        // leading false reports at once. Repeats are silent, so true, false, false, true, true
        // gives false, true.
        const QList<Case> cases = {
            {"sound from the start", {true, true}, {}},
            {"silence from the start, every player", {false, false, false}, {false}},
            {"sound lost and back", {true, false, false, true, true}, {false, true}},
            {"silence, sound, silence again", {false, true, false}, {false, true, false}},
        };
        for (const Case &c : cases) {
            // A new watch for each case, because the last state of one would decide the first
            // report of the next.
            AudioDeviceWatch watch;
            QList<bool> reported;
            QObject::connect(&watch, &AudioDeviceWatch::changed,
                             [&reported](bool present) { reported.append(present); });
            for (const bool present : c.opened)
                watch.outputOpened(present);
            QVERIFY2(reported == c.reported, c.name);
        }
    }
};

QTEST_GUILESS_MAIN(AudioDeviceWatchTest)
#include "audiodevicewatch_test.moc"
