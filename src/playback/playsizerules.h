#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// The rules of the window-size boxes, the size presets and the logo boxes.
namespace PlaySizeRules {

// A number as the boxes accept it: blanks around it, an optional sign, then
// decimal digits only, within the int range; with allowNegative false the
// value must not be negative.
bool isNumberText(const QString &text, bool allowNegative = true);

// All four size boxes may be saved: X and Y any number, width and height
// numbers above 0 (a window without a size could never be seen).
bool sizeBoxesValid(const QString &left, const QString &top, const QString &width, const QString &height);

// The play window's rectangle when nothing usable is stored, relative to the
// primary screen.
inline constexpr QRect DefaultRect{0, 0, 1024, 768};

// The rectangle the play window is given for a stored one: the stored one,
// or DefaultRect when it has no size.
QRect rectInForce(const QRect &stored);

// The window can be seen and reached at rect (desktop coordinates): it has a
// size and some part of it lies on one of the monitors.
bool onScreen(const QRect &rect, const QList<QRect> &screens);

// The width and height texts of preset 1 to 5; none for 0 (custom size).
std::optional<std::pair<QString, QString>> presetSize(int preset);

// The preset the width and height texts select, compared as texts; "2560"
// and "1440" keep current.
int presetFor(const QString &width, const QString &height, int current);

// The logo may be placed: both logo boxes hold numbers, the top not beyond
// the height box and the left not beyond the width box (by their leading
// numbers).
bool logoPositionValid(const QString &logoTop, const QString &logoLeft, const QString &height, const QString &width);

} // namespace PlaySizeRules
