#pragma once

#include "captions/captioncontrols.h"
#include "common/longlivedwindow.h"

#include <array>

class CaptionConsole;
class CaptionOverlay;
class CaptionRunner;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

// The caption window: the caption list with its editor and the caption
// style, whose controls the caption runner reads as the live style. Loaded
// hidden at start, before the options are read; closing it only hides it.
class frmMoveFont : public LongLivedWindow, public CaptionControls {
    Q_OBJECT
public:
    frmMoveFont(CaptionRunner &runner, CaptionOverlay &overlay, CaptionConsole &console, QWidget *parent = nullptr);

    // Fills the style controls, loads the list and the style, starts the
    // engine and the preview tick.
    void Form_Load();

    // Reads 【SCROLL】.ini into the grid and the timed list, and [ZM_SET]
    // into the style controls and the overlay caption.
    void getSCROLLini();
    // Stores the style and the whole list (sorted by start in timed mode)
    // and restarts the engine.
    void cmdScrollSave_Click();
    // 切换时间 is disabled while timed mode is chosen.
    void is_timeUp();
    // Asks whether to sort by start time and does so on yes.
    void TimeQueryZM();
    // The caption at the top in 水平坐标, as a change of the box would put it.
    void placeCaptionAtTop();

    CaptionMode mode() const override;
    QStringList captionTexts() const override;
    // The band colour as stored (a BGR value or a system colour).
    qint32 bandColour() const { return m_bandColour; }

public Q_SLOTS:
    void cboTop_Change(const QString &text);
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

private:
    // What the runner reads.
    int moveStep() const override;
    QString jumpText() const override;
    int captionTop() const override;
    int switchTime() const override;
    bool hidesLogoAndClock() const override;
    void setPreviewVisible(bool visible) override;
    void copyCaptionToPreview(const QString &text, int left, const FontChoice &font) override;

    void layOut();
    void connectHandlers();
    void is_comboclick();
    // The caption top from the box's text, range-checked.
    void applyTop(const QString &text, bool markChanged);
    bool checkFontSame(const QString &text);
    void FontShowTitle();
    void fontcolor();
    void sortByStart();
    void enterBrowseState();
    void applyStyle();
    void applyBand();
    // Puts the preview label at a point of the window, in its strip.
    void placeDemo(int x, int y);

    CaptionRunner &m_runner;
    CaptionOverlay &m_overlay;
    CaptionConsole &m_console;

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
    // The strip that shows the preview label and cuts it off at its edges,
    // so no caption or font widens the window.
    QWidget *m_demoArea;

    bool m_listReadable = true; // false: the file is kept as it is
    qint32 m_bandColour;
    int m_editRow = -1;
    bool formLoading = false;
};
