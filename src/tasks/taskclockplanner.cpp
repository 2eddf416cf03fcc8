/*
 * Turns one clock tick into actions, log lines and the state for the next tick. plan() copies the
 * state and hands it to a Planner, whose run() advances it and branches: consecutive seconds go
 * through walk() and handle() one by one, while a gap is first judged as a whole by judgePassed()
 * and its closing second is then handled as usual. m_run carries the running task through these
 * steps, so a start or end planned earlier in the tick shapes what follows. When planning stops
 * early, the last handled second is set to the point reached, and the next plan resumes after it.
 */
#include "tasks/taskclockplanner.h"

#include "tasks/timeofday.h"

namespace TaskClockPlanner {

namespace {
using Kind = TaskClockAction::Kind;
using Step = HandledSeconds::Step;

QString clockText(const QDateTime &second)
{
    return second.time().toString(QStringLiteral("HH:mm:ss"));
}

QString stampText(const QDateTime &second)
{
    return second.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "2小时0分6秒", "1分0秒", "6秒".
QString lengthText(qint64 seconds)
{
    if (seconds < 60)
        return QStringLiteral("%1秒").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1小时%2分%3秒").arg(seconds / 3600).arg(seconds / 60 % 60).arg(seconds % 60);
}

// Wall-clock time labelled as UTC, so that addSecs() and comparisons run evenly through daylight
// saving changes; whether a second really occurs is asked separately, through
// HandledSeconds::occurs().
QDateTime wallAt(const QDate &date, int second)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(second);
}

// A task can run without an end: it then gets no fade-out or end from the planner, but still holds
// back the picture show.
struct Running {
    bool running = false;
    std::optional<int> end;
};

// A task whose start second was passed in a gap.
struct Passed {
    qsizetype record = -1;
    QDateTime start;              // when it counts as started (daylight saving may move it)
    std::optional<QDateTime> end; // nullopt: it has no readable end
    bool moved = false;           // its start does not occur today (daylight saving)
    bool endMoved = false;        // nor does its end
};

class Planner {
public:
    Planner(const TaskClockContext &c, TaskClockPlan &p)
        : m_c(c),
          m_p(p),
          m_run{!c.taskEndTime.isEmpty(), TimeOfDay::parse(c.taskEndTime)}
    {
    }

    void run();

private:
    void add(Kind kind, const QDateTime &second) { m_p.actions.append({kind, second, -1, {}, 0, false}); }
    void startTask(qsizetype record, const QDateTime &second, const QString &endTime, std::optional<int> end);
    // Handles the seconds from..to in order; false when planning stopped there.
    bool walk(const QDateTime &from, const QDateTime &to);
    // Handles one second; false when the day stopped.
    bool handle(const QDateTime &second);
    void gap(const Step &step);
    // Judges the seconds from..to (all of the records' date) as passed unhandled, at `now`.
    void judgePassed(const QDateTime &from, const QDateTime &to, const QDateTime &now, bool daylightSaving);
    Passed passedTask(qsizetype record, bool daylightSaving) const;
    // Seconds from `from` on that lie before the records' date belong to a day
    // whose records are gone: gives the first second of the records' date.
    QDateTime skipToRecordsDate(const QDateTime &from, const QDateTime &to);
    const QDate &recordsDate() const { return m_c.today->date; }

