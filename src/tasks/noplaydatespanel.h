#pragma once

#include "tasks/noplaydates.h"

#include <QWidget>

class OptionChangeMarker;
class QDateEdit;
class QListWidget;
class QPushButton;

// The no-play dates in the frame of the no-play days on the option panel: the
// sorted list of dates in up to five columns, the date picker and the add and
// delete buttons.
// The list mirrors 【DATE】.ini after every change; a change is marked on
// the apply-now button through the marker.
class NoPlayDatesPanel : public QWidget {
    Q_OBJECT
public:
    // The dates of the station's 【DATE】.ini; nothing is read before
    // iniNODateGet. The picker starts on today. The marker, which must
    // outlive the panel, is told after each change of the dates.
    explicit NoPlayDatesPanel(OptionChangeMarker &marker, QWidget *parent = nullptr);
    // The same with the dates of another file.
    NoPlayDatesPanel(NoPlayDates dates, OptionChangeMarker &marker, QWidget *parent = nullptr);

    // The no-play dates, "yyyy-MM-dd", in calendar order.
    const QStringList &dates() const { return m_dates.dates(); }

    // Start-up: loads the dates, drops those before today and rewrites the
    // file; its log lines go to the message log.
    void iniNODateGet();
    // Rewrites 【DATE】.ini from the list and selects the latest date. A
    // failed write is logged and gives false.
    bool iniNoDateWrite();

    // Asks, refuses a date already listed, adds the picked date and rewrites
    // the file.
    void cmdAddNoDate_Click();
    // Removes the selected date and rewrites the file; nothing without a
    // selection.
    void cmdDelNoDate_Click();
    // The date picker back on today's date.
    void pickToday();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDates();
    void markChanged();

    QListWidget *ListDateNoPlay;
    QDateEdit *DTP_NOplayDate;
    QPushButton *cmdAddNoDate;
    QPushButton *cmdDelNoDate;
    NoPlayDates m_dates;
    OptionChangeMarker &m_marker;
};
