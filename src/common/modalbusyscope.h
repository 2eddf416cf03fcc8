#pragma once

#include "common/stationglobals.h"

// Sets modalBusy for the lifetime of a modal box or dialog and clears it when
// the scope ends, on every way out.
class ModalBusyScope {
public:
    ModalBusyScope() { modalBusy = true; }
    ~ModalBusyScope() { modalBusy = false; }
    ModalBusyScope(const ModalBusyScope &) = delete;
    ModalBusyScope &operator=(const ModalBusyScope &) = delete;
};
