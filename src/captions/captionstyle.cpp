/*
 * Moves the caption style between its struct and the ini section through one table of key and
 * member pairs, so read and write cannot drift apart, and reads the stored captions switch on its
 * own.
 */
#include "captions/captionstyle.h"

#include "common/controlini.h"
#include "platform/programfolder.h"
#include "store/class1.h"

#include <array>

namespace {
using Field = QString CaptionStyle::*;
// The keys in the order the save writes them.
const std::array<std::pair<const char *, Field>, 8> keys{{
    {"ZM_BackColor", &CaptionStyle::backColour},
    {"NoLogoTime", &CaptionStyle::noLogoTime},
    {"show_ZM_Backcolor", &CaptionStyle::showBackColour},
    {"MOVE", &CaptionStyle::move},
    {"JUMP", &CaptionStyle::jump},
    {"Y", &CaptionStyle::y},
    {"Manner", &CaptionStyle::manner},
    {"titleChangeTime", &CaptionStyle::changeTime},
}};
} // namespace

CaptionStyle CaptionStyle::read(const Class1 &ini)
{
    CaptionStyle style;
    for (const auto &[key, field] : keys)
        style.*field = ini.ReadString(Section, QString::fromLatin1(key));
    return style;
}

bool CaptionStyle::write(Class1 &ini) const
{
    bool written = true;
    // The write stands left of &&, so one failure does not keep the later keys from being written.
    for (const auto &[key, field] : keys)
        written = ini.WriteString(Section, QString::fromLatin1(key), this->*field) && written;
    return written;
}

std::optional<int> storedCaptionsSwitch()
{
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    bool ok = false;
    // "1" gives 1; an empty text or "1x" gives none, which stays distinct from a stored 0.
    const int value = ini.ReadString(ControlIni::Boxes, ControlIni::ScrollText).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
