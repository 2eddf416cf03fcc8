#include "platform/dialogservice.h"

#include <QtGlobal>

namespace {
// Until the windows install the real boxes, every question is answered No and
// every dialog is cancelled: nothing destructive happens without a person.
class NoAnswerDialogs final : public DialogService {
public:
    int askYesNo(const QString &, const QString &) override { return No; }
    void showMessage(const QString &, const QString &) override {}
    QStringList openFiles(const QString &, const QString &, const QString &) override { return {}; }
};

NoAnswerDialogs noAnswer;
DialogService *current = &noAnswer;
} // namespace

DialogService &dialogs()
{
    return *current;
}

void installDialogs(DialogService *service)
{
    current = service ? service : &noAnswer;
}
