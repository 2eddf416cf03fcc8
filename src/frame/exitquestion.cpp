#include "frame/exitquestion.h"

#include "common/stationglobals.h"
#include "platform/dialogservice.h"

bool ExitQuestion::ask(ExitActions &actions, DialogService &boxes)
{
    actions.showConsole();
    modalBusy = true;
    const int answer = boxes.askYesNo(QStringLiteral("确定退出软件吗"), QStringLiteral("退出提示"));
    modalBusy = false;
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
