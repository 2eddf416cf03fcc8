#include "captions/frmmovefont.h"

#include "captions/captiontop.h"
#include "common/namedtimer.h"
#include "platform/dialogservice.h"
#include "platform/programfolder.h"
#include "store/class1.h"
#include "store/leadingnumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

frmMoveFont::frmMoveFont(QWidget *parent)
    : LongLivedWindow(parent),
      cboTop(new QComboBox(this)),
      chkSetBackcolor(new QCheckBox(QStringLiteral("背景色"), this)),
      cmdzmBackColor(new QPushButton(this)),
      chkNoLogoTime(new QCheckBox(QStringLiteral("隐藏台标和时间"), this)),
      tmrScroll(namedTimer(QStringLiteral("tmrScroll"), 300, this)),
      tmrScrollCheck(namedTimer(QStringLiteral("tmrScrollCheck"), 10000, this)),
      tmrOrder(namedTimer(QStringLiteral("tmrOrder"), 60000, this)),
      tmrPreview(namedTimer(QStringLiteral("tmrPreview"), 1000, this))
{
    setObjectName(QStringLiteral("frmMoveFont"));
    setWindowTitle(QStringLiteral("字幕任务"));
    cboTop->setObjectName(QStringLiteral("cboTop"));
    cboTop->setEditable(true);
    chkSetBackcolor->setObjectName(QStringLiteral("chkSetBackcolor"));
    cmdzmBackColor->setObjectName(QStringLiteral("cmdzmBackColor"));
    chkNoLogoTime->setObjectName(QStringLiteral("chkNoLogoTime"));

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("水平坐标"), cboTop);
    layout->addRow(chkSetBackcolor, cmdzmBackColor);
    layout->addRow(chkNoLogoTime);

    connect(tmrPreview, &QTimer::timeout, this, &frmMoveFont::tmrPreview_Timer);
    connect(chkSetBackcolor, &QCheckBox::clicked, this, &frmMoveFont::chkSetBackcolor_Click);
}

void frmMoveFont::Form_Load()
{
    for (int top = 0; top <= 4090; top += 10)
        cboTop->addItem(QString::number(top));
    cboTop->setEditText(QStringLiteral("50"));
    // Connected after the fill: the load marks nothing as changed.
    connect(cboTop, &QComboBox::editTextChanged, this, &frmMoveFont::cboTop_Change);
    loadCaptionList();
    tmrPreview->start();
}

void frmMoveFont::loadCaptionList()
{
    // Filled by the caption list: reads 【SCROLL】.ini and may start the engine.
}

void frmMoveFont::cboTop_Change(const QString &text)
{
    const CaptionTop checked = checkCaptionTop(text);
    if (checked.outOfRange) {
        // Setting "50" is itself a change, which applies 50.
        cboTop->setEditText(QStringLiteral("50"));
        dialogs().showMessage(QStringLiteral("数值超出"), QString());
        return;
    }
    Q_EMIT captionTopChanged(checked.top);
}

void frmMoveFont::playScroll()
{
    Class1 ini;
    ini.SpecifyIni(programFile(QStringLiteral("【CONTROL】.ini")));
    if (setScrollOpenBox)
        setScrollOpenBox(leadingInt(ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("滚动文字"))));
    startCaptionMode();
}

void frmMoveFont::startCaptionMode()
{
    // Filled by the caption engine: timed mode arms the minute check, loop and once show the first caption.
}

void frmMoveFont::cmdSRstop_Click()
{
    tmrScroll->stop();
    tmrScrollCheck->stop();
    tmrOrder->stop();
    hideOverlayCaption();
}

void frmMoveFont::hideOverlayCaption()
{
    if (!overlay)
        return;
    overlay->lblScrollText()->hide();
    overlay->lblScrollText()->clear();
}

void frmMoveFont::tmrPreview_Timer()
{
    if (!overlay)
        return;
    const QLabel *caption = overlay->lblScrollText();
    QLabel *band = overlay->lbl_zm_BackColor();
    // The label's own visibility, whether the overlay is up or not.
    const bool captionShows = !caption->isHidden();
    band->setGeometry(0, caption->y(), overlay->width(), caption->height());
    band->setVisible(captionShows);
    if (chkNoLogoTime->isChecked()) {
        overlay->imgLogo()->setVisible(!captionShows);
        overlay->lblTime()->setVisible(!captionShows);
    } else {
        overlay->imgLogo()->setVisible(logoOn && logoOn());
        overlay->lblTime()->setVisible(clockOn && clockOn());
    }
}

void frmMoveFont::chkSetBackcolor_Click()
{
    if (overlay)
        overlay->setCaptionBand(chkSetBackcolor->isChecked(), cmdzmBackColor->palette().button().color());
}
