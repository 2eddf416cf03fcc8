#pragma once

class ShutdownService;

// runclscpt: starts the machine's shutdown with its one-minute countdown,
// then asks the operator; No cancels the countdown, Yes lets it run. A
// shutdown that cannot be started is put in the message log and nothing is
// asked, so the operator is never told of a countdown that does not run.
class TimedShutdown {
public:
    explicit TimedShutdown(ShutdownService &service)
        : m_service(service)
    {
    }

    void runclscpt();

private:
    ShutdownService &m_service;
};
