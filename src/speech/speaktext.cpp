/*
 * Text functions without shared state: the speak-now sequence calls isCompose first, then GBtoBig5
 * for the Cantonese voice when the text names no file, and Dt_Check last, on the converted text.
 */
#include "speech/speaktext.h"

#include "platform/traditionalchinese.h"

namespace SpeakText {

namespace {
QString spokenTime(const QTime &time)
{
    const int hour = time.hour();
    const QString minute = QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
    // Hours 0 to 12 stay as they are, later ones lose 12: 18:40 gives 下午6:40 and 19:00 gives
    // 晚上7:00.
    if (hour <= 12)
        return QStringLiteral("早上%1:%2").arg(hour).arg(minute);
    if (hour <= 18)
        return QStringLiteral("下午%1:%2").arg(hour - 12).arg(minute);
    return QStringLiteral("晚上%1:%2").arg(hour - 12).arg(minute);
}

QString weekdayName(const QDate &date)
{
    static const QString names[] = {
        QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"), QStringLiteral("星期四"),
        QStringLiteral("星期五"), QStringLiteral("星期六"), QStringLiteral("星期日"),
    };
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday and is 0 for an invalid date, so the date
    // must be valid.
    return names[date.dayOfWeek() - 1];
}
} // namespace

QString Dt_Check(QString text, const QDateTime &now)
{
    // No replacement contains a percent sign, so an earlier one cannot create a later placeholder.
    text.replace(QStringLiteral("%Time"), spokenTime(now.time()));
    const QString weekday = weekdayName(now.date());
    text.replace(QStringLiteral("%Week"), weekday);
    text.replace(QStringLiteral("%week"), weekday);
    const QString date = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    text.replace(QStringLiteral("%Date"), date);
    text.replace(QStringLiteral("%date"), date);
    return text;
}

Compose isCompose(const QString &text)
{
    const QString wav = QStringLiteral(".wav");
    if (!text.contains(wav, Qt::CaseInsensitive))
        return {text, false};
    // A text such as "play a.wav now" is cleaned too but stays speech, since it does not end in
    // .wav.
    QString cleaned = text;
    cleaned.remove(QLatin1Char('\r'));
    cleaned.remove(QLatin1Char('\n'));
    cleaned = cleaned.trimmed();
    return {cleaned, cleaned.endsWith(wav, Qt::CaseInsensitive)};
}

QString GBtoBig5(QString text, QString *error)
{
    text.replace(QStringLiteral("，"), QStringLiteral(","));
    text.replace(QStringLiteral("："), QStringLiteral(":"));
    return TraditionalChinese::fromSimplified(text, error);
}

} // namespace SpeakText
