#pragma once

#include "captions/captionlistfile.h"
#include "captions/captionoverlay.h"
#include "captions/captionsequence.h"
#include "captions/timedcaptions.h"
#include "common/longlivedwindow.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;
class QTimer;

// The caption window: the caption list with its editor, the caption style,
// and the caption engine that scrolls the caption across the overlay in
// timed, loop or once mode. Loaded hidden at start, before the options are
// read; closing it only hides it, so its timers run for the whole program.
class frmMoveFont : public LongLivedWindow {
    Q_OBJECT
public:
    explicit frmMoveFont(QWidget *parent = nullptr);

    // What the station hands in: the overlay, the console's 字幕任务 box
    // (read, and set from the stored value), its 显示台标 and 显示时间 boxes
    // that logo and clock follow, 列表填色, the hiding of the console's copy
    // of the caption, and the message log.
    CaptionOverlay *overlay = nullptr;
    std::function<void(int)> setScrollOpenBox;
    std::function<bool()> scrollOpenOn;
    std::function<bool()> logoOn;
    std::function<bool()> clockOn;
    std::function<bool()> listColorOn;
    std::function<void()> hidePreviewCaption;
    std::function<void(const QString &)> log;

    // Fills the style controls, loads the list and the style, starts the
    // engine and the preview tick.
    void Form_Load();

    // Reads 【SCROLL】.ini into the grid and the timed list, and [ZM_SET]
    // into the style controls and the overlay caption.
    void getSCROLLini();
    // Stores the style and the whole list (sorted by start in timed mode)
    // and restarts the engine.
    void cmdScrollSave_Click();

    // Starts the caption engine for the chosen mode. First brings the
    // stored 滚动文字 value back into the console's box.
    void playScroll();
    // Switches the engine's three caption timers off and clears the caption.
    void cmdSRstop_Click();
    // 切换时间 is disabled while timed mode is chosen.
    void is_timeUp();
    // Asks whether to sort by start time and does so on yes.
    void TimeQueryZM();
    // Shows the caption at the index and advances.
    void rePlay();
    // Starts a pass: the caption enters from just beyond the right edge.
    void ScrollToRight(const QString &strSrlRow, const QString &strSrlText);

    CaptionMode mode() const;
    // The captions' texts in grid order: what loop and once mode show.
    QStringList captionTexts() const;
    const QList<captionTimedRecord> &timedItems() const { return captionTimedItems; }
    const CaptionSequence &sequence() const { return m_sequence; }
    const TimedCaptionCheck &timedCheck() const { return m_timed; }

    // The grid and the edit row.
    QTableWidget *MSHFGfont;
    QPlainTextEdit *txtFont;
    QTimeEdit *DTPStart;
    QTimeEdit *DTPend;
    QComboBox *cboScrollSwicth;
    QPushButton *cmdScrollAdd;
    QPushButton *cmdChange;
    QPushButton *cmdReturn;
    QPushButton *cmdScrollDel;
    QLabel *Label10; // status line
    QLabel *Label8;  // the too-long warning

    // The style controls.
    QComboBox *cboCrollLeftMove; // 左移速度: MOVE pixels per step
    QComboBox *cboTurner;        // 跳跃速度: JUMP ms per step
    QComboBox *cboTop;           // 水平坐标: caption top in pixels
    QComboBox *cboSC_ChangeTime; // 切换时间 in minutes
    std::array<QRadioButton *, 3> OptScrollMode;
    QCheckBox *chkNoLogoTime;   // 隐藏台标和时间
    QCheckBox *chkSetBackcolor; // 背景色: an opaque caption band
    QPushButton *cmdzmBackColor;
    QPushButton *cmdCabelColor; // 选择字体
    QPushButton *cmdScrollSave; // 保存设置; enabled = settings changed
    QLabel *lblDemo;

    QTimer *tmrScroll;
    QTimer *tmrScrollCheck;
    QTimer *tmrOrder;
    QTimer *tmrPreview;

    // The band colour as stored (a BGR value or a system colour).
    qint32 bandColour() const { return m_bandColour; }

Q_SIGNALS:
    // The caption's top edge chosen or typed, in pixels.
    void captionTopChanged(int top);

public Q_SLOTS:
    void cboTop_Change(const QString &text);
    void tmrScroll_Timer();
    // Band, logo and clock, the preview, and the end of a pass.
    void tmrPreview_Timer();
    void tmrScrollCheck_Timer();
    void tmrOrder_Timer();

    void txtFont_Change();
    void cmdScrollAdd_Click();
    void MSHFGfont_Click();
    void MSHFGfont_DblClick();
    void cmdChange_Click();
    void cmdReturn_Click();
    void cmdScrollDel_Click();
    void cboTurner_Click();
    void cboCrollLeftMove_Click();
    void cboSC_ChangeTime_Click();
    void OptScrollMode_MouseUp();
    void chkSetBackcolor_Click();
    void cmdzmBackColor_Click();
    void cmdCabelColor_Click();
    void lblDemo_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void is_comboclick();
    // The caption top from the box's text, range-checked.
    void applyTop(const QString &text, bool markChanged);
    bool checkFontSame(const QString &text);
    void FontShowTitle();
    void fontcolor();
    void setRow(int row, const CaptionItem &item);
    CaptionItem rowItem(int row) const;
    QList<CaptionItem> gridItems() const;
    void sortByStart();
    void renumber();
    void enterBrowseState();
    void buildTimedItems();
    void applyStyle();
    void applyBand();
    std::optional<int> storedScrollOpen() const;
    void startTimedCaption(const captionTimedRecord &record);
    void endTimedCaption();
    void startItem(int item);
    // Puts the preview label at a point of the window, in its strip.
    void placeDemo(int x, int y);
    void logLine(const QString &text);

    QList<captionTimedRecord> captionTimedItems;
    QList<CaptionItem> m_loaded;   // the list as last read
    bool m_listReadable = true;    // false: the file is kept as it is
    CaptionSequence m_sequence;
    TimedCaptionCheck m_timed;
    QString m_itemTitle;           // "预览第n条" of the caption showing
    qint32 m_bandColour;
    int m_editRow = -1;
    // The strip that shows the preview label and cuts it off at its edges,
    // so no caption or font widens the window.
    QWidget *m_demoArea;
    bool formLoading = false;
    bool dragOn = false;
    int dragStartX = 0;
    int dragStartY = 0;
};
