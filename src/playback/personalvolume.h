#pragma once

#include <Qt>

// The option box 个性音量, whose state rules the master volume.
class PersonalVolumeSource {
public:
    virtual ~PersonalVolumeSource() = default;
    virtual Qt::CheckState personalVolume() const = 0;
};
