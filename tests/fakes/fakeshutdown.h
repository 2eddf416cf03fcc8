#pragma once

#include "platform/shutdownservice.h"

#include <QStringList>

// Records the shutdown commands it was given; shuts nothing down.
class FakeShutdown final : public ShutdownService {
public:
    bool scheduleShutdown() override
    {
        calls.append(QStringLiteral("schedule"));
        return starts;
    }
    void cancelShutdown() override { calls.append(QStringLiteral("cancel")); }

    QStringList calls;
    bool starts = true; // whether the shutdown can be started
};
