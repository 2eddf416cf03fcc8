// From the start of a synchronisation to its result with every server
// unreachable (nothing listens on their ports): time, and the longest stall
// of the user-interface thread.
#include "fakes/fakeclocksetter.h"
#include "fakes/fixedtimeservers.h"
#include "fakes/widgetlookup.h"
#include "frame/nettime.h"
#include "frame/nettimerules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTcpServer>
#include <QTimer>

#include <cstdio>

// Points the time window at 14 closed local ports, shows it and spins an event loop until its
// message label carries the failure text. A 5 ms timer records the longest gap between ticks
// meanwhile.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<DaytimeServer> servers;
    for (int i = 0; i < 14; ++i) {
        // listen() without a port lets the system choose a free one. The probe is destroyed at the
        // end of each pass, which closes the port again, so a connection there is normally refused
        // instead of timing out.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        servers.append({QStringLiteral("127.0.0.1"), probe.serverPort()});
    }
    FakeClockSetter setter;
    FixedTimeServers source(servers);
    netTime window(source, setter, NetTimeRules::buildInstant());
    QElapsedTimer clock, sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    // The result is read from the label every 10 ms, so the printed time can be about that much
    // too long. Only the start is compared, and only the failure text ends the loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (widgetNamed<QLabel>(window, "labMsg")->text().startsWith(netTime::failureText()))
            loop.quit();
    });
    // Everything runs before showWindow() is called, so time the call itself blocks the thread
    // counts as a stall.
    clock.start();
    sinceTick.start();
    tick.start();
    poll.start();
    window.showWindow();
    loop.exec();
    std::printf("network time, 14 unreachable servers: result after %lld ms, longest stall %lld ms\n",
                static_cast<long long>(clock.elapsed()), static_cast<long long>(longest));
    return 0;
}
