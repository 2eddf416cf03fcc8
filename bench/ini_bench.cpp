// Reads every key of a task list of 2,000 sections through Class1, each read
// seeing the file's current content, and prints the time taken.
#include "store/class1.h"
#include "store/inilist.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// Writes one file of 2,000 numbered sections with eight keys each, then reads all 16,000 values in
// five timed runs. The file is written once, before the first run, and stays unchanged, so the
// runs differ only in what was already parsed. Printed are the first run and the median of all
// five.
int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("【SONG】.ini"));
    const QStringList keys{QStringLiteral("Name"),   QStringLiteral("Time"),   QStringLiteral("Duration"),
                           QStringLiteral("Type"),   QStringLiteral("Device"), QStringLiteral("Recurrence"),
                           QStringLiteral("Remind"), QStringLiteral("Index")};
    QList<IniFields> tasks;
    for (int i = 1; i <= 2000; ++i)
        tasks.append({{keys[0], QStringLiteral("上课铃%1").arg(i)},
                      {keys[1], QStringLiteral("08:00:00")},
                      {keys[2], QStringLiteral("08:10:00")},
                      {keys[3], QStringLiteral("80")},
                      {keys[4], QStringLiteral("一二三四五")},
                      {keys[5], QStringLiteral("顺序")},
                      {keys[6], QStringLiteral("开")},
                      {keys[7], QString()}});
    // The section prefix must match the one in the read loop, which asks for FileInfo1 to
    // FileInfo2000, counting from 1 like the names above.
    NumberedList(path, QStringLiteral("FileInfo"), QStringLiteral("Name")).rewrite(tasks);

    QList<double> runs;
    for (int run = 0; run < 5; ++run) {
        // A fresh reader in each run, so nothing kept inside the object carries over to the next.
        Class1 ini;
        ini.SpecifyIni(path);
        QElapsedTimer timer;
        timer.start();
        // Adding up the lengths uses every result, and a total of 0 means that nothing was read:
        // the bench then fails instead of printing a fast time. The empty Index values add nothing
        // to it.
        qsizetype chars = 0;
        for (int i = 1; i <= 2000; ++i)
            for (const QString &key : keys)
                chars += ini.ReadString(QStringLiteral("FileInfo%1").arg(i), key, 100).size();
        runs.append(timer.nsecsElapsed() / 1e6);
        if (chars == 0)
            return 1;
        if (run == 0) // the first run after a write parses the file once
            std::printf("16,000 ReadString calls, first after a write: %.1f ms\n", runs.last());
    }
    std::sort(runs.begin(), runs.end());
    // Index 2 is the middle of five sorted runs, so one slow first run does not move it: 40, 8, 9,
    // 8, 10 sorts to 8, 8, 9, 10, 40 and gives 9.
    std::printf("16,000 ReadString calls on 2,000 sections: median %.1f ms (target under 100 ms)\n", runs.at(2));
    return 0;
}
