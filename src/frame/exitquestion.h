#pragma once

class DialogService;

// What the station does around its exit.
class ExitActions {
public:
    virtual ~ExitActions() = default;
    virtual void showConsole() = 0;
    virtual void removeTrayIcon() = 0;
    virtual void endProgram() = 0;
};

// The operator's exit and the exit the desktop or the system asks for.
class ExitQuestion {
public:
    // Shows the console and asks "确定退出软件吗" (the boxes' busy state
    // set while the box is open). Yes removes the tray icon and ends the
    // program at once; No leaves everything running. Gives true when the
    // program ends.
    static bool ask(ExitActions &actions, DialogService &boxes);

    // The session ends or the system asks the process to stop: nobody is
    // there to answer, so the tray icon goes and the program ends.
    static void endWithoutAsking(ExitActions &actions);
};
