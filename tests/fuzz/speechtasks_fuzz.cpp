// 【TTS】.ini, the speech tasks: any bytes read; what the read writes back
// (a missing frequency or delay) reads again as the same tasks; a rewrite
// reads back as the tasks it wrote.
#include "fuzzsupport.h"

#include "speechtasks/speechtaskfile.h"

namespace {
// Every task's values; without TTS_Index, which a rewrite numbers afresh,
// when asked.
QList<QStringList> valuesOf(const QList<SpeechTask> &tasks, bool withIndex)
{
    QList<QStringList> all;
    for (const SpeechTask &t : tasks) {
        QStringList values(t.values.cbegin(), t.values.cend());
        if (!withIndex)
            values.removeAt(SpeechTask::Index);
        all.append(values);
    }
    return all;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::inputFile(Fuzz::bytes(data, size));
    const SpeechTaskFile file(path);
    const SpeechTaskRead first = file.read();
    const SpeechTaskRead second = file.read();
    if (valuesOf(second.tasks, true) != valuesOf(first.tasks, true))
        Fuzz::fail("the speech tasks read back otherwise after their read");
    const SpeechTaskFile copy(Fuzz::outputFile());
    if (first.readable && copy.rewrite(first.tasks)) {
        QList<SpeechTask> sorted = first.tasks;
        SpeechTaskFile::sortByStart(sorted);
        if (valuesOf(copy.read().tasks, false) != valuesOf(sorted, false))
            Fuzz::fail("rewritten speech tasks read back otherwise");
    }
    return 0;
}
