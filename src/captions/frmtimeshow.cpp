/*
 * Shows a sample time in the stored clock font and lets the user pick another. Each showing that
 * the program itself causes runs Form_Load, which reads the ini section and restyles the sample
 * label. The label also holds the current choice: the font dialog starts from it, and an accepted
 * font goes to the clock, the label and the ini in turn.
 */
#include "captions/frmtimeshow.h"

#include "captions/clockfonttarget.h"
#include "common/controlini.h"
#include "common/labelfont.h"
#include "common/storedfont.h"
#include "common/windowplacement.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "store/class1.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {
const QString Section = ControlIni::ClockFontSection;

QString controlFile()
{
    return ControlIni::controlIniPath();
}
} // namespace

frmTimeShow::frmTimeShow(ClockFontTarget &clock, QWidget *parent)
    : LongLivedWindow(parent,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_clock(clock),
      cmdTimeFontSet(new QPushButton(QStringLiteral("时间字体设置"), this)),
      lblTimeDemo(new QLabel(QStringLiteral("12:00:00"), this))
{
    setObjectName(QStringLiteral("frmTimeShow"));
    setWindowTitle(QStringLiteral("时间设置"));
    setFixedSize(341, 193);
    cmdTimeFontSet->setObjectName(QStringLiteral("cmdTimeFontSet"));
    lblTimeDemo->setObjectName(QStringLiteral("lblTimeDemo"));
    lblTimeDemo->move(20, 20);
    lblTimeDemo->adjustSize();
    cmdTimeFontSet->setGeometry(110, 140, 120, 30);
    connect(cmdTimeFontSet, &QPushButton::clicked, this, &frmTimeShow::cmdTimeFontSet_Click);
}

void frmTimeShow::Form_Load()
{
    centreOnScreen(this);
    Class1 ini;
    ini.SpecifyIni(controlFile());
    const StoredFont font = StoredFont::read(ini, Section, StoredFont::NameOptional);
    // Parts of the font that are not stored keep what the label already has, so an empty section
    // leaves the preview unchanged.
    applyLabelFont(lblTimeDemo, font.over(labelFontChoice(lblTimeDemo)));
    // The label is in no layout, so it must be resized by hand after each font change or larger
    // digits would be cut off.
    lblTimeDemo->adjustSize();
}

void frmTimeShow::cmdTimeFontSet_Click()
{
    FontChoice choice = labelFontChoice(lblTimeDemo);
    // The dialog edits a local copy, so cancelling leaves the clock, preview and ini untouched.
    if (!dialogs().chooseFont(choice))
        return;
    m_clock.setClockFont(choice);
    applyLabelFont(lblTimeDemo, choice);
    lblTimeDemo->adjustSize();
    Class1 ini;
    ini.SpecifyIni(controlFile());
    StoredFont::write(ini, Section, choice);
}

void frmTimeShow::showEvent(QShowEvent *event)
{
    // Shown again after a close: the stored font may have changed.
    if (!event->spontaneous())
        Form_Load();
    LongLivedWindow::showEvent(event);
}
