/*
 * Turns one numbered INI section into a media task and back, and reads the meaning out of its
 * stored texts. fromItem notes which keys were absent and whether the section was cut, and fields
 * and readWhole rely on those notes. The readers parse on each call, so a changed text takes
 * effect at once.
 */
#include "tasks/mediatask.h"

#include "tasks/timeofday.h"

#include <array>

MediaTask MediaTask::fromItem(const NumberedItem &item)
{
    MediaTask t;
    t.section = item.section;
    // The eight keys in writing order, each taking the first field of its name (any letter case).
    const std::array<std::pair<QStringView, QString *>, 8> keys{{
        {u"Name", &t.name},
        {u"Time", &t.time},
        {u"Duration", &t.duration},
        {u"Type", &t.type},
        {u"Device", &t.device},
        {u"Recurrence", &t.recurrence},
        {u"Remind", &t.remind},
        {u"Index", &t.index},
    }};
    // Kept apart from the values because a key stored with an empty value also counts as held and
    // is written back.
    std::array<bool, 8> held{};
    for (const auto &[key, value] : item.fields) {
        for (size_t k = 0; k < keys.size(); ++k) {
            if (held[k] || key.size() != keys[k].first.size() || key.compare(keys[k].first, Qt::CaseInsensitive) != 0)
                continue;
            *keys[k].second = value;
            held[k] = true;
            break;
        }
    }
    t.name = t.name.trimmed();
    for (size_t k = 0; k < keys.size(); ++k)
        if (!held[k])
            t.absentKeys.append(keys[k].first.toString());
    t.cut = item.cut;
    return t;
}

IniFields MediaTask::fields() const
{
    const IniFields all{
        {QStringLiteral("Name"), name},         {QStringLiteral("Time"), time},
        {QStringLiteral("Duration"), duration}, {QStringLiteral("Type"), type},
        {QStringLiteral("Device"), device},     {QStringLiteral("Recurrence"), recurrence},
        {QStringLiteral("Remind"), remind},     {QStringLiteral("Index"), index},
    };
    IniFields written;
    // An absent Device is left out while it is empty and written once it has a text; a Remind that
    // was stored empty is still written.
    for (const auto &field : all)
        if (!field.second.isEmpty() || !absentKeys.contains(field.first))
            written.append(field);
    return written;
}

bool MediaTask::readWhole() const
{
    return !cut && (absentKeys.isEmpty() || absentKeys == QStringList{QStringLiteral("Index")});
}

bool MediaTask::isOn() const
{
    // Only this exact text is on; an empty or padded one counts as off.
    return remind == QStringLiteral("开");
}

std::optional<int> MediaTask::startSecond(QString *reason) const
{
    return TimeOfDay::parse(time, reason);
}

std::optional<int> MediaTask::endSecond(QString *reason) const
{
    // The field holds a time of day, not a length, so it parses like the start.
    return TimeOfDay::parse(duration, reason);
}

std::optional<int> MediaTask::volume(QString *reason) const
{
    bool ok = false;
    const int v = type.trimmed().toInt(&ok);
    // " 80 " gives 80; "80%" and "101" give no volume, and the reason quotes the text untrimmed.
    if (!ok || v < 0 || v > 100) {
        if (reason)
            *reason = QStringLiteral("音量「%1」不是0到100的整数").arg(type);
        return std::nullopt;
    }
    return v;
}
