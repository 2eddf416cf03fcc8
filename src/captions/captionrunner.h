#pragma once

#include "captions/captionlistfile.h"
#include "captions/captionsequence.h"
#include "captions/timedcaptions.h"

#include <QObject>

class CaptionConsole;
class CaptionControls;
class CaptionOverlay;
class QTimer;

// The caption engine: scrolls the caption across the overlay in timed, loop
// or once mode. Its four timers run for the whole program; each step moves
// the overlay's caption through the overlay itself. The style comes from
// the caption window's controls, read at the moment of use.
class CaptionRunner : public QObject {
    Q_OBJECT
public:
    CaptionRunner(CaptionOverlay &overlay, CaptionConsole &console, QObject *parent = nullptr);

    // The caption window hands over its controls when it is made.
    void readControlsFrom(CaptionControls &controls);

    // At the window's load: no timed end pending, no minutes counted, and
    // the preview tick on for good.
    void load();
    // The list as last read. Timed mode takes the rows switched on, and
    // only while 字幕任务 is ticked.
    void setList(const QList<CaptionItem> &items);

    // Starts the engine for the chosen mode. First brings the stored
    // 滚动文字 value back into the console's box.
    void playScroll();
    // Switches the three caption timers off and clears the caption.
    void cmdSRstop_Click();
    // Shows the caption at the index and advances.
    void rePlay();
    // Starts a pass: the caption enters from just beyond the right edge.
    void ScrollToRight(const QString &strSrlRow, const QString &strSrlText);
    // The step interval chosen in the editor, in milliseconds.
    void setJump(int milliseconds);

    const QList<captionTimedRecord> &timedItems() const { return captionTimedItems; }
    const CaptionSequence &sequence() const { return m_sequence; }
    const TimedCaptionCheck &timedCheck() const { return m_timed; }

public Q_SLOTS:
    // One step to the left.
    void tmrScroll_Timer();
    // Band, logo and clock, the preview, and the end of a pass.
    void tmrPreview_Timer();
    void tmrScrollCheck_Timer();
    void tmrOrder_Timer();

private:
    void buildTimedItems();
    void startTimedCaption(const captionTimedRecord &record);
    void endTimedCaption();
    void startItem(int item);
    void showCaptionAtTop();

    CaptionOverlay &m_overlay;
    CaptionConsole &m_console;
    CaptionControls *m_controls = nullptr;
    QTimer *tmrScroll;
    QTimer *tmrScrollCheck;
    QTimer *tmrOrder;
    QTimer *tmrPreview;
    QList<CaptionItem> m_list;
    QList<captionTimedRecord> captionTimedItems;
    CaptionSequence m_sequence;
    TimedCaptionCheck m_timed;
    QString m_itemTitle; // "预览第n条" of the caption showing
};
