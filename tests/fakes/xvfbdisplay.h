#pragma once

#include <QString>

#include <sys/types.h>

// A private X server for one test: starts Xvfb on a free display number
// (Xvfb picks it and reports it when it is ready), points DISPLAY at it and
// stops it at the end. Construct it before the QApplication.
class XvfbDisplay {
public:
    explicit XvfbDisplay(const QString &screenSize = QStringLiteral("1280x1024x24"));
    ~XvfbDisplay();

    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    // False when Xvfb is missing or did not start; the test then skips.
    bool started() const { return m_display >= 0; }
    QString displayName() const { return QStringLiteral(":%1").arg(m_display); }
    pid_t pid() const { return m_pid; }

    // Exit code by which a test tells CTest it skipped.
    static constexpr int SkipCode = 77;

private:
    pid_t m_pid = -1;
    int m_display = -1;
};
