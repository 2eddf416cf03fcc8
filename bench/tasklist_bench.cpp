// A task's list of 600,000 entries, read as a task's start reads it (off the
// user-interface thread): the file's parse, the entries, the path check.
// Prints each phase's time; a benchmark, not a test.
#include "common/taskplayout.h"
#include "platform/textcodec.h"
#include "store/inidocument.h"
#include "tasks/taskmedialist.h"
#include "tasks/taskstartlist.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main()
{
    constexpr int entries = 600000;
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("长列表.ini"));
    QString text = QStringLiteral("[多媒体文件数量]\r\n数量=%1\r\n图片总数量=0\r\n[歌曲]\r\n").arg(entries);
    // The folder in these paths is never created, so every entry is missing and the path check has
    // to go through all 600,000. The home path is filled in last, so a percent sign in it is not
    // taken for a placeholder.
    for (int n = 0; n < entries; ++n)
        text += QStringLiteral("歌曲名称%1=%2/无此目录/缺%1.mp3\r\n").arg(n).arg(home.path());
    const QByteArray bytes = TextCodec::encode(text);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    // Closing writes out what is still buffered; without it the load below could see a shortened
    // file.
    file.close();

    QElapsedTimer t;
    t.start();
    const auto doc = IniDocument::load(path);
    // restart returns the elapsed time and sets the clock to zero, so the phases follow each other
    // without overlap.
    const qint64 parsed = t.restart();
    TaskMediaList list = TaskMediaList::fromDocument(*doc, path);
    const qint64 read = t.restart();
    const QStringList missing = TaskPlayout::removeMissingMedia(list.media, QStringLiteral("长列表"));
    const qint64 checked = t.restart();
    const TaskStartList whole = TaskStartList::read(path, QStringLiteral("长列表"), true);
    const qint64 all = t.restart();
    // Reading up to the first playable entry is at its slowest here, since there is none to stop
    // at.
    const TaskStartList first = TaskStartList::read(path, QStringLiteral("长列表"), false);
    const qint64 upToFirst = t.elapsed();
    std::printf("%d entries (%lld MB): parse %lld ms, entries %lld ms, path check %lld ms (%lld missing); "
                "whole read %lld ms; read up to the first playable entry %lld ms\n",
                entries, qint64(bytes.size()) >> 20, parsed, read, checked, qint64(missing.size()), all, upToFirst);
    // The exit code is 0 only if both reads reported every entry missing, so a read that skipped
    // entries does not pass as a fast one.
    return whole.missingMedia.size() == entries && first.missingMedia.size() == entries ? 0 : 1;
}
