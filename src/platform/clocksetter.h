#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Sets the system clock to an instant. The answer comes later (the system
// may ask the operator for authorisation first) and always comes once.
class ClockSetter {
public:
    enum class Outcome {
        Set,                  // the system clock now shows the instant
        SynchronisedBySystem, // the system's own time synchronisation is on; nothing was set
        Refused,              // the clock could not be set; detail says why
    };
    using Done = std::function<void(Outcome outcome, const QString &detail)>;

    virtual ~ClockSetter() = default;

    // utc: the instant to set, in UTC. done runs on the caller's thread.
    virtual void setUtc(const QDateTime &utc, Done done) = 0;
};

// Runs a program of the operator's choice with the instant as its one
// argument, "yyyy-MM-ddTHH:mm:ssZ", through an argument list (no shell); exit
// status 0 means set.
class ProgramClockSetter final : public ClockSetter {
public:
    explicit ProgramClockSetter(QString program)
        : m_program(std::move(program))
    {
    }

    void setUtc(const QDateTime &utc, Done done) override;

private:
    QString m_program;
};
