#pragma once

#include <QString>
#include <QStringList>

// Decisions of the main play list: play modes, the step after an item
// ended, previous/next, the random pick and the file-name-only copy.
namespace PlayListRules {

enum class PlayMode { Sequential, Loop, Random };

// "顺序", "循环", "随机".
QString playModeCaption(PlayMode mode);
// The mode the mode button sets next: 循环 → 随机 → 顺序 → 循环.
PlayMode nextPlayMode(PlayMode mode);

struct ItemStep {
    enum Action {
        Wait,       // the player has not stopped: try again on the next tick
        Nothing,    // an empty list: nothing to play
        StopList,   // sequential mode at the last entry: the list ends
        Play,       // select index and play it
        PlayRandom, // play a random entry
    };
    Action action;
    int index = -1;
};

// The next-item step, run when the player reported the end of an item.
ItemStep nextItemStep(int playState, PlayMode mode, int selected, int count);

// The entry previous (add 1, reduce 2) or next (add 1, reduce 0) selects,
// wrapping at both ends; -1 for an empty list.
int jumpIndex(int selected, int count, int intModeAdd, int intModeReduce);

// The entry of a random pick, r in [0, 1).
int randomIndex(double r, int count);

// The file name of an entry: the part after its last slash or backslash.
QString shortName(const QString &entry);
QStringList shortNames(const QStringList &entries);

// The short list shows exactly the file names of the full list.
bool shortListInStep(const QStringList &full, const QStringList &shortList);

} // namespace PlayListRules
