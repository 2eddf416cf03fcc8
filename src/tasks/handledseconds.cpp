#include "tasks/handledseconds.h"

QList<QDateTime> HandledSeconds::advance(const QDateTime &now)
{
    const QDateTime second = now.addMSecs(-now.time().msec());
    m_jumped = false;
    if (!m_last.isValid()) {
        m_last = second;
        return {second};
    }
    const qint64 gap = m_last.secsTo(second);
    if (gap == 0)
        return {};
    if (gap < 0 || gap > m_maxGap) {
        m_jumped = true;
        m_last = second;
        return {second};
    }
    QList<QDateTime> due;
    for (qint64 s = 1; s <= gap; ++s)
        due.append(m_last.addSecs(s));
    m_last = second;
    return due;
}
