/*
 * Four timers drive one caption on the overlay. One moves it left; one mirrors it to band, logo,
 * clock and preview and notices when it has left the screen; one turns the timed list into starts
 * and ends; one counts minutes for loop and once mode. A new item comes on through ScrollToRight,
 * which places its text beyond the right edge. The controls must be handed over before load or
 * playScroll, because the ticks use the pointer unchecked.
 */
#include "captions/captionrunner.h"

#include "captions/captionconsole.h"
#include "captions/captioncontrols.h"
#include "captions/captionoverlay.h"
#include "captions/captionstyle.h"
#include "captions/captiontext.h"
#include "common/labelfont.h"
#include "common/namedtimer.h"
#include "platform/clock.h"
#include "store/leadingnumber.h"

#include <QColor>
#include <QTimer>

#include <cmath>

namespace {
const QString On = QStringLiteral("开");

QString itemTitle(int item)
{
    return QStringLiteral("预览第") + QString::number(item) + QStringLiteral("条");
}
} // namespace

CaptionRunner::CaptionRunner(CaptionOverlay &overlay, CaptionConsole &console, QObject *parent)
    : QObject(parent),
      m_overlay(overlay),
      m_console(console),
      tmrScroll(namedTimer(QStringLiteral("tmrScroll"), 1000, this)),
      tmrScrollCheck(namedTimer(QStringLiteral("tmrScrollCheck"), 10000, this)),
      tmrOrder(namedTimer(QStringLiteral("tmrOrder"), 60000, this)),
      tmrPreview(namedTimer(QStringLiteral("tmrPreview"), 1000, this))
{
    setObjectName(QStringLiteral("captionRunner"));
    // Steps of 10 ms must keep their pace for the motion to look smooth.
    tmrScroll->setTimerType(Qt::PreciseTimer);
    connect(tmrScroll, &QTimer::timeout, this, &CaptionRunner::tmrScroll_Timer);
    connect(tmrPreview, &QTimer::timeout, this, &CaptionRunner::tmrPreview_Timer);
    connect(tmrScrollCheck, &QTimer::timeout, this, &CaptionRunner::tmrScrollCheck_Timer);
    connect(tmrOrder, &QTimer::timeout, this, &CaptionRunner::tmrOrder_Timer);
}

// Keeps only the address, so the controls must live as long as the timers tick.
void CaptionRunner::readControlsFrom(CaptionControls &controls)
{
    m_controls = &controls;
}

void CaptionRunner::load()
{
    m_timed.clearPending();
    m_sequence.switchMinutes = 0;
    tmrPreview->start();
}

void CaptionRunner::setList(const QList<CaptionItem> &items)
{
    m_list = items;
    buildTimedItems();
}

// The number is the place in the whole list, not among the rows taken: with rows 1 and 3 on and
// row 2 off, the records carry 1 and 3. Clearing first leaves the list empty while the box is off.
void CaptionRunner::buildTimedItems()
{
    captionTimedItems.clear();
    if (!m_console.captionsOn())
        return;
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        const CaptionItem &item = m_list[i];
        if (item.swicth == On)
            captionTimedItems.append({int(i + 1), item.content, item.startTime, item.endTime, item.swicth});
    }
}

void CaptionRunner::playScroll()
{
    // An interval of 0 would make the timer fire without pause, so 1 ms is the floor.
    tmrScroll->setInterval(qMax(1, int(std::lround(leadingNumber(m_controls->jumpText().trimmed())))));
    tmrScroll->start();
    // The stored value goes in first, as the next test reads the box; a missing one counts as off.
    m_console.setCaptionsBox(storedCaptionsSwitch().value_or(0));
    if (!m_console.captionsOn())
        return;
    // Captions switched on after the load still get the day's timed list.
    buildTimedItems();
    if (m_controls->mode() == CaptionMode::Timed) {
        tmrScrollCheck->start();
        // Nothing shows until the check reports a start.
        m_overlay.setCaptionVisible(false);
        m_controls->setPreviewVisible(false);
        return;
    }
    // Loop and once mode take over: a timed end pending no longer applies.
    m_timed.clearPending();
    showCaptionAtTop();
    tmrOrder->start();
    tmrPreview->start();
    m_controls->setPreviewVisible(true);
    startItem(m_sequence.start());
}

void CaptionRunner::showCaptionAtTop()
{
    m_overlay.moveCaption(QPoint(m_overlay.captionRect().x(), m_controls->captionTop()));
    m_overlay.setCaptionVisible(true);
}

