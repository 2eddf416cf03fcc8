#pragma once

#include <QString>

// Simplified to Traditional Chinese characters, through OpenCC's s2t table on
// Unicode text, so no character is lost to a code page on the way.
namespace TraditionalChinese {

// The text with Traditional characters. When the table cannot be opened the
// text comes back unchanged and error, when given, says why.
QString fromSimplified(const QString &text, QString *error = nullptr);

} // namespace TraditionalChinese
