#pragma once

#include "captions/captionconsole.h"

#include <QString>
#include <QStringList>

// The console's boxes and message log as the captions see them: 字幕任务
// ticked until the stored value says otherwise.
struct FakeCaptionConsole final : CaptionConsole {
    bool captionsOn() const override { return captions; }
    void setCaptionsBox(int state) override
    {
        box = state;
        captions = state == 1;
    }
    bool logoOn() const override { return logo; }
    bool clockOn() const override { return clock; }
    bool listColourOn() const override { return false; }
    void log(const QString &line) override { logged.append(line); }

    bool captions = true;
    int box = -1;
    bool logo = false;
    bool clock = false;
    QStringList logged;
};
