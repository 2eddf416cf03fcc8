/*
 * Passes each line on as a signal of one shared object.
 */
#include "platform/playerlog.h"

PlayerLog &PlayerLog::station()
{
    static PlayerLog log;
    return log;
}

void PlayerLog::write(const QString &line)
{
    Q_EMIT lineLogged(line);
}
