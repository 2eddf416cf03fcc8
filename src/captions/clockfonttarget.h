#pragma once

struct FontChoice;

// The overlay clock whose font and colour the clock font window chooses.
class ClockFontTarget {
public:
    virtual ~ClockFontTarget() = default;

    virtual void setClockFont(const FontChoice &font) = 0;
};
