#pragma once

#include "platform/dialogservice.h"

#include <QString>

#include <optional>

class Class1;

// A font as a settings section stores it in seven keys, Name, Size, Bold,
// Italic, Underline, FontStrikethru and ForeColor. Each field is present only
// when it is to be applied: reading stops at the first key that is missing
// or cannot be applied, so the fields after it are absent.
struct StoredFont {
    std::optional<QString> name;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    // The stored colour number (a BGR value or a system colour, StoredColour).
    std::optional<int> foreColorBgr;

    bool operator==(const StoredFont &) const = default;

    // Whether an empty or missing Name ends the reading (the caption font)
    // or only leaves the face alone (the clock font).
    enum NameRule { NameRequired, NameOptional };

    static StoredFont read(const Class1 &ini, const QString &section, NameRule rule);
    // All seven keys in their order: size as decimal text, styles as "True"
    // or "False", colour as its decimal BGR number. False when a write failed.
    static bool write(Class1 &ini, const QString &section, const FontChoice &font);

    bool complete() const { return foreColorBgr.has_value(); }
    // The stored font laid over a starting choice (fields present replace it).
    FontChoice over(FontChoice choice) const;
};
