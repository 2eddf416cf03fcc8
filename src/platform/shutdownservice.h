#pragma once

#include <QString>
#include <QStringList>

// Shutting the machine down with a countdown, and cancelling it.
class ShutdownService {
public:
    virtual ~ShutdownService() = default;

    // Starts the machine's shutdown one minute from now; false when the
    // shutdown could not be started.
    virtual bool scheduleShutdown() = 0;
    // Cancels a pending shutdown.
    virtual void cancelShutdown() = 0;
};

// The command lines the real service runs; a setting, so a station (or a test
// of the program as a whole) can put another program in its place.
struct ShutdownCommand {
    QString program = QStringLiteral("shutdown");
    QStringList scheduleArguments = {QStringLiteral("-h"), QStringLiteral("+1")};
    QStringList cancelArguments = {QStringLiteral("-c")};
};

// Runs the shutdown command detached, through an argument list (no shell).
class ProcessShutdownService final : public ShutdownService {
public:
    explicit ProcessShutdownService(ShutdownCommand command = {})
        : m_command(std::move(command))
    {
    }

    bool scheduleShutdown() override;
    void cancelShutdown() override;

private:
    ShutdownCommand m_command;
};
