#pragma once

#include <QString>
#include <QTime>

#include <optional>

// How stored option texts become control values, and the texts the option
// panel derives from its boxes. Every rule takes the text exactly as read
// (empty for a missing key) and never fails: an unusable text gives the
// default or "leave the control as it is" (nullopt).
class SettingsRules {
public:
    // Check-box states as stored: 0 unticked, 1 ticked, 2 the grey third state.
    static constexpr int Unticked = 0;
    static constexpr int Ticked = 1;
    static constexpr int Grey = 2;

    // The leading number taken to the nearest whole number, halves to the
    // even one ("2.5" gives 2, "3.5" gives 4); 0 for a text without one.
    static long long nearestWhole(const QString &stored);

    // Box rule: the state the box takes; nullopt (box as it was) for a number
    // other than 0, 1 and 2. Empty or a text without a leading number unticks.
    static std::optional<int> boxState(const QString &stored);

    // Number-text rule: the leading number as decimal text ("12abc" gives
    // "12", "1.50" gives "1.5", "abc" and "" give "0").
    static QString numberText(const QString &stored);

    // Index rule for option-button arrays; the caller ignores an index that
    // has no button.
    static long long index(const QString &stored) { return nearestWhole(stored); }

    // Raw rule for time pickers: the time of day of "H:mm", "H:mm:ss" or
    // "yyyy-MM-dd H:mm:ss"; nullopt (picker as it was) for any other text.
    static std::optional<QTime> timeOfDay(const QString &stored);

    // The "HH:mm:ss" text a picker's time is written as.
    static QString timeText(QTime time);

    // Start delay: the seconds a stored text selects, nullopt when its number
    // text is not one of the combo's choices "1" to "60".
    static std::optional<int> startDelay(const QString &stored);
    static constexpr int DefaultStartDelay = 5;
    // Delays above 30 seconds are announced in the message log.
    static bool startDelayIsLong(int seconds) { return seconds > 30; }
    static QString startDelayNotice(int seconds);

    // Songs between speeches: "1" to "60" as stored (nearest whole number),
    // else "3".
    static QString playMusicNum(const QString &stored);

    // Shutdown time: 23:58:50 for a text shorter than 5 characters, else its
    // time of day; nullopt (picker as it was) when that is no time.
    static std::optional<QTime> shutdownTime(const QString &stored);

    // Caption of the play list's tab for the 预览列表 box.
    static QString playListTabCaption(bool viewListTicked);

    // Whether a stored autostart path names another program than ours
    // (blanks at both ends ignored).
    static bool autoRunPathDiffers(const QString &stored, const QString &ownPath);
    static QString autoRunPathNotice(const QString &stored);
};
