#pragma once

#include <Qt>
#include <QString>

// Controls of the play-window settings that the settings loader sets; each
// runs the handler its own change sets off.
class PlayWindowSettingsTarget {
public:
    virtual ~PlayWindowSettingsTarget() = default;

    // txtPlayHeight, txtPlayWidth, txtPlayTop, txtPlayLeft, set in this order.
    virtual void setPlayWindowBoxes(const QString &height, const QString &width, const QString &top,
                                    const QString &left) = 0;
    // Selects the size preset matching the boxes and clears the unsaved mark.
    virtual void autoSearchSize() = 0;
    // Optchannel(index), 0 to 2, with its click handler (balance and write-back).
    virtual void setChannel(int index) = 0;
    // CheckFullSelect; its click handler runs when the value changes.
    virtual void setCheckFullSelect(Qt::CheckState state) = 0;
};
