/*
 * Provides recorders for what applying the settings reaches: the option effects, the speech
 * window's controls and the play window's boxes. Each keeps its own calls list in order, so a test
 * can compare which effects ran and in what sequence. The speech target also behaves like real
 * controls, refusing some values and keeping the accepted ones, and it looks at the load state on
 * every recorded call. For that to mean anything, the loader has to work on the same loadState
 * object.
 */
#pragma once

#include "common/settingsloadstate.h"
#include "frame/optioneffects.h"
#include "frame/playwindowsettingstarget.h"
#include "frame/speechsettingstarget.h"

#include <QStringList>

#include <functional>

// Records every effect as one line ("VolSet(50)", "showPictureShow").
class RecordingOptionEffects final : public OptionEffects {
public:
    QStringList calls;
    // Kept apart from calls, so message texts do not disturb a comparison of the effects.
    QStringList messages;
    // The recorded line carries no font values; a test reads them here.
    ClockFontSettings lastFont;
    // Empty stands for no autorun entry.
    QString autoRunValue;
    QString programPath = QStringLiteral("/opt/tollanix/Tollanix");

    void showPictureShow() override { calls << QStringLiteral("showPictureShow"); }
    void hidePictureShow() override { calls << QStringLiteral("hidePictureShow"); }
    void showCaptionWindow() override { calls << QStringLiteral("showCaptionWindow"); }
    void hideCaptionWindow() override { calls << QStringLiteral("hideCaptionWindow"); }
    void showScrollCaption() override { calls << QStringLiteral("showScrollCaption"); }
    void startCaptions() override { calls << QStringLiteral("startCaptions"); }
    void stopCaptions() override { calls << QStringLiteral("stopCaptions"); }
    void setOverlayClockVisible(bool visible) override { calls << call("setOverlayClockVisible", visible); }
    void applyClockFont(const ClockFontSettings &font) override
    {
        lastFont = font;
        calls << QStringLiteral("applyClockFont");
    }
    void showClockFontWindow() override { calls << QStringLiteral("showClockFontWindow"); }
    void setOverlayLogoVisible(bool visible) override { calls << call("setOverlayLogoVisible", visible); }
    // Top comes before left, the reverse of Qt's x, y order: "moveOverlayLogo(10,20)" means 10
    // down and 20 across.
    void moveOverlayLogo(int top, int left) override
    {
        calls << QStringLiteral("moveOverlayLogo(%1,%2)").arg(top).arg(left);
    }
    void paintPlayLists() override { calls << QStringLiteral("paintPlayLists"); }
    void paintTaskGrid() override { calls << QStringLiteral("paintTaskGrid"); }
    void paintSpeechTaskGrids() override { calls << QStringLiteral("paintSpeechTaskGrids"); }
    void paintScriptGrid() override { calls << QStringLiteral("paintScriptGrid"); }
    void setPlayListTabCaption(const QString &caption) override
    {
        calls << QStringLiteral("setPlayListTabCaption(%1)").arg(caption);
    }
    void VolSet(int intVolvalue) override { calls << QStringLiteral("VolSet(%1)").arg(intVolvalue); }
    void showNetworkTimeWindow() override { calls << QStringLiteral("showNetworkTimeWindow"); }
    void run_nettime() override { calls << QStringLiteral("run_nettime"); }
    void clearSpeechStatus() override { calls << QStringLiteral("clearSpeechStatus"); }
    void setSpeechCheckRunning(bool running) override { calls << call("setSpeechCheckRunning", running); }
    void getTTS_ini() override { calls << QStringLiteral("getTTS_ini"); }
    void showSpeechWindow() override { calls << QStringLiteral("showSpeechWindow"); }
    void hideSpeechWindow() override { calls << QStringLiteral("hideSpeechWindow"); }
    void IntiLoad(bool blnTimeOrderfalg) override { calls << call("IntiLoad", blnTimeOrderfalg); }
    void noPlayTime() override { calls << QStringLiteral("noPlayTime"); }
    void resetFunctionButtonColor(FunctionButton button) override
    {
        // The button's enum value is the index, so the names must keep the order of
        // FunctionButton, and a value above 2 would read past the array.
        static const char *const names[] = {"Advertising", "Scroll", "TTS"};
        calls << QStringLiteral("resetFunctionButtonColor(%1)").arg(QLatin1String(names[int(button)]));
    }
    void addMessage(const QString &line) override { messages << line; }
    // Reading leaves no line in calls, so a test sees only the writes.
    QString autoRunValueGet() override { return autoRunValue; }
    // Stores programPath, or removes the entry; a refused write leaves it as it was.
    void autoRunSet(bool on) override
    {
        // Recorded before the refusal is looked at, so a refused write shows up too. The caller
        // gets no result and can learn of the refusal only by reading the value back.
        calls << call("autoRunSet", on);
        if (!refuseAutoRun)
            autoRunValue = on ? programPath : QString();
    }
    bool refuseAutoRun = false;
    QString ownProgramPath() override { return programPath; }

private:
    // Writes the flag as a word: call("IntiLoad", false) gives "IntiLoad(false)".
    static QString call(const char *name, bool on)
    {
        return QStringLiteral("%1(%2)").arg(QLatin1String(name), on ? QStringLiteral("true") : QStringLiteral("false"));
    }
};

