#include "platform/memorypolicy.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <malloc.h>

namespace {
// Two arenas: the user-interface thread's and one that every other thread shares.
constexpr int ArenaCount = 2;
// Blocks from this size up (a video frame, a decoded audio chunk) are mapped
// on their own and unmapped when freed, instead of staying in an arena.
constexpr int MapThresholdBytes = 256 * 1024;
// Quiet time after an item ends before free pages are handed back.
constexpr int ReleaseDelayMs = 2000;
} // namespace

void MemoryPolicy::configureAllocator()
{
    mallopt(M_ARENA_MAX, ArenaCount);
    // A fixed threshold also stops glibc from raising it after each large free.
    mallopt(M_MMAP_THRESHOLD, MapThresholdBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * MapThresholdBytes);
}

void MemoryPolicy::releaseFreedMemorySoon()
{
    // One timer, owned by the application so that it goes with it.
    static QPointer<QTimer> timer;
    if (!QCoreApplication::instance())
        return;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(ReleaseDelayMs);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    timer->start();
}
