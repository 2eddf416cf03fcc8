/*
 * Checks the speech task editor's fields and converts them to and from a stored task. Saving needs
 * the order check, applyPriority, toTask: check trims the texts and makes sure of the digit that
 * applyPriority reads, and toTask stores the priority only as part of the start time. fromTask is
 * the way back and recovers the priority from the last digit of the start second.
 */
#include "speechtasks/speechtaskform.h"

#include "common/dialoghelpers.h"
#include "common/namecheck.h"
#include "store/leadingnumber.h"

namespace {
// A character's position is its index in week, so index 0 is Monday and index 6 Sunday.
const QString weekdays = QStringLiteral("一二三四五六日");
const QString timeFormat = QStringLiteral("HH:mm:ss");
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

// A text that begins with a digit and whose leading number lies in the range.
bool inRange(const QString &text, int low, int high)
{
    // isDigit also accepts digits of other scripts, so the test against 0x7f limits the start to
    // ASCII. 12abc counts as 12, while -1 and a leading blank are refused.
    if (text.isEmpty() || !text.at(0).isDigit() || text.at(0).unicode() > 0x7f)
        return false;
    const int n = leadingInt(text);
    return n >= low && n <= high;
}
} // namespace

QString SpeechTaskForm::weekToStr() const
{
    QString text;
    for (int i = 0; i < 7; ++i)
        if (week[size_t(i)])
            text += weekdays.at(i);
    return text;
}

// Gives the first refusal met, or an empty text when the form passes. It also changes the form:
// the trimmed texts and a corrected delay are what toTask stores later.
QString SpeechTaskForm::check(const std::function<bool(const QString &name)> &nameFree)
{
    name = name.trimmed();
    content = content.trimmed();
    // An empty name is refused below with the editor's own message.
    if (!name.isEmpty()) {
        const QString refusal = taskNameRefusal(name);
        if (!refusal.isEmpty())
            return refusal;
    }
    // Equal times pass, as equal dates do below. A span across midnight, such as 23:00:00 to
    // 01:00:00, is refused.
    if (timeStart > timeEnd)
        return QStringLiteral("不许结束时间小于开始时间");
    if (dateEnd < dateStart)
        return QStringLiteral("不允许结束日期小于开始日期");
    if (name.isEmpty() || content.isEmpty())
        return QStringLiteral("不允许任务名称或内容为空");
    if (!inRange(interval, 0, 1200))
        return QStringLiteral("不允许间隔分钟超出0-1200之间");
    if (!inRange(frequency, 1, 10))
        return QStringLiteral("不允许次数超出1-10之间");
    if (!inRange(priority, 0, 9))
        return QStringLiteral("不允许优先值超出0-9之间");
    // A bad delay is replaced instead of refused: 200 becomes 0 and the check goes on.
    if (!inRange(delay, 0, 120))
        delay = QStringLiteral("0");
    if (weekToStr().isEmpty())
        return QStringLiteral("不允许星期为空");
    // Asked last, so the callback gets a trimmed name that is not empty and has passed the name
    // test. It must be set, as calling an empty std::function throws.
    if (!nameFree(name))
        return QStringLiteral("该名称已存在，请查看音乐列表和语音列表的内容！");
    return {};
}

void SpeechTaskForm::applyPriority()
{
    // The digit is the first character of a priority that passed the check.
    const int digit = priority.at(0).digitValue();
    // Swaps the last digit of the start second: 08:00:37 with priority 4 moves by 4 - 7 = -3 to
    // 08:00:34. The change stays within the same ten seconds, so the minute cannot change.
    timeStart = timeStart.addSecs(digit - timeStart.second() % 10);
}

SpeechTask SpeechTaskForm::toTask(int section) const
{
    SpeechTask task;
    task.section = section;
    task.value(SpeechTask::Name) = name;
    task.value(SpeechTask::TimeStart) = timeStart.toString(timeFormat);
    task.value(SpeechTask::TimeEnd) = timeEnd.toString(timeFormat);
    task.value(SpeechTask::DateStart) = dateStart.toString(dateFormat);
    task.value(SpeechTask::DateEnd) = dateEnd.toString(dateFormat);
    task.value(SpeechTask::Week) = weekToStr();
    // Kept as typed: an interval of 12abc passes the check and is stored whole.
    task.value(SpeechTask::Interval) = interval;
    task.value(SpeechTask::Switch) = switchText;
    task.value(SpeechTask::BGVolume) = bgVolume;
    task.value(SpeechTask::Tone) = tone ? QStringLiteral("1") : QStringLiteral("0");
    task.value(SpeechTask::Speaker) = speaker;
    task.value(SpeechTask::Rate) = rate;
    task.value(SpeechTask::TxtVolume) = volume;
    task.value(SpeechTask::BGMusic) = bgMusic;
    task.value(SpeechTask::Index) = QString::number(section);
    task.value(SpeechTask::Delay) = delay;
    task.value(SpeechTask::Frequency) = frequency;
    return task;
}

SpeechTaskForm SpeechTaskForm::fromTask(const SpeechTask &task, SpeechTaskForm base)
{
    // What the task cannot supply stays as in base: an unreadable time or date, a volume outside 0
    // to 100, and the content, which is not part of a task.
    SpeechTaskForm form = std::move(base);
    form.name = task.value(SpeechTask::Name);
    if (const auto start = task.startSecond())
        form.timeStart = QTime(0, 0).addSecs(*start);
    if (const auto end = task.endSecond())
        form.timeEnd = QTime(0, 0).addSecs(*end);
    if (const auto first = task.firstDate())
        form.dateStart = *first;
    if (const auto last = task.lastDate())
        form.dateEnd = *last;
    const QString week = task.value(SpeechTask::Week);
    // A day is on when its character occurs anywhere in the text, so 三一 sets indexes 0 and 2
    // whatever the order.
    for (int i = 0; i < 7; ++i)
        form.week[size_t(i)] = week.contains(weekdays.at(i));
    form.interval = task.value(SpeechTask::Interval);
    form.switchText = task.value(SpeechTask::Switch);
    const int bgVolume = leadingInt(task.value(SpeechTask::BGVolume));
    // The number is written afresh, so 80abc becomes 80.
    if (bgVolume >= 0 && bgVolume <= 100)
        form.bgVolume = QString::number(bgVolume);
    form.tone = leadingInt(task.value(SpeechTask::Tone)) == 1;
    form.speaker = task.value(SpeechTask::Speaker);
    form.rate = task.value(SpeechTask::Rate);
    form.volume = task.value(SpeechTask::TxtVolume);
    form.bgMusic = task.value(SpeechTask::BGMusic);
    form.delay = task.value(SpeechTask::Delay);
    form.frequency = task.value(SpeechTask::Frequency);
    // A start second of 34 gives priority 4. With an unreadable start, the time from base decides.
    form.priority = QString::number(form.timeStart.second() % 10);
    return form;
}

bool SpeechTaskForm::namesWave(const QString &text)
{
    // Only the last 20 characters count, but the match may lie anywhere in them: a short text
    // after .wav still passes, while .wav early in a long text does not.
    return text.trimmed().right(20).toLower().contains(QStringLiteral(".wav"));
}

QString SpeechTaskForm::lengthLabel(const QString &text)
{
    // size() counts UTF-16 units, so inner blanks and line breaks count too, and a character
    // outside the basic plane counts as two.
    return QStringLiteral("共：%1字 （250字 / 分钟）").arg(text.trimmed().size());
}
