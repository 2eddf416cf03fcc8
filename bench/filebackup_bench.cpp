// Backup and restore of a program folder with 2,000 task list files through
// the backup window: time, and the longest stall of the user-interface thread.
#include "fakes/programendwatch.h"
#include "fakes/scripteddialogs.h"
#include "fakes/widgetlookup.h"
#include "frame/frmfilebak.h"
#include "platform/filebytes.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
// Runs one operation of the window; gives its milliseconds and the longest gap between 5 ms ticks.
std::pair<qint64, qint64> timed(frmFileBak &window, QPushButton *button)
{
    // The window works while this function sits in a local event loop, so the ticks, the window's
    // own events and operationFinished are all handled on the one thread whose stalls are
    // measured.
    QElapsedTimer clock, sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    // restart() returns the time since the last tick and starts over, so a thread blocked for 80
    // ms shows up as one gap of about 80 ms instead of 5.
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    QEventLoop loop;
    // The signal has to arrive while loop.exec() runs: a quit() sent to a loop that has not
    // started yet has no effect.
    QObject::connect(&window, &frmFileBak::operationFinished, &loop, &QEventLoop::quit);
    clock.start();
    sinceTick.start();
    tick.start();
    button->click();
    loop.exec();
    return {clock.elapsed(), longest};
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir program, backup;
    qputenv("TOLLANIX_HOME", program.path().toUtf8());
    resetProgramFolder();
    // The count of 1 matches the single song key, which is numbered from 0; the picture count is 0
    // and its section stays empty.
    const QByteArray list(
        "[多媒体文件数量]\r\n数量=1\r\n图片总数量=0\r\n[歌曲]\r\n歌曲名称0=/music/a.mp3\r\n[图片]\r\n");
    for (int i = 0; i < 2000; ++i) {
        QFile file(program.filePath(QStringLiteral("任务%1.ini").arg(i)));
        file.open(QIODevice::WriteOnly);
        file.write(list);
    }
    ScriptedDialogs boxes;
    ProgramEndWatch end;
    {
        frmFileBak window(end);
        // The scripted answer must be in place before the click that asks for a folder.
        boxes.answerFolder(backup.path());
        widgetNamed<QPushButton>(window, "cmdSelectDir")->click();
        const auto [ms, stall] = timed(window, widgetNamed<QPushButton>(window, "cmdBak"));
        std::printf("backup of 2000 task lists: %lld ms, longest stall of the window thread %lld ms\n",
                    static_cast<long long>(ms), static_cast<long long>(stall));
    }
    {
        // A second window, built after the first is destroyed, so no state held in the backup
        // window reaches the restore. No folder is picked by hand here, and the question asked is
        // answered with Yes.
        frmFileBak window(end);
        boxes.answerYesNo(DialogService::Yes);
        const auto [ms, stall] = timed(window, widgetNamed<QPushButton>(window, "cmdImport"));
        // The last message box is printed as the outcome of the restore; constLast() needs at
        // least one box to have been shown.
        std::printf("restore of 2000 task lists: %lld ms, longest stall of the window thread %lld ms (%s)\n",
                    static_cast<long long>(ms), static_cast<long long>(stall),
                    qPrintable(boxes.messages().constLast()));
    }
    FileBytes::holdWrites(false);
    return 0;
}
