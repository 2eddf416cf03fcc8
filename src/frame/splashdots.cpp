#include "frame/splashdots.h"

namespace SplashDots {

int nextCount(int count)
{
    // 2 gives 3; 3 would give 4 and wraps to 0.
    return count + 1 > 3 ? 0 : count + 1;
}

QString text(int count, bool startDelayRunning)
{
    const QString words =
        startDelayRunning ? QStringLiteral("正在延时启动中,请稍后") : QStringLiteral("正在加载数据，请稍后");
    return words + QString(count, QLatin1Char('.'));
}

} // namespace SplashDots