// Item 1 is texts[0]. With three texts, item 4 or item 0 does nothing and leaves the present
// caption as it is.
void CaptionRunner::startItem(int item)
{
    const QStringList texts = m_controls->captionTexts();
    if (item >= 1 && item <= texts.size())
        ScrollToRight(itemTitle(item), texts[item - 1]);
}

void CaptionRunner::ScrollToRight(const QString &strSrlRow, const QString &strSrlText)
{
    m_itemTitle = strSrlRow;
    // Emptied before the move, so the old text is not seen jumping to the right edge.
    m_overlay.setCaptionText(QString());
    m_overlay.moveCaption(QPoint(m_overlay.width(), m_overlay.captionRect().y()));
    m_overlay.setCaptionText(strSrlText);
}

void CaptionRunner::rePlay()
{
    startItem(m_sequence.rePlay(int(m_controls->captionTexts().size())));
}

void CaptionRunner::setJump(int milliseconds)
{
    tmrScroll->setInterval(qMax(1, milliseconds));
}

// tmrPreview runs on, so the band, logo and clock are still updated after the stop.
void CaptionRunner::cmdSRstop_Click()
{
    tmrScrollCheck->stop();
    tmrScroll->stop();
    tmrOrder->stop();
    m_overlay.setCaptionVisible(false);
    m_overlay.setCaptionText(QString());
}

void CaptionRunner::tmrScroll_Timer()
{
    const QRect caption = m_overlay.captionRect();
    // The step is asked for at each tick: from x 640 a step of 20 leads to 620.
    m_overlay.moveCaption(QPoint(caption.x() - m_controls->moveStep(), caption.y()));
}

void CaptionRunner::tmrPreview_Timer()
{
    const QRect caption = m_overlay.captionRect();
    const bool captionShows = m_overlay.captionShown();
    if (m_controls->hidesLogoAndClock()) {
        m_overlay.setLogoVisible(!captionShows);
        m_overlay.setClockVisible(!captionShows);
    } else {
        m_overlay.setLogoVisible(m_console.logoOn());
        m_overlay.setClockVisible(m_console.clockOn());
    }
    m_overlay.placeCaptionBand(QRect(0, caption.y(), m_overlay.width(), caption.height()), captionShows);
    const QString text = m_overlay.captionText();
    m_controls->copyCaptionToPreview(text, caption.x(), m_overlay.captionFont());

    // The pass is over once the right end has gone past the left edge: a caption 300 wide still
    // counts at -300 and is done at -301. A repeat takes its text from the overlay, so an edit in
    // the grid shows only when an item is started anew.
    if (caption.x() < -caption.width()) {
        if (CaptionSequence::passEndAdvances(m_controls->mode(), m_controls->switchTime()))
            rePlay();
        else
            ScrollToRight(m_itemTitle, text);
    }
}

void CaptionRunner::tmrScrollCheck_Timer()
{
    const QList<TimedCaptionCheck::Event> events = m_timed.check(
        appClock().now(), captionTimedItems, m_controls->mode() == CaptionMode::Timed, m_console.captionsOn());
    for (const TimedCaptionCheck::Event &event : events) {
        if (event.kind == TimedCaptionCheck::Event::Start)
            startTimedCaption(event.record);
        else
            endTimedCaption();
    }
}

void CaptionRunner::startTimedCaption(const captionTimedRecord &record)
{
    tmrScroll->setInterval(qMax(1, leadingInt(m_controls->jumpText().trimmed())));
    tmrScroll->start();
    showCaptionAtTop();
    m_controls->setPreviewVisible(true);
    // The notice appears where the caption stands, without a new pass, and then scrolls on like
    // any other text.
    if (CaptionText::tooLong(record.text)) {
        m_overlay.setCaptionText(QStringLiteral("字幕长度超出范围!"));
        return;
    }
    ScrollToRight(itemTitle(record.number), record.text);
}

void CaptionRunner::endTimedCaption()
{
    m_overlay.setCaptionVisible(false);
    m_overlay.setCaptionText(QString());
}

void CaptionRunner::tmrOrder_Timer()
{
    const CaptionSequence::OrderStep step =
        m_sequence.orderTick(m_controls->mode(), m_controls->switchTime(), int(m_controls->captionTexts().size()));
    if (step.stopTimer)
        tmrOrder->stop();
    if (step.show)
        startItem(step.show);
    // The console's preview copy follows the caption by its own tick.
    if (step.hideCaption)
        m_overlay.setCaptionVisible(false);
}
