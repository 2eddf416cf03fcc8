// The caption window's stored list (【SCROLL】.ini) and style ([ZM_SET]).
#include "captions/frmmovefont.h"

#include "captions/captionconsole.h"
#include "captions/captiongrid.h"
#include "captions/captionoverlay.h"
#include "captions/captionrunner.h"
#include "captions/captionstyle.h"
#include "common/controlini.h"
#include "common/labelfont.h"
#include "common/storedcolour.h"
#include "common/storedfont.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {
QString controlFile()
{
    return ControlIni::controlIniPath();
}

QString scrollFile()
{
    return programFile(QStringLiteral("【SCROLL】.ini"));
}
} // namespace

// Reloads everything from disk: the rows go to the grid, the same items to the runner, and
// applyStyle then overwrites the style controls with the stored values.
void frmMoveFont::getSCROLLini()
{
    if (const std::optional<int> stored = storedCaptionsSwitch())
        m_console.setCaptionsBox(*stored);
    const CaptionListRead list = CaptionListFile::read(scrollFile());
    // Remembered for later: cmdScrollSave_Click and cmdScrollDel_Click write the list file only
    // while this is true.
    m_listReadable = list.readable;
    if (!list.readable)
        m_console.log(QStringLiteral("字幕列表【SCROLL】.ini无法读取，文件保持原样"));
    // Dropping to zero rows first discards the old cells. The grid then keeps at least one row:
    // with 0 items it gets one blank row, which the runner's list does not contain.
    MSHFGfont->setRowCount(0);
    MSHFGfont->setRowCount(int(qMax<qsizetype>(1, list.items.size())));
    for (int row = 0; row < int(list.items.size()); ++row)
        CaptionGrid::setRow(MSHFGfont, row, list.items[row]);
    if (list.items.isEmpty())
        CaptionGrid::setRow(MSHFGfont, 0, {});
    m_runner.setList(list.items);
    applyStyle();
    fontcolor();
}

// Each stored value is applied only where it fits: a speed missing from its box, a manner outside
// 0 to 2 or an unparsable colour leaves the current setting in place. The band check box and
// m_bandColour must be set before applyBand reads them.
void frmMoveFont::applyStyle()
{
    Class1 ini;
    ini.SpecifyIni(controlFile());
    const CaptionStyle style = CaptionStyle::read(ini);
    // Reduces stored text to a plain number so that findText can match a box entry; " 30" becomes
    // "30".
    const auto number = [](const QString &text) { return QString::number(leadingInt(text.trimmed())); };
    if (const int index = cboTurner->findText(number(style.jump)); index >= 0)
        cboTurner->setCurrentIndex(index);
    // The save puts a space before the manner, so " 2" is trimmed to 2 and selects the third radio
    // button.
    const int manner = leadingInt(style.manner.trimmed());
    if (manner >= 0 && manner <= 2)
        OptScrollMode[size_t(manner)]->setChecked(true);
    chkNoLogoTime->setChecked(leadingInt(style.noLogoTime.trimmed()) != 0);
    chkSetBackcolor->setChecked(leadingInt(style.showBackColour.trimmed()) != 0);
    if (const std::optional<qint32> colour = StoredColour::parse(style.backColour))
        m_bandColour = *colour;
    applyBand();
    cboSC_ChangeTime->setEditText(number(style.changeTime));
    {
        // The box's signals are held back for this edit and applyTop is called directly with
        // markChanged false, so loading a stored position does not count as a change by the user.
        const QSignalBlocker quiet(cboTop);
        cboTop->setEditText(number(style.y));
    }
    applyTop(cboTop->currentText(), false);
    if (const int index = cboCrollLeftMove->findText(number(style.move)); index >= 0)
        cboCrollLeftMove->setCurrentIndex(index);

    // Stored font parts are laid over the overlay's present font, so a partial entry still gives a
    // usable caption font.
    const StoredFont font = StoredFont::read(ini, CaptionStyle::Section, StoredFont::NameRequired);
    m_overlay.setCaptionFont(font.over(m_overlay.captionFont()));
    if (font.complete())
        applyLabelFont(lblDemo, m_overlay.captionFont());
}

void frmMoveFont::cmdScrollSave_Click()
{
    cmdReturn_Click();
    cmdScrollSave->setEnabled(false);
    Class1 ini;
    ini.SpecifyIni(controlFile());
    CaptionStyle style;
    style.backColour = QString::number(m_bandColour);
    style.noLogoTime = chkNoLogoTime->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    style.showBackColour = chkSetBackcolor->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    style.move = cboCrollLeftMove->currentText();
    style.jump = cboTurner->currentText();
    style.y = cboTop->currentText();
    // The number is the index into OptScrollMode that applyStyle reads back.
    style.manner = QLatin1Char(' ') + QString::number(int(mode()));
    style.changeTime = cboSC_ChangeTime->currentText();
    if (!style.write(ini))
        m_console.log(QStringLiteral("字幕设置未能写入【CONTROL】.ini"));
    // Only the height changes; the caption keeps its current x, so a scrolling caption does not
    // jump sideways.
    m_overlay.moveCaption(QPoint(m_overlay.captionRect().x(), captionTop()));
    // Sorting must come before the grid is read for writing, so that the file receives the sorted
    // order.
    if (mode() == CaptionMode::Timed)
        sortByStart();
    is_timeUp();
    QString error;
    if (!m_listReadable)
        m_console.log(QStringLiteral("字幕列表【SCROLL】.ini无法读取，未改写"));
    else if (!CaptionListFile::write(scrollFile(), CaptionGrid::items(MSHFGfont), &error))
        m_console.log(QStringLiteral("字幕列表【SCROLL】.ini未能保存：") + error);
    m_runner.playScroll();
}

// The last remaining row cannot be deleted. The file is written first and the grid reloaded from
// it, so a failed write leaves the grid as it was.
void frmMoveFont::cmdScrollDel_Click()
{
    const int row = MSHFGfont->currentRow();
    if (MSHFGfont->rowCount() < 2 || row < 0)
        return;
    // The row shown is the one removed, whatever order the file has.
    QList<CaptionItem> items = CaptionGrid::items(MSHFGfont);
    // Works on a copy and relies on the items matching the grid rows one for one: removing row 1
    // of A, B, C leaves A, C.
    items.removeAt(row);
    QString error;
    if (!m_listReadable || !CaptionListFile::write(scrollFile(), items, &error)) {
        m_console.log(QStringLiteral("字幕列表【SCROLL】.ini未能保存：") + error);
        return;
    }
    FontShowTitle();
    getSCROLLini();
    // Runs after the reload so that the shortened list is sorted if timed mode is on, and the
    // engine restarts.
    cmdScrollSave_Click();
}
