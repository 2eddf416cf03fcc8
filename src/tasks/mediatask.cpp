#include "tasks/mediatask.h"

#include "tasks/timeofday.h"

#include <algorithm>

MediaTask MediaTask::fromItem(const NumberedItem &item)
{
    MediaTask t;
    t.section = item.section;
    t.name = item.value(QStringLiteral("Name")).trimmed();
    t.time = item.value(QStringLiteral("Time"));
    t.duration = item.value(QStringLiteral("Duration"));
    t.type = item.value(QStringLiteral("Type"));
    t.device = item.value(QStringLiteral("Device"));
    t.recurrence = item.value(QStringLiteral("Recurrence"));
    t.remind = item.value(QStringLiteral("Remind"));
    t.index = item.value(QStringLiteral("Index"));
    for (const auto &field : t.fields()) {
        const QString &key = field.first;
        const bool held = std::any_of(item.fields.cbegin(), item.fields.cend(), [&key](const auto &stored) {
            return stored.first.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!held)
            t.absentKeys.append(key);
    }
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
    return remind == QStringLiteral("开");
}

std::optional<int> MediaTask::startSecond(QString *reason) const
{
    return TimeOfDay::parse(time, reason);
}

std::optional<int> MediaTask::endSecond(QString *reason) const
{
    return TimeOfDay::parse(duration, reason);
}

std::optional<int> MediaTask::volume(QString *reason) const
{
    bool ok = false;
    const int v = type.trimmed().toInt(&ok);
    if (!ok || v < 0 || v > 100) {
        if (reason)
            *reason = QStringLiteral("音量「%1」不是0到100的整数").arg(type);
        return std::nullopt;
    }
    return v;
}
