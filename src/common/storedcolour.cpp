#include "common/storedcolour.h"

#include <array>

namespace {
// The forerunner's standard system colours, 0x00RRGGBB, by index.
constexpr std::array<quint32, 31> systemColours{
    0xC8C8C8, // scroll bar
    0x000000, // desktop
    0x99B4D1, // active caption
    0xBFCDDB, // inactive caption
    0xF0F0F0, // menu
    0xFFFFFF, // window
    0x646464, // window frame
    0x000000, // menu text
    0x000000, // window text
    0x000000, // caption text
    0xB4B4B4, // active border
    0xF4F7FC, // inactive border
    0xABABAB, // application workspace
    0x3399FF, // highlight
    0xFFFFFF, // highlight text
    0xF0F0F0, // button face
    0xA0A0A0, // button shadow
    0x6D6D6D, // grey text
    0x000000, // button text
    0x000000, // inactive caption text
    0xFFFFFF, // button highlight
    0x696969, // 3D dark shadow
    0xE3E3E3, // 3D light
    0x000000, // tooltip text
    0xFFFFE1, // tooltip background
    0xB5B5B5, // (unused slot)
    0x0066CC, // hot-tracked item
    0xB9D1EA, // gradient active caption
    0xD7E4F2, // gradient inactive caption
    0x3399FF, // menu highlight
    0xF0F0F0, // menu bar
};

constexpr quint32 SystemFlag = 0x80000000u;
} // namespace

namespace StoredColour {

std::optional<qint32> parse(QStringView text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < qlonglong(INT32_MIN) || value > 0xFFFFFF)
        return std::nullopt;
    const auto stored = qint32(value);
    if (!rgb(stored))
        return std::nullopt;
    return stored;
}

std::optional<quint32> rgb(qint32 stored)
{
    const auto bits = quint32(stored);
    if (stored >= 0) {
        if (bits > 0xFFFFFF)
            return std::nullopt;
        return ((bits & 0xFF) << 16) | (bits & 0xFF00) | ((bits >> 16) & 0xFF);
    }
    const quint32 index = bits & ~SystemFlag;
    if ((bits & SystemFlag) == 0 || index >= systemColours.size())
        return std::nullopt;
    return systemColours[index];
}

qint32 fromRgb(quint32 rgb)
{
    return qint32(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace StoredColour
