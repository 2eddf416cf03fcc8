#pragma once

class QDate;

// What the station does once its clock reaches a date that today's records
// were not built for: the day gate, today's records for the new date and
// whatever else belongs to the day's start.
class DayRenewal {
public:
    virtual ~DayRenewal() = default;
    virtual void renewDay(const QDate &date) = 0;
};
