#pragma once

#include "frame/exitquestion.h"

// Notes whether the program was ended.
struct ProgramEndWatch final : ExitActions {
    void showConsole() override {}
    void removeTrayIcon() override {}
    void endProgram() override { ended = true; }
    bool ended = false;
};