// The speech window's mode controls with their choices; each call is
// recorded with whether the settings load state was on.
class RecordingSpeechTarget final : public SpeechSettingsTarget {
public:
    QStringList calls;
    QString timeCount = QStringLiteral("300");
    int mode = 0;
    Qt::CheckState changeSong = Qt::Unchecked;
    QString musicNum = QStringLiteral("3");
    // Lets a test act in the middle of a load, at the moment the speech window is loaded.
    std::function<void()> onLoad;
    bool loadingFlagEverClear = false;
    SettingsLoadState loadState; // the one the loader under test is given

    void loadSpeechWindow() override
    {
        record(QStringLiteral("loadSpeechWindow"));
        // An empty std::function would throw when called. The hook runs after the line is
        // recorded, so whatever it triggers on this target comes later in calls.
        if (onLoad)
            onLoad();
    }
    bool setTimeCountPlayTTS(const QString &text) override
    {
        record(QStringLiteral("setTimeCountPlayTTS(%1)").arg(text));
        bool ok = false;
        const int seconds = text.toInt(&ok);
        // Accepts whole numbers from 10 to 9999 in their plain form only. "0300" reads as 300, but
        // 300 written back is "300", so it is refused. A refused text is still in calls, while
        // timeCount keeps its old value.
        if (!ok || seconds < 10 || seconds > 9999 || QString::number(seconds) != text)
            return false;
        timeCount = text;
        return true;
    }
    bool setPlayTTSmode(int index) override
    {
        record(QStringLiteral("setPlayTTSmode(%1)").arg(index));
        // Only 0, 1 and 2 are modes; another index returns false and leaves the mode as it was.
        if (index < 0 || index > 2)
            return false;
        mode = index;
        return true;
    }
    void setChangeSongToSpeak(Qt::CheckState state) override
    {
        // The state is written as Qt's number, so a ticked box appears as 2 and an unticked one as
        // 0.
        record(QStringLiteral("setChangeSongToSpeak(%1)").arg(int(state)));
        changeSong = state;
    }
    // Takes any text and reports success, unlike setTimeCountPlayTTS, so a test cannot provoke a
    // refusal here.
    bool setPlayMusicNum(const QString &text) override
    {
        record(QStringLiteral("setPlayMusicNum(%1)").arg(text));
        musicNum = text;
        return true;
    }

private:
    // Called first in each method, before a value is judged, so refused calls also count towards
    // loadingFlagEverClear.
    void record(const QString &line);
};

// Keeps no values of its own: what was set can be read only from the lines in calls.
class RecordingPlayWindowTarget final : public PlayWindowSettingsTarget {
public:
    QStringList calls;

    void setPlayWindowBoxes(const QString &height, const QString &width, const QString &top,
                            const QString &left) override
    {
        // All four texts go in with one arg call, so a "%1" inside a box's text is not replaced in
        // turn. The order is height, width, top, left.
        calls << QStringLiteral("setPlayWindowBoxes(%1,%2,%3,%4)").arg(height, width, top, left);
    }
    void autoSearchSize() override { calls << QStringLiteral("autoSearchSize"); }
    void setChannel(int index) override { calls << QStringLiteral("setChannel(%1)").arg(index); }
    void setCheckFullSelect(Qt::CheckState state) override
    {
        calls << QStringLiteral("setCheckFullSelect(%1)").arg(int(state));
    }
};
