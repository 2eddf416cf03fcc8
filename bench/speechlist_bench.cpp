// Rebuilding today's waiting list from 300 speech tasks of 10 occurrences
// each (3,000, one more than the list holds), loaded at 00:00:30: the read of 【TTS】.ini and the content files,
// the listing, sort and renumbering, then the waiting list's model shown
// and coloured cell by cell as a view paints it. Prints the median and the
// slowest of 30 rebuilds (target: under 50 ms).
#include "fakes/speechtaskfixtures.h"
#include "speechtasks/speechtaskfile.h"
#include "speechtasks/speechtaskstore.h"
#include "speechtasks/waitinglistmodel.h"
#include "store/textfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// 300 tasks from 06:00, two minutes apart, each every 10 minutes for 100 minutes.
QList<SpeechTask> tasks(const QString &folder)
{
    QList<SpeechTask> list;
    for (int i = 0; i < 300; ++i) {
        const int start = 6 * 3600 + i * 120 + i % 10;
        const SpeechTask t =
            SpeechTaskFixtures::task(QStringLiteral("播音任务%1").arg(i), SpeechTask::timeText(start),
                                     QStringLiteral("10"), SpeechTask::timeText(start + 100 * 60), i + 1);
        list.append(t);
        TextFile::writeLines(folder + QLatin1Char('/') + t.name() + QStringLiteral(".ini"),
                             {QStringLiteral("请同学们做好准备，第%1项播音").arg(i)});
    }
    return list;
}
} // namespace

int main()
{
    QTemporaryDir home;
    qputenv("TOLLANIX_HOME", home.path().toLocal8Bit());
    const SpeechTaskFile file(home.filePath(QStringLiteral("【TTS】.ini")));
    if (!file.rewrite(tasks(home.path()))) {
        std::fprintf(stderr, "cannot write the task file\n");
        return 1;
    }
    const SpeechDay day = SpeechTaskFixtures::saturdayAt(30);

    SpeechTaskStore store(file, home.path());
    WaitingListModel model(store.today());
    model.setListColour(true);
    std::vector<double> runs;
    size_t rows = 0;
    for (int n = 0; n < 30; ++n) {
        QElapsedTimer timer;
        timer.start();
        store.getTTS_ini(day);
        model.reload();
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                for (const int role : {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole)})
                    model.data(model.index(r, c), role);
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
        rows = store.today().rows().size();
    }
    std::sort(runs.begin(), runs.end());
    std::printf("today's speech list, 300 tasks x 10 occurrences (%zu rows), load and colouring: "
                "median %.2f ms, slowest %.2f ms (target under 50 ms)\n",
                rows, runs[runs.size() / 2], runs.back());
    return 0;
}
