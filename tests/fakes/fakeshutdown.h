#pragma once

#include "platform/shutdownservice.h"

#include <QStringList>

// Records the shutdown commands it was given; shuts nothing down.
class FakeShutdown final : public ShutdownService {
public:
    void scheduleShutdown() override { calls.append(QStringLiteral("schedule")); }
    void cancelShutdown() override { calls.append(QStringLiteral("cancel")); }

    QStringList calls;
};
