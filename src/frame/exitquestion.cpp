#include "frame/exitquestion.h"

#include "common/modalbusyscope.h"
#include "platform/dialogservice.h"

bool ExitQuestion::ask(ExitActions &actions, DialogService &boxes)
{
    actions.showConsole();
    const int answer = [&boxes] {
        const ModalBusyScope busy(boxes.modalBusy());
        return boxes.askYesNo(QStringLiteral("确定退出软件吗"), QStringLiteral("退出提示"));
    }();
    if (answer != DialogService::Yes)
        return false;
    endWithoutAsking(actions);
    return true;
}

void ExitQuestion::endWithoutAsking(ExitActions &actions)
{
    actions.removeTrayIcon();
    actions.endProgram();
}
