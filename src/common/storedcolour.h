#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Colours as the station's files store them: the decimal number of a BGR
// value (0x00BBGGRR), or a system colour of the forerunner as a negative
// number (0x800000nn as signed 32 bits, nn the system colour's index).
namespace StoredColour {

// The stored number of a valid colour text; nullopt for anything else.
std::optional<qint32> parse(QStringView text);

// The colour as 0x00RRGGBB. System colours map through one fixed table of
// the forerunner's standard colours; an unknown one gives nullopt.
std::optional<quint32> rgb(qint32 stored);

// The stored number of a plain colour given as 0x00RRGGBB.
qint32 fromRgb(quint32 rgb);

// The colour button's colour before any choice (the menu text colour).
inline constexpr qint32 MenuText = qint32(0x80000007u);

} // namespace StoredColour
