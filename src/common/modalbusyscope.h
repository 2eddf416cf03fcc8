#pragma once

#include "platform/dialogservice.h"

// Marks a modal box or dialog busy for the lifetime of the scope and clears
// it when the scope ends, on every way out. Without an argument it marks the
// installed dialog service's state.
class ModalBusyScope {
public:
    ModalBusyScope()
        : ModalBusyScope(dialogs().modalBusy())
    {
    }
    explicit ModalBusyScope(ModalBusy &busy)
        : m_busy(busy)
    {
        m_busy.setBusy(true);
    }
    ~ModalBusyScope() { m_busy.setBusy(false); }
    ModalBusyScope(const ModalBusyScope &) = delete;
    ModalBusyScope &operator=(const ModalBusyScope &) = delete;

private:
    ModalBusy &m_busy;
};
