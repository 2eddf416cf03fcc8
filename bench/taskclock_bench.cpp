// One tick of the task clock with 2,000 tasks today: plans one second, as
// the one-second timer does, and prints the median time of a tick. Then one
// tick of the next-task status, which runs every second beside it, with
// 20,000 tasks today.
#include "tasks/nexttaskstatus.h"
#include "tasks/taskclockplanner.h"
#include "tasks/timeofday.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// `count` tasks today from 06:00, `step` seconds apart, 20 seconds each.
TodayTasks todayOf(int count, int step, const QDate &day)
{
    // With a step of 30, task 1 runs from 06:00:30 to 06:00:50, leaving ten quiet seconds before
    // the next. With a step of 4, a new task starts while earlier ones still have time left. The
    // duration field holds the end as a time of day, not a length.
    QList<MediaTask> tasks;
    for (int i = 0; i < count; ++i) {
        MediaTask t;
        t.name = QStringLiteral("上课铃%1").arg(i);
        t.time = TimeOfDay::text(6 * 3600 + i * step);
        t.duration = TimeOfDay::text(6 * 3600 + i * step + 20);
        t.type = QStringLiteral("80");
        t.device = QStringLiteral("每天");
        t.remind = QStringLiteral("开");
        tasks.append(t);
    }
    return TodayTasks::build(tasks, day, WorkingPeriod{});
}

void nextTaskStatusTicks(const QDate &day)
{
    const TodayTasks today = todayOf(20000, 4, day);
    NextTaskStatus status;
    NextTaskInput input;
    // The input keeps only a pointer, so the list must outlive the loop.
    input.today = &today;
    std::vector<double> ticks;
    for (int n = 0; n < 20000; ++n) {
        // Each tick lands one second after a task's start: for n = 1 it is 06:00:05, and task 1
        // starts at 06:00:04. The next-task answer therefore moves on between ticks.
        input.now = QTime(6, 0).addSecs(n * 4 + 1);
        QElapsedTimer timer;
        timer.start();
        status.tick(input);
        ticks.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ticks.begin(), ticks.end());
    std::printf("next-task status tick, 20,000 tasks today (%zu ticks): median %.4f ms, 99th percentile %.4f ms\n",
                ticks.size(), ticks[ticks.size() / 2], ticks[ticks.size() * 99 / 100]);
}
} // namespace

int main()
{
    QTemporaryDir home;
    qputenv("TOLLANIX_HOME", home.path().toLocal8Bit());
    const QDate day(2026, 5, 4);
    const TodayTasks today = todayOf(2000, 30, day);

    TaskClockContext c;
    c.today = &today;
    c.personalVolume = true;
    // The 400 ms survive each one-second step, so ticks fall inside a second and not on its edge.
    QDateTime now(day, QTime(6, 0, 0, 400));
    // The first plan needs a state armed at the same moment as its first tick; after that, each
    // plan supplies the state for the next.
    c.state = TaskClockPlanner::armedAt(now);
    std::vector<double> ticks;
    qsizetype actions = 0;
    for (int n = 0; n < 20000; ++n) {
        c.now = now;
        QElapsedTimer timer;
        timer.start();
        const TaskClockPlan plan = TaskClockPlanner::plan(c);
        ticks.push_back(double(timer.nsecsElapsed()) / 1e6);
        c.state = plan.state;
        // Carrying out the actions is left out of the timing. Only the end time is fed back: a
        // start sets it from the task's record, such as 06:00:20 for the first task, and an end
        // clears it, so the next plan sees whether a task is running.
        for (const TaskClockAction &a : plan.actions) {
            ++actions;
            if (a.kind == TaskClockAction::Kind::StartTask)
                c.taskEndTime = today.records.at(a.record).task.duration;
            else if (a.kind == TaskClockAction::Kind::EndTask)
                c.taskEndTime.clear();
        }
        now = now.addSecs(1);
    }
    std::sort(ticks.begin(), ticks.end());
    std::printf("task clock tick, 2,000 tasks today (%lld actions over %zu ticks): median %.4f ms, "
                "99th percentile %.4f ms (target: median under 0.5 ms)\n",
                static_cast<long long>(actions), ticks.size(), ticks[ticks.size() / 2], ticks[ticks.size() * 99 / 100]);
    nextTaskStatusTicks(day);
    return 0;
}
