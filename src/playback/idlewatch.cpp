#include "playback/idlewatch.h"

namespace IdleWatch {

IdleTickPlan plan(const IdleTickInput &input)
{
    IdleTickPlan result;
    if (!input.idleMs || *input.idleMs <= idleLimitMs)
        return result;
    result.act = true;
    result.taskTabBack = input.autoBackList;
    result.hideWindows = input.hideWindows;
    result.returnPlayWindow =
        input.screenSaverMode && !input.playWindowVisible && input.hiddenBySaverClick && !input.dayStopped;
    return result;
}

} // namespace IdleWatch
