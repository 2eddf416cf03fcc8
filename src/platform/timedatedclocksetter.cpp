/*
 * Sets the system clock by two chained D-Bus calls: one reads timedated's NTP property, and its
 * reply decides whether SetTime is sent at all. The caller's done is copied into each lambda, and
 * every path ends in one call of it. Without a bus connection that call comes before setUtc
 * returns, otherwise later from the event loop.
 */
#include "platform/timedatedclocksetter.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {
const QString Service = QStringLiteral("org.freedesktop.timedate1");
const QString Path = QStringLiteral("/org/freedesktop/timedate1");

// Calls method on the bus and hands the reply to answer when it comes.
template<typename Answer>
void callAsync(const QDBusMessage &call, Answer answer)
{
    // Five minutes, 300000 ms, because SetTime may wait for a person to answer the authorisation
    // prompt.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, 5 * 60 * 1000));
    // deleteLater, not delete, as the lambda runs inside the watcher's own signal.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, answer] {
        watcher->deleteLater();
        answer(watcher->reply());
    });
}
} // namespace

void TimedatedClockSetter::setUtc(const QDateTime &utc, Done done)
{
    if (!QDBusConnection::systemBus().isConnected()) {
        done(Outcome::Refused, QStringLiteral("无法连接系统总线"));
        return;
    }
    QDBusMessage ntp = QDBusMessage::createMethodCall(Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ntp << Service << QStringLiteral("NTP");
    // SetTime takes microseconds since the epoch: 1500 ms becomes 1500000.
    const qint64 microseconds = utc.toMSecsSinceEpoch() * 1000;
    callAsync(ntp, [done, microseconds](const QDBusMessage &reply) {
        // An error or empty reply counts as "not synchronised" and goes on to SetTime, where
        // timedated can still refuse with AutomaticTimeSyncEnabled.
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
            qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool()) {
            done(Outcome::SynchronisedBySystem, QString());
            return;
        }
        QDBusMessage set = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("SetTime"));
        set << QVariant::fromValue(microseconds) << false << true; // absolute, interactive authorisation
        callAsync(set, [done](const QDBusMessage &answer) {
            if (answer.type() == QDBusMessage::ReplyMessage)
                done(Outcome::Set, QString());
            else if (answer.errorName() == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"))
                done(Outcome::SynchronisedBySystem, QString());
            else
                done(Outcome::Refused, answer.errorMessage().isEmpty() ? answer.errorName() : answer.errorMessage());
        });
    });
}
