#pragma once

// Marks a change of the options on the apply-now button (立即生效 turns red).
class OptionChangeMarker {
public:
    virtual ~OptionChangeMarker() = default;
    virtual void markOptionsChanged() = 0;
};
