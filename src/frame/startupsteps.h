#pragma once

// The steps of the console's load, in the order StartupSequence runs them.
// The station implements them; tests record them.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;

    virtual void armHourlyAnnouncementTone() = 0; // next hourly time plays the tone first
    virtual void placeCornerPictures() = 0;       // minimise and close pictures at the top edge
    virtual void sizeFunctionButtons() = 0;       // the function buttons take the advert button's size
    virtual void beginSettingsLoad() = 0;         // the settings load state on, colour scheme applied
    virtual void loadBackgroundMusicWindow() = 0; // loaded hidden
    virtual void loadMessageLog() = 0;            // the log box from its file, then counted
    virtual void preparePreviewPlayer() = 0;      // silent, no controls, not interactive
    virtual void releaseResourceFiles() = 0;      // the prompt tone when missing
    virtual void resetPages() = 0;                // first tabs, preview background, title, play-now mark
    virtual void loadCaptionWindow() = 0;         // loaded hidden, before the options are read
    virtual void loadPlayWindows() = 0;           // overlay and play window, loaded hidden
    virtual void sizeConsole() = 0;               // console size, task grid columns
    virtual void resetMainVolume() = 0;           // slider and its label at 50
    virtual void loadSettings() = 0;              // every option back into its control
    virtual void startTaskClock() = 0;            // the one-second task clock
    virtual void loadNoPlayDates() = 0;
    virtual void loadTaskList() = 0; // today's records, without compaction
    virtual void loadTaskGridTitles() = 0;
    virtual void resetNoPlayDatePicker() = 0;  // the no-play date picker on today
    virtual void runDayGate() = 0;             // starts or stops the day's work
    virtual void hideToTray() = 0;             // console hidden behind its tray icon
    virtual void paintBackgroundPicture() = 0; // an optional picture of the program folder, then redraw
    virtual void restorePlayWindowState() = 0; // window-state lock, screen-size option, monitor probe
    virtual void endSettingsLoad() = 0;        // the settings load state off
    virtual void removeCaption() = 0;          // caption bar and system menu gone, border kept
    virtual void placeBorderLines() = 0;
    virtual void matchShortNameList() = 0; // the short-name list over the play list
};
