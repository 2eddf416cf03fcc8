#include "platform/mpvreports.h"

#include "platform/mpvplayer.h"
#include "platform/playerlog.h"

#include <QSet>

#include <mpv/client.h>

namespace {
// Past this many different messages, new ones are no longer logged.
constexpr qsizetype MaxLoggedMessages = 500;

QString errorText(int error)
{
    return QString::fromUtf8(mpv_error_string(error));
}

QString levelName(mpv_log_level level)
{
    switch (level) {
    case MPV_LOG_LEVEL_FATAL: return QStringLiteral("严重错误");
    case MPV_LOG_LEVEL_ERROR: return QStringLiteral("错误");
    default: return QStringLiteral("警告");
    }
}

bool fromAudioOutput(const QString &prefix)
{
    return prefix == QLatin1String("ao") || prefix.startsWith(QLatin1String("ao/"));
}

// Without a GL driver the station draws video through a software output by
// its own choice, and that output warns of its slowness and its fallbacks at
// every start; those warnings tell an operator nothing. Its errors still count.
bool expectedWarning(const QString &prefix, mpv_log_level level)
{
    const MpvSettings &settings = mpvSettings();
    return level > MPV_LOG_LEVEL_ERROR && !settings.videoUsesGl &&
           prefix == QLatin1String("vo/") + settings.videoOutput;
}
} // namespace

void MpvReports::settingRefused(const char *name, int error)
{
    static QSet<QByteArray> refused;
    if (refused.contains(name))
        return;
    refused.insert(name);
    PlayerLog::station().write(
        QStringLiteral("播放器不接受设置 %1：%2").arg(QString::fromUtf8(name), errorText(error)));
}

void MpvReports::mediumFailed(const QString &address, int error)
{
    PlayerLog::station().write(QStringLiteral("播放器未能播放 %1：%2").arg(address, errorText(error)));
}

void MpvReports::logMessage(const mpv_event_log_message &message)
{
    static QSet<QString> logged;
    const QString prefix = QString::fromUtf8(message.prefix);
    if (fromAudioOutput(prefix) || expectedWarning(prefix, message.log_level))
        return;
    const QString text = QString::fromUtf8(message.text).trimmed();
    if (text.isEmpty())
        return;
    const QString line = QStringLiteral("mpv %1：[%2] %3").arg(levelName(message.log_level), prefix, text);
    if (logged.contains(line) || logged.size() >= MaxLoggedMessages)
        return;
    logged.insert(line);
    PlayerLog::station().write(line);
}
