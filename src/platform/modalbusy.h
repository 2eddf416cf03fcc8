#pragma once

// True while a Yes/No box or file dialog is open, the exit question is open,
// or a mouse button is down on the console; tray clicks open nothing then.
// The dialog service holds it; the box scopes, the exit question and the
// console each set it and clear it again, and the last word holds.
class ModalBusy {
public:
    bool busy() const { return m_busy; }
    void setBusy(bool on) { m_busy = on; }

private:
    bool m_busy = false;
};