    const TaskClockContext &m_c;
    TaskClockPlan &m_p;
    Running m_run;
};

void Planner::run()
{
    const Step step = m_p.state.seconds.advance(m_c.now);
    switch (step.kind) {
    case Step::Kind::Nothing: return;
    case Step::Kind::Behind:
        if (step.firstBehind)
            m_p.log.append((step.daylightSaving
                                ? QStringLiteral("夏令时结束，时钟拨回了%1秒，%2之前已处理过的时间不再重复")
                                : QStringLiteral("时钟回拨了%1秒，%2之前已处理过的任务不再重复"))
                               .arg(step.seconds)
                               .arg(clockText(*m_p.state.seconds.last())));
        return;
    case Step::Kind::Reset:
        m_p.log.append(QStringLiteral("时钟回拨了%1秒，从现在起继续定时").arg(step.seconds));
        // Only the current second is handled after a reset; the seconds the clock was set back
        // over are not replayed as a range.
        walk(step.now, step.now);
        return;
    case Step::Kind::InOrder: walk(step.first, step.now); return;
    case Step::Kind::Gap: gap(step); return;
    }
}

QDateTime Planner::skipToRecordsDate(const QDateTime &from, const QDateTime &to)
{
    // Changes nothing unless the range crosses into the records' date. From 23:59:58 the day
    // before to 00:00:01, it logs 23:59:58 to 23:59:59 as dropped and returns 00:00:00.
    if (from.date() >= recordsDate() || to.date() < recordsDate())
        return from;
    const QDateTime first = wallAt(recordsDate(), 0);
    m_p.log.append(
        QStringLiteral("%1 至 %2 属于已换过的日期，不再处理").arg(stampText(from), stampText(first.addSecs(-1))));
    return first;
}

bool Planner::walk(const QDateTime &from, const QDateTime &to)
{
    for (QDateTime s = skipToRecordsDate(from, to); s <= to; s = s.addSecs(1)) {
        if (s.date() != recordsDate()) {
            m_p.newDay = true;
            // The second before s is stored as the last one handled, so that s itself is planned
            // again with the new day's records.
            m_p.state.seconds.setLast(s.addSecs(-1));
            return false;
        }
        if (!handle(s)) {
            // The second that stopped the day counts as handled; later seconds of the range do
            // not.
            m_p.state.seconds.setLast(s);
            return false;
        }
    }
    return true;
}

void Planner::gap(const Step &step)
{
    const QDateTime lastHandled = step.first.addSecs(-1);
    m_p.log.append(
        step.daylightSaving
            ? QStringLiteral("夏令时切换，时钟从 %1 到了 %2").arg(stampText(lastHandled), stampText(step.now))
            : QStringLiteral("时钟停顿了%1，从 %2 到了 %3")
                  .arg(lengthText(step.seconds), stampText(lastHandled), stampText(step.now)));
    // The current second is left out of the judged range because walk() handles it below; a task
    // starting right now thus comes after a late one and replaces it.
    const QDateTime lastPassed = step.now.addSecs(-1);
    const QDateTime from = skipToRecordsDate(step.first, lastPassed);
    if (from.date() != recordsDate()) {
        m_p.newDay = true;
        m_p.state.seconds.setLast(from.addSecs(-1));
        return;
    }
    const QDateTime dayEnd = wallAt(recordsDate(), TimeOfDay::SecondsPerDay - 1);
    judgePassed(from, std::min(lastPassed, dayEnd), step.now, step.daylightSaving);
    // The gap ran past midnight: only the records' day was judged, and the next plan begins at
    // 00:00:00 of the following day. When now is exactly that midnight, lastPassed equals dayEnd
    // and walk() reports the new day instead.
    if (lastPassed > dayEnd) {
        m_p.newDay = true;
        m_p.state.seconds.setLast(dayEnd);
        return;
    }
    walk(step.now, step.now);
}

Passed Planner::passedTask(qsizetype record, bool daylightSaving) const
{
    const TodayTask &r = m_c.today->records.at(record);
    Passed p{record, wallAt(recordsDate(), r.start), std::nullopt, false, false};
    const QDateTime scheduled = p.start;
    if (daylightSaving && !HandledSeconds::occurs(scheduled)) {
        p.start = HandledSeconds::firstOccurringFrom(scheduled);
        p.moved = true;
    }
    if (r.end) {
        // The distance wraps over midnight: 23:50:00 to 00:10:00 is 1200 seconds, which puts the
        // end on the next date.
        const int length = TimeOfDay::forwardDistance(r.start, *r.end);
        // Counted from the scheduled start, so an end that does occur keeps its clock time. If
        // 02:00 to 03:00 is skipped, a task 02:30-03:10 runs 03:00-03:10, whereas 02:30-02:45
        // becomes 03:00-03:15.
        p.end = scheduled.addSecs(length);
        // An end that does not occur either keeps the task's length from its moved start.
        if (p.moved && !HandledSeconds::occurs(*p.end)) {
            p.end = p.start.addSecs(length);
            p.endMoved = true;
        }
    }
    return p;
}

void Planner::judgePassed(const QDateTime &from, const QDateTime &to, const QDateTime &now, bool daylightSaving)
{
    // Whether the clock passed `second` of the day after the last handled second, up to `to`.
    const QDateTime lastHandled = from.addSecs(-1);
    const auto passedBy = [&](int second) {
        const int k = TimeOfDay::forwardDistance(TimeOfDay::ofTime(lastHandled.time()), second);
        // Distance 0 means the second was the last one handled, so it next comes round a full day
        // later and is not counted as passed again.
        return lastHandled.addSecs(k == 0 ? TimeOfDay::SecondsPerDay : k) <= to;
    };
    // A task ends on the first second after its end time, hence the + 1; a fade-out is wanted only
    // if that second has not passed yet.
    const bool runningEnded = m_run.running && m_run.end && passedBy(*m_run.end + 1);
    const bool runningFaded = m_run.running && m_run.end && !runningEnded && passedBy(*m_run.end - 6);

    const int nowSecond = TimeOfDay::ofTime(now.time());
    std::optional<Passed> stays;
    QList<Passed> open;
    for (const qsizetype i : m_c.today->startingIn(TimeOfDay::ofTime(from.time()), TimeOfDay::ofTime(to.time()))) {
        const TodayTask &r = m_c.today->records.at(i);
        if (!m_c.period.contains(r.start))
            continue;
        const Passed p = passedTask(i, daylightSaving);
        // A task whose end second is the current one is still open, as the end itself belongs to
        // its playing time.
        if (p.end && now > *p.end) {
            m_p.log.append(QStringLiteral("任务「%1」（%2-%3）的时间在停顿中已过，没有播放")
                               .arg(r.task.name, r.task.time, r.task.duration));
            continue;
        }
        if (!m_c.period.contains(nowSecond)) {
            m_p.log.append(QStringLiteral("任务「%1」（%2-%3）的开始时间在停顿中已过，工作时段也已结束，没有播放")
                               .arg(r.task.name, r.task.time, r.task.duration));
            continue;
        }
        open.append(p);
        // On equal starts the later record wins, as when several start in one second. Daylight
        // saving causes such ties: 02:10 and 02:30 both move to 03:00.
        if (!stays || p.start >= stays->start)
            stays = p;
    }
    for (const Passed &p : std::as_const(open)) {
        if (p.record == stays->record)
            continue;
        const MediaTask &t = m_c.today->records.at(p.record).task;
        m_p.log.append(QStringLiteral("任务「%1」（%2-%3）的开始时间在停顿中已过，由随后开始的「%4」取代，没有播放")
                           .arg(t.name, t.time, t.duration, m_c.today->records.at(stays->record).task.name));
    }

    if (stays) {
        const TodayTask &r = m_c.today->records.at(stays->record);
        const std::optional<int> end =
            stays->end ? std::optional<int>(TimeOfDay::ofTime(stays->end->time())) : std::nullopt;
        // Measured from the moved start, so a task moved from 02:30 to 03:00 and started at
        // 03:00:00 is not reported as late.
        const qint64 late = stays->start.secsTo(now);
        QString line = stays->moved ? QStringLiteral("夏令时：今天没有 %1，").arg(r.task.time) : QString();
        line += late == 0 ? QStringLiteral("任务「%1」在 %2 开始").arg(r.task.name, clockText(now))
                          : QStringLiteral("任务「%1」（%2-%3）的开始时间在停顿中已过，晚了%4开始")
                                .arg(r.task.name, r.task.time, r.task.duration, lengthText(late));
        m_p.log.append(line);
        startTask(stays->record, now, stays->endMoved ? TimeOfDay::text(*end) : r.task.duration, end);
        // Exactly 6 seconds left is excluded because handle() adds that fade-out itself when
        // walk() reaches this second. With an end of 10:00:30, 10:00:27 fades here and 10:00:24
        // fades there.
        if (end && TimeOfDay::forwardDistance(nowSecond, *end) < 6)
            add(Kind::StartFadeOut, now);
        // The late task takes over from the running one, so the old task's passed fade-out or end
        // is not planned.
        return;
    }
    if (runningEnded) {
        add(Kind::EndTask, now);
        // Cleared so that handle(), which still runs for the current second, does not plan the
        // same end twice.
        m_run = {};
    } else if (runningFaded) {
        add(Kind::StartFadeOut, now);
    }
    const WorkingPeriod &period = m_c.period;
    if (!runningEnded && !m_run.running && period.enabled && m_c.pictureShowOn && passedBy(period.start))
        add(Kind::StartPictureShow, now);
}

void Planner::startTask(qsizetype record, const QDateTime &second, const QString &endTime, std::optional<int> end)
{
    const TodayTask &r = m_c.today->records.at(record);
    TaskClockAction a{Kind::StartTask, second, record, endTime, 0, !m_c.speechBusy};
    // Under a speech the task's own volume is passed on whatever the personal volume setting,
    // since it is then the level to restore and not a fade-in target.
    a.volume = (m_c.speechBusy || m_c.personalVolume) ? r.volume : MediaTask::DefaultVolume;
    m_p.actions.append(a);
    // Replaces the previous task without an EndTask action; from here on, fade-out and end are
    // checked against the new end.
    m_run = {true, end};
}

bool Planner::handle(const QDateTime &second)
{
    const int sec = TimeOfDay::ofTime(second.time());
    if (m_c.period.contains(sec)) {
        // Starts come before the end check. If one task ends at 10:00:00 and another starts at
        // 10:00:01, the new one has replaced m_run by then and no EndTask stops it.
        for (const qsizetype i : m_c.today->startingIn(sec, sec)) {
            const TodayTask &r = m_c.today->records.at(i);
            startTask(i, second, r.task.duration, r.end);
        }
    }
    if (m_run.running && m_run.end) {
        if (TimeOfDay::forwardDistance(sec, *m_run.end) == 6)
            add(Kind::StartFadeOut, second);
        const int late = TimeOfDay::forwardDistance(*m_run.end, sec);
        // The upper bound tells a task just ended from one whose end is still ahead, because the
        // distance wraps: at 09:00:00 an end of 10:00:00 gives 82800, not a late end.
        if (late >= 1 && late <= HandledSeconds::CatchUpSeconds) {
            add(Kind::EndTask, second);
            m_run = {};
        }
    }
    // Checked after the end above, so a task that ends in this very second no longer holds back
    // the picture show.
    if (m_c.period.enabled && m_c.pictureShowOn && sec == m_c.period.start && !m_run.running)
        add(Kind::StartPictureShow, second);
    if (m_c.period.isOver(sec)) {
        add(Kind::StopDay, second);
        return false;
    }
    return true;
}
} // namespace

TaskClockPlan plan(const TaskClockContext &context)
{
    TaskClockPlan p;
    p.state = context.state;
    // Without records the state goes back unchanged, so these seconds do not count as handled.
    if (!context.today)
        return p;
    Planner(context, p).run();
    return p;
}

TaskClockState armedAt(const QDateTime &when)
{
    TaskClockState state;
    state.seconds.startAt(when);
    return state;
}

} // namespace TaskClockPlanner
