/*
 * Keeps apart whether the splash is wanted (m_wanted) and how many boxes it stands aside for
 * (m_asideCount); its methods show it only when it is wanted and that count is 0. Two timers drive
 * the start: one moves the dots every half second and asks the target about the delay, the other
 * has the target load the main form after five seconds and then stops.
 */
#include "frame/frmtips.h"

#include "common/windowplacement.h"
#include "frame/splashdots.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

FrmTips::FrmTips(SplashTarget &target, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      lblTips(new QLabel(this)),
      Image1(new QToolButton(this)),
      tmrDelayRunMainForm(new QTimer(this)),
      tmrTipsLoading(new QTimer(this)),
      m_target(target)
{
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(QStringLiteral("提示信息"));
    setFixedSize(448, 223);

    lblTips->setObjectName(QStringLiteral("lblTips"));
    lblTips->setText(QStringLiteral("正在延时启动中,请稍后"));
    QFont tipsFont(QStringLiteral("宋体"));
    tipsFont.setPointSizeF(10.5);
    lblTips->setFont(tipsFont);
    lblTips->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblTips->move(8, 192);
    lblTips->adjustSize();

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("×"));
    Image1->setAutoRaise(true);
    Image1->setStyleSheet(QStringLiteral("color: white; border: none;"));
    Image1->setGeometry(width() - 25, 0, 25, 25);
    connect(Image1, &QToolButton::clicked, this, &FrmTips::Image1_Click);

    tmrDelayRunMainForm->setObjectName(QStringLiteral("tmrDelayRunMainForm"));
    tmrDelayRunMainForm->setInterval(5000);
    connect(tmrDelayRunMainForm, &QTimer::timeout, this, &FrmTips::tmrDelayRunMainForm_Timer);
    // Starts with the object, shown or not; the dots wait for Form_Load() or showPleaseWait().
    tmrDelayRunMainForm->start();

    tmrTipsLoading->setObjectName(QStringLiteral("tmrTipsLoading"));
    tmrTipsLoading->setInterval(500);
    connect(tmrTipsLoading, &QTimer::timeout, this, &FrmTips::tmrTipsLoading_Timer);
}

void FrmTips::Form_Load()
{
    dotCount = 0;
    tmrTipsLoading->start();
    showWanted();
}

// Unlike Form_Load(), leaves dotCount alone, so the dots go on from where they stood.
void FrmTips::showPleaseWait()
{
    tmrTipsLoading->start();
    showWanted();
}

void FrmTips::hideTips()
{
    hideUnwanted();
    tmrTipsLoading->stop();
}

void FrmTips::stepAside()
{
    ++m_asideCount;
    hide();
}

void FrmTips::comeBack()
{
    // Two open boxes make the count 2: the first call brings it to 1 and shows nothing, the second
    // to 0 and shows a wanted splash. A call at 0 does nothing, so the count never goes negative.
    if (m_asideCount > 0 && --m_asideCount == 0 && m_wanted)
        show();
}

void FrmTips::showWanted()
{
    m_wanted = true;
    // Centred even while standing aside, so comeBack() only has to show it.
    centreOnScreen(this);
    if (m_asideCount == 0)
        show();
}

void FrmTips::hideUnwanted()
{
    m_wanted = false;
    hide();
}

void FrmTips::tmrTipsLoading_Timer()
{
    dotCount = SplashDots::nextCount(dotCount);
    // On a count of 0 the old text stays and the target is not asked.
    if (dotCount == 0)
        return;
    const bool delayRunning = m_target.startDelayRunning();
    lblTips->setText(SplashDots::text(dotCount, delayRunning));
    lblTips->adjustSize();
}

void FrmTips::tmrDelayRunMainForm_Timer()
{
    m_target.loadMainForm();
    tmrDelayRunMainForm->stop();
}

void FrmTips::Image1_Click()
{
    // The dots timer runs on, unlike in hideTips(), so its ticks still reach the target after the
    // splash is clicked away.
    hideUnwanted();
}

void FrmTips::mouseReleaseEvent(QMouseEvent *)
{
    hideUnwanted();
}

void FrmTips::paintEvent(QPaintEvent *)
{
    // Our own background: a deep blue band that the white text reads well on.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(0x1e, 0x5a, 0x9c));
    gradient.setColorAt(1.0, QColor(0x0b, 0x2a, 0x52));
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0xff, 0xff, 0xff, 0xd0));
    QFont title(QStringLiteral("宋体"), 18, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 40, width(), 60), Qt::AlignCenter, QStringLiteral("澜岱多媒体定时播放系统"));
}
