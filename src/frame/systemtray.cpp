#include "frame/systemtray.h"

#include <QSystemTrayIcon>

namespace {
class DesktopTray final : public SystemTray {
public:
    bool available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
};
} // namespace

const SystemTray &desktopTray()
{
    static const DesktopTray tray;
    return tray;
}
