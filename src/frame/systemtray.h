#pragma once

// Whether the desktop has a system tray for the console to hide behind.
class SystemTray {
public:
    virtual ~SystemTray() = default;
    virtual bool available() const = 0;
};

// The desktop's own tray.
const SystemTray &desktopTray();
