/*
 * Shows the no-play dates in a list box and passes the add and delete buttons on to NoPlayDates,
 * which holds the dates and writes their file. The list box only mirrors those dates: a successful
 * add or delete refills it through showDates and then marks the options as changed. A write that
 * fails after a button press reaches both the message log and a dialog, one from iniNoDateWrite
 * the log alone.
 */
#include "tasks/noplaydatespanel.h"

#include "common/dialoghelpers.h"
#include "common/listhelpers.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "store/messagelog.h"
#include "tasks/optionchangemarker.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ListColumns = 5;
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

void tellWriteFailed(const QString &error)
{
    logLine(QStringLiteral("停播日期文件写入失败：%1").arg(error));
    dialogs().showMessage(QStringLiteral("写文件时出错"), QString());
}
} // namespace

NoPlayDatesPanel::NoPlayDatesPanel(OptionChangeMarker &marker, QWidget *parent)
    : NoPlayDatesPanel(NoPlayDates::station(), marker, parent)
{
}

NoPlayDatesPanel::NoPlayDatesPanel(NoPlayDates dates, OptionChangeMarker &marker, QWidget *parent)
    : QWidget(parent),
      ListDateNoPlay(new QListWidget(this)),
      DTP_NOplayDate(new QDateEdit(this)),
      cmdAddNoDate(new QPushButton(QStringLiteral("增加"), this)),
      cmdDelNoDate(new QPushButton(QStringLiteral("删除"), this)),
      m_dates(std::move(dates)),
      m_marker(marker)
{
    ListDateNoPlay->setObjectName(QStringLiteral("ListDateNoPlay"));
    ListDateNoPlay->setToolTip(QStringLiteral("列出未来不播放的日期或者节日"));
    ListDateNoPlay->setSortingEnabled(true);
    // Columns filled top to bottom, as a multi-column list box shows them.
    ListDateNoPlay->setFlow(QListView::TopToBottom);
    ListDateNoPlay->setWrapping(true);
    ListDateNoPlay->setResizeMode(QListView::Adjust);
    ListDateNoPlay->setUniformItemSizes(true);
    // The viewport is watched, not the list itself, because its width is what the columns have to
    // fit; eventFilter sets the grid from it.
    ListDateNoPlay->viewport()->installEventFilter(this);

    DTP_NOplayDate->setObjectName(QStringLiteral("DTP_NOplayDate"));
    DTP_NOplayDate->setDisplayFormat(dateFormat);
    DTP_NOplayDate->setCalendarPopup(true);
    pickToday();

    cmdAddNoDate->setObjectName(QStringLiteral("cmdAddNoDate"));
    cmdAddNoDate->setToolTip(QStringLiteral("增加不播放的日期"));
    cmdDelNoDate->setObjectName(QStringLiteral("cmdDelNoDate"));
    cmdDelNoDate->setToolTip(QStringLiteral("删除不播放的日期"));
    connect(cmdAddNoDate, &QPushButton::clicked, this, &NoPlayDatesPanel::cmdAddNoDate_Click);
    connect(cmdDelNoDate, &QPushButton::clicked, this, &NoPlayDatesPanel::cmdDelNoDate_Click);

    // The buttons give way to the picker, down to their captions' width.
    for (QPushButton *button : {cmdAddNoDate, cmdDelNoDate})
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    auto *row = new QHBoxLayout;
    // The stretch factor gives the row's spare width to the picker, while the buttons have none.
    row->addWidget(DTP_NOplayDate, 1);
    row->addWidget(cmdAddNoDate);
    row->addWidget(cmdDelNoDate);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListDateNoPlay, 1);
    layout->addLayout(row);
}

void NoPlayDatesPanel::pickToday()
{
    DTP_NOplayDate->setDate(appClock().now().date());
}

void NoPlayDatesPanel::iniNODateGet()
{
    for (const QString &line : m_dates.loadAtStart(appClock().now().date()))
        logLine(line);
    // Also runs after a failed read, when the list box becomes empty like the dates behind it.
    showDates();
}

bool NoPlayDatesPanel::iniNoDateWrite()
{
    QString error;
    const bool written = m_dates.write(&error);
    if (!written)
        logLine(QStringLiteral("停播日期文件写入失败：%1").arg(error));
    // Runs after a failed write too, since write leaves the dates in memory unchanged.
    showDates();
    return written;
}

void NoPlayDatesPanel::cmdAddNoDate_Click()
{
    const QDate picked = DTP_NOplayDate->date();
    const QString text = picked.toString(dateFormat);
    // The answer comes back as the button's number in text form, hence the comparison of strings.
    // Any answer but Yes leaves the dates alone.
    if (msgYesNo(QStringLiteral("确实要添加") + text + QStringLiteral("这个日期为不播放的日期吗？"),
                 QStringLiteral("添加不需要定时播放的日期")) != QString::number(DialogService::Yes))
        return;
    // This looks at the list on screen; add below checks the stored dates for itself and can still
    // report a duplicate.
    if (!notInNoPlayDates(ListDateNoPlay, text)) {
        dialogs().showMessage(QStringLiteral("日期有重复，无法添加！"), QString());
        return;
    }
    QString error;
    switch (m_dates.add(picked, &error)) {
    case NoPlayDates::AddResult::Added:
        // Reached only once the write has succeeded, so a refused or failed add marks no change.
        showDates();
        markChanged();
        return;
    case NoPlayDates::AddResult::Duplicate:
        dialogs().showMessage(QStringLiteral("日期有重复，无法添加！"), QString());
        return;
    case NoPlayDates::AddResult::WriteFailed: tellWriteFailed(error); return;
    }
}

void NoPlayDatesPanel::cmdDelNoDate_Click()
{
    // An item can be current without being selected, so both are tested before a date is removed.
    const QListWidgetItem *selected = ListDateNoPlay->currentItem();
    if (!selected || !selected->isSelected())
        return;
    QString error;
    if (!m_dates.remove(selected->text(), &error)) {
        tellWriteFailed(error);
        return;
    }
    // Refilling the list box deletes its items, so the selected pointer must not be used from here
    // on.
    showDates();
    markChanged();
}

void NoPlayDatesPanel::showDates()
{
    ListDateNoPlay->clear();
    // The dates arrive in calendar order and the widget's own text sorting keeps that order, so
    // the last row is the latest date.
    ListDateNoPlay->addItems(m_dates.dates());
    // The latest date is the selected one after every change.
    if (ListDateNoPlay->count() > 0)
        ListDateNoPlay->setCurrentRow(ListDateNoPlay->count() - 1);
}

void NoPlayDatesPanel::markChanged()
{
    m_marker.markOptionsChanged();
}

bool NoPlayDatesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListDateNoPlay->viewport() && event->type() == QEvent::Resize) {
        // Five columns where the list is wide enough, fewer rather than cut dates.
        const QFontMetrics metrics = ListDateNoPlay->fontMetrics();
        const int viewport = ListDateNoPlay->viewport()->width();
        const int dateWidth = metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 8;
        // With a viewport of 400 pixels and a date width of 78, this gives 5 columns of 80 pixels;
        // 200 pixels give 2 of 100. The lower bound of 1 keeps the division by columns below from
        // dividing by zero when not even one date fits.
        const int columns = qBound(1, viewport / dateWidth, ListColumns);
        ListDateNoPlay->setGridSize(QSize(qMax(1, viewport / columns), metrics.height() + 4));
    }
    // The event is passed on after the grid is set, so the list still handles its own resize.
    return QWidget::eventFilter(watched, event);
}
