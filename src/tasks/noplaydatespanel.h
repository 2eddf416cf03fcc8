#pragma once

#include "tasks/noplaydates.h"

#include <QWidget>

#include <functional>

class QDateEdit;
class QListWidget;
class QPushButton;

// The no-play dates in the frame of the no-play days on the option panel: the
// sorted list of dates in up to five columns, the date picker and the add and
// delete buttons.
// The list mirrors 【DATE】.ini after every change; a change is marked on
// the apply-now button through the change marker.
class NoPlayDatesPanel : public QWidget {
    Q_OBJECT
public:
    // The dates of the station's 【DATE】.ini; nothing is read before
    // iniNODateGet. The picker starts on today.
    explicit NoPlayDatesPanel(QWidget *parent = nullptr);
    // The same with the dates of another file.
    NoPlayDatesPanel(NoPlayDates dates, QWidget *parent = nullptr);

    // Called after each change of the dates (立即生效 turns red).
    void setChangeMarker(std::function<void()> marker) { m_changed = std::move(marker); }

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

    QListWidget *ListDateNoPlay;
    QDateEdit *DTP_NOplayDate;
    QPushButton *cmdAddNoDate;
    QPushButton *cmdDelNoDate;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showDates();
    void markChanged();

    NoPlayDates m_dates;
    std::function<void()> m_changed;
};
