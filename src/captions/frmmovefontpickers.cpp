// The caption window's colour and font pickers: the band colour and the
// caption font, which act on the overlay at once.
#include "captions/frmmovefont.h"

#include "captions/captionconsole.h"
#include "captions/captionoverlay.h"
#include "captions/captionstyle.h"
#include "common/controlini.h"
#include "common/labelfont.h"
#include "common/storedcolour.h"
#include "common/storedfont.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "store/class1.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPushButton>

// The style load, the check box and the colour picker all end here, so the swatch button and the
// overlay band show the same colour. Set m_bandColour and the check box before calling, because
// both are read here. A value that yields no RGB falls back to 0, black.
void frmMoveFont::applyBand()
{
    const QColor colour = QColor::fromRgb(StoredColour::rgb(m_bandColour).value_or(0));
    cmdzmBackColor->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour.name()));
    m_overlay.setCaptionBand(chkSetBackcolor->isChecked(), colour);
}

void frmMoveFont::chkSetBackcolor_Click()
{
    cmdScrollSave->setEnabled(true);
    applyBand();
}

void frmMoveFont::cmdzmBackColor_Click()
{
    quint32 rgb = StoredColour::rgb(m_bandColour).value_or(0);
    if (!dialogs().chooseColour(rgb))
        return;
    m_bandColour = StoredColour::fromRgb(rgb);
    applyBand();
    cmdScrollSave->setEnabled(true);
}

// The font is written to the ini as soon as the dialog is accepted, while a new band colour waits
// for cmdScrollSave_Click. A failed write is logged, and the label and overlay still take the
// choice.
void frmMoveFont::cmdCabelColor_Click()
{
    FontChoice choice = labelFontChoice(lblDemo);
    if (!dialogs().chooseFont(choice))
        return;
    Class1 ini;
    ini.SpecifyIni(ControlIni::controlIniPath());
    if (!StoredFont::write(ini, CaptionStyle::Section, choice))
        m_console.log(QStringLiteral("字幕字体未能写入【CONTROL】.ini"));
    applyLabelFont(lblDemo, choice);
    m_overlay.setCaptionFont(choice);
    cmdScrollSave->setEnabled(true);
}

// Copies the overlay's font to the label, which applyStyle leaves alone when the stored font is
// incomplete.
void frmMoveFont::lblDemo_Click()
{
    applyLabelFont(lblDemo, m_overlay.captionFont());
}
