#pragma once

// The working period of the station (工作时段): when on, tasks start and the
// picture show runs only between its start and end (seconds of the day).
// An unticked period means the whole day.
struct WorkingPeriod {
    bool enabled = false;
    int start = 0;
    int end = 0;

    // start <= second <= end, or any second when the period is off.
    bool contains(int second) const { return !enabled || (start <= second && second <= end); }
    // start < second < end, or any second when the period is off.
    bool containsStrictly(int second) const { return !enabled || (start < second && second < end); }
    // The period is on and its end has passed today.
    bool isOver(int second) const { return enabled && second > end; }
};
