/*
 * Converts a task between its stored section and typed values. The texts are kept as read and
 * parsed anew at each call, so an unreadable time or date survives a rewrite unchanged. The Key
 * enum is the common index of the values and the key names.
 */
#include "speechtasks/speechtask.h"

#include "store/leadingnumber.h"

#include <QTime>

namespace {
// Indexed by Key, so the order must match the enum; a swapped pair would read and write values
// under the wrong names.
constexpr std::array<const char16_t *, SpeechTask::KeyCount> keyNames{
    u"TTS_Name",      u"TTS_TimeStart", u"TTS_TimeEnd",  u"TTS_DateStart", u"TTS_DateEnd", u"TTS_Week",
    u"TTS_Interval",  u"TTS_Frequency", u"TTS_BGVolume", u"TTS_Tone",      u"TTS_Speaker", u"TTS_Rate",
    u"TTS_txtVolume", u"TTS_BG_Music",  u"TTS_Index",    u"TTS_Delay",     u"TTS_Switch",
};

std::optional<QDate> readDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate date = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    // "2024-3-5" fails the padded pattern and is read by this one; "2024-02-30" is no date in
    // either and gives nullopt.
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}
} // namespace

QString SpeechTask::keyName(Key key)
{
    return QString::fromUtf16(keyNames.at(size_t(key)));
}

const SpeechTask::KeyOrder &SpeechTask::rewriteOrder()
{
    static const KeyOrder order{Name, TimeStart, TimeEnd, DateStart, DateEnd, Week,  Interval, Frequency, BGVolume,
                                Tone, Speaker,   Rate,    TxtVolume, BGMusic, Index, Delay,    Switch};
    return order;
}

const SpeechTask::KeyOrder &SpeechTask::editorOrder()
{
    // Differs from rewriteOrder only in that Switch and Frequency change places.
    static const KeyOrder order{Name, TimeStart, TimeEnd, DateStart, DateEnd, Week,  Interval, Switch,   BGVolume,
                                Tone, Speaker,   Rate,    TxtVolume, BGMusic, Index, Delay,    Frequency};
    return order;
}

SpeechTask SpeechTask::fromItem(const NumberedItem &item)
{
    SpeechTask task;
    task.section = item.section;
    for (int k = 0; k < KeyCount; ++k)
        task.values[size_t(k)] = item.value(keyName(Key(k)));
    return task;
}

IniFields SpeechTask::fields(const KeyOrder &order) const
{
    IniFields f;
    f.reserve(KeyCount);
    for (const Key key : order)
        f.append({keyName(key), value(key)});
    return f;
}

bool SpeechTask::isOn() const
{
    // Anything but this one word, an empty value included, counts as off.
    return value(Switch).trimmed() == QStringLiteral("开");
}

std::optional<int> SpeechTask::startSecond() const
{
    return readTime(value(TimeStart));
}

std::optional<int> SpeechTask::endSecond() const
{
    return readTime(value(TimeEnd));
}

std::optional<QDate> SpeechTask::firstDate() const
{
    return readDate(value(DateStart));
}

std::optional<QDate> SpeechTask::lastDate() const
{
    return readDate(value(DateEnd));
}

int SpeechTask::intervalMinutes() const
{
    return leadingInt(value(Interval));
}

// The hour may have one digit, minutes and seconds need two: "8:05:30" gives 28800 + 300 + 30 =
// 29130. "24:00:00" is no valid QTime and gives nullopt.
std::optional<int> SpeechTask::readTime(const QString &text)
{
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        return std::nullopt;
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

// Hours are not wrapped at a day: 90061 becomes "25:01:01".
QString SpeechTask::timeText(int second)
{
    return QStringLiteral("%1:%2:%3")
        .arg(second / 3600, 2, 10, QLatin1Char('0'))
        .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(second % 60, 2, 10, QLatin1Char('0'));
}
