#include "tasks/taskclockplanner.h"

#include "tasks/timeofday.h"

namespace TaskClockPlanner {

namespace {
using Kind = TaskClockAction::Kind;

QDateTime wholeSecond(const QDateTime &t)
{
    return t.addMSecs(-t.time().msec());
}

struct Running {
    bool running = false;
    std::optional<int> end;
};

class Planner {
public:
    Planner(const TaskClockContext &c, TaskClockPlan &p)
        : m_c(c), m_p(p), m_run{!c.taskEndTime.isEmpty(), TimeOfDay::parse(c.taskEndTime)}
    {
    }

    void run();

private:
    void add(Kind kind, const QDateTime &second) { m_p.actions.append({kind, second, -1, 0, false}); }
    void startTask(qsizetype record, const QDateTime &second);
    void jumpedForward(const QDateTime &last, const QDateTime &now, qint64 diff);
    // Handles one second; false when the day stopped.
    bool handle(const QDateTime &second);

    const TaskClockContext &m_c;
    TaskClockPlan &m_p;
    Running m_run;
};

void Planner::run()
{
    const QDateTime now = wholeSecond(m_c.now);
    QDateTime first = now;
    if (const std::optional<QDateTime> last = m_c.state.lastHandled) {
        const qint64 diff = last->secsTo(now);
        if (diff == 0)
            return;
        if (diff < 0 && -diff <= HoldBackSeconds) {
            if (!m_c.state.clockBehind)
                m_p.log.append(QStringLiteral("时钟回拨了%1秒，%2之前已处理过的任务不再重复")
                                   .arg(-diff)
                                   .arg(last->time().toString(QStringLiteral("HH:mm:ss"))));
            m_p.state.clockBehind = true;
            return;
        }
        m_p.state.clockBehind = false;
        if (diff < 0) {
            m_p.log.append(QStringLiteral("时钟回拨了%1秒，从现在起继续定时").arg(-diff));
            m_p.state.lastHandled = now.addSecs(-1);
        } else if (diff > CatchUpSeconds) {
            jumpedForward(*last, now, diff);
            m_p.state.lastHandled = now.addSecs(-1);
        } else {
            first = last->addSecs(1);
        }
    }
    for (QDateTime s = first; s <= now; s = s.addSecs(1)) {
        if (s.date() != m_c.today->date) {
            m_p.newDay = true;
            return;
        }
        m_p.state.lastHandled = s;
        if (!handle(s))
            return;
    }
}

void Planner::jumpedForward(const QDateTime &last, const QDateTime &now, qint64 diff)
{
    const int lastSec = TimeOfDay::ofTime(last.time());
    const auto skipped = [&](int second) {
        const int k = TimeOfDay::forwardDistance(lastSec, second);
        return diff >= TimeOfDay::SecondsPerDay || (k >= 1 && k < diff);
    };
    QStringList missed;
    for (const TodayTask &r : m_c.today->records)
        if (skipped(r.start) && m_c.period.contains(r.start))
            missed.append(r.task.name);
    QString line = QStringLiteral("时钟向前跳了%1秒，其间的时间不补做").arg(diff);
    if (!missed.isEmpty())
        line += QStringLiteral("，未开始的任务：") + missed.join(QStringLiteral("、"));
    m_p.log.append(line);
    if (m_run.running && m_run.end && skipped(*m_run.end + 1)) {
        add(Kind::EndTask, now);
        m_run = {};
    }
}

void Planner::startTask(qsizetype record, const QDateTime &second)
{
    const TodayTask &r = m_c.today->records.at(record);
    TaskClockAction a{Kind::StartTask, second, record, 0, !m_c.speechBusy};
    a.volume = (m_c.speechBusy || m_c.personalVolume) ? r.volume : MediaTask::DefaultVolume;
    m_p.actions.append(a);
    m_run = {true, r.end};
}

bool Planner::handle(const QDateTime &second)
{
    const int sec = TimeOfDay::ofTime(second.time());
    if (m_c.period.contains(sec)) {
        const QList<TodayTask> &records = m_c.today->records;
        for (qsizetype i = 0; i < records.size(); ++i)
            if (records.at(i).start == sec)
                startTask(i, second);
    }
    if (m_run.running && m_run.end) {
        if (TimeOfDay::forwardDistance(sec, *m_run.end) == 6)
            add(Kind::StartFadeOut, second);
        const int late = TimeOfDay::forwardDistance(*m_run.end, sec);
        if (late >= 1 && late <= 5) {
            add(Kind::EndTask, second);
            m_run = {};
        }
    }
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
    if (!context.today)
        return p;
    Planner(context, p).run();
    return p;
}

TaskClockState armedAt(const QDateTime &when)
{
    return TaskClockState{wholeSecond(when).addSecs(-1), false};
}

} // namespace TaskClockPlanner
