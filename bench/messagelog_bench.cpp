// Cost of one message in a log of 36,000 lines: the model's append plus the
// atomic rewrite of the whole file, and the parts of that rewrite.
//
// Usage: messagelog_bench [folder]  (default: a fresh folder under the
// current directory, so the figures are those of a real disk, not /tmp)

#include "platform/filebytes.h"
#include "platform/programfolder.h"
#include "platform/textcodec.h"
#include "store/messagelog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int LogLines = 36000;
constexpr int Rounds = 60;

// Calls work once per round with the round number, times each call on its own and returns the
// element at index 30 of the 60 sorted times, the upper of the two middle ones. A few slow disk
// writes therefore hardly change the figure.
double medianMs(const std::function<void(int)> &work)
{
    std::vector<double> ms;
    ms.reserve(Rounds);
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work(i);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The number is in the text, so no two lines are equal, while the minute wraps at 60 to stay
// valid: 36005 gives 08:05:00 and song 36005.
QString message(int i)
{
    return QStringLiteral("[2026-05-04 08:%1:00]正在播放:/home/station/媒体/早操音乐/第%2首.mp3")
        .arg(i % 60, 2, 10, QLatin1Char('0'))
        .arg(i);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The XXXXXX is replaced by a unique suffix. A folder given as argument must already exist, as
    // only the last level is created; otherwise isValid() is false below. The folder is removed
    // when main returns.
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/messagelog_bench-XXXXXX")
                               : QStringLiteral("messagelog_bench-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a folder for the bench\n");
        return 1;
    }
    qputenv("TOLLANIX_HOME", dir.path().toLocal8Bit());
    resetProgramFolder();

    {
        // The seed is written in the codec's encoding with CRLF line ends. The block closes the
        // file, which flushes it, before load() reads it.
        QByteArray seed;
        for (int i = 0; i < LogLines; ++i)
            seed += TextCodec::encode(message(i)) + "\r\n";
        QFile file(programFile(MessageLog::fileName()));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
            return 1;
    }

    MessageLog log;
    log.load();
    const QString path = log.filePath();
    // Taken before any message is added, so both rewrites below write the same bytes, those of the
    // 36,000 seeded lines. A failed read leaves the array empty, which shows as 0.0 MB in the
    // output.
    const QByteArray bytes = FileBytes::read(path).value_or(QByteArray());

    // The new messages continue the numbering of the seed. This measurement comes first because
    // the next two overwrite the log's file with the earlier content.
    const double addMs = medianMs([&](int i) { log.addMessage(message(LogLines + i)); });
    const double atomicMs = medianMs([&](int) { FileBytes::write(path, bytes); });
    // The file object is destroyed inside the timed call, so closing it and flushing its buffer
    // count too.
    const double plainMs = medianMs([&](int) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    });

    std::printf("folder: %s\n", qUtf8Printable(dir.path()));
    std::printf("log of %d lines, file of %.1f MB\n", LogLines, double(bytes.size()) / 1e6);
    std::printf("add one message (model + atomic rewrite): median %.2f ms (target < 10 ms)\n", addMs);
    std::printf("  atomic rewrite alone (QSaveFile, with its sync): median %.2f ms\n", atomicMs);
    std::printf("  plain rewrite without sync (QFile):               median %.2f ms\n", plainMs);
    // With 8 ms atomic and 2 ms plain this prints 75 %. A plain rewrite that happens to be slower
    // counts as 0 %, and the check avoids a division by zero.
    std::printf("  share of the sync in the atomic rewrite:          %.0f %%\n",
                atomicMs > 0 ? 100.0 * std::max(0.0, atomicMs - plainMs) / atomicMs : 0.0);
    return 0;
}
