#pragma once

#include "store/messagelog.h"

#include <QRegularExpression>
#include <QStringList>

// The station's message log while it lives (in the program folder of the
// test, emptied at the start), giving its lines without their time stamps.
class CapturedLog {
public:
    CapturedLog()
    {
        m_log.load();
        m_log.clear();
        installMessageLog(&m_log);
    }
    ~CapturedLog() { installMessageLog(nullptr); }
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;

    QStringList lines() const
    {
        static const QRegularExpression stamp(QStringLiteral("^\\[[^\\]]*\\]"));
        QStringList texts;
        for (const QString &line : m_log.lines())
            texts.append(QString(line).remove(stamp));
        return texts;
    }

private:
    MessageLog m_log;
};
