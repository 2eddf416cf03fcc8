#pragma once

class QString;

// What the captions ask of the console: its 字幕任务 box that switches them
// on (set from the stored value at a start), the 显示台标 and 显示时间 boxes
// that logo and clock follow while no caption hides them, 列表填色 for the
// caption grid, and the message log.
class CaptionConsole {
public:
    virtual ~CaptionConsole() = default;

    virtual bool captionsOn() const = 0;
    virtual void setCaptionsBox(int state) = 0;
    virtual bool logoOn() const = 0;
    virtual bool clockOn() const = 0;
    virtual bool listColourOn() const = 0;
    virtual void log(const QString &line) = 0;
};
