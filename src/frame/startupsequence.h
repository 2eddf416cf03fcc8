#pragma once

class StartupSteps;

// The console's load: every step in its fixed order. The single-instance
// test and the autostart migration come before it; the splash runs it.
class StartupSequence {
public:
    static void run(StartupSteps &steps);
};
