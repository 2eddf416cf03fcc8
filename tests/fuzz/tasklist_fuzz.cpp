// A task's own list file: any bytes load; a list loaded and saved loads
// again as the same list.
#include "fuzzsupport.h"

#include "tasks/taskmedialist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Fuzz::inputFile(Fuzz::bytes(data, size));
    const std::optional<TaskMediaList> list = TaskMediaList::load(path);
    if (!list)
        return 0;
    const QString copy = Fuzz::outputFile();
    if (!list->save(copy))
        return 0; // refused: a text it cannot store
    const std::optional<TaskMediaList> back = TaskMediaList::load(copy);
    if (!back || back->media != list->media || back->pictures != list->pictures ||
        back->pictureMode != list->pictureMode || back->switchSeconds != list->switchSeconds.trimmed())
        Fuzz::fail("a task's list reads back otherwise");
    return 0;
}
