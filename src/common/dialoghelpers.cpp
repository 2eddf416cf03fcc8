/*
 * Puts questions and refusals to the operator through the dialog service. A name goes from
 * chkTaskName() to taskNameRefusal(), which turns the verdict of NameCheck into wording; an empty
 * wording means acceptance.
 */
#include "common/dialoghelpers.h"

#include "common/modalbusyscope.h"
#include "common/namecheck.h"
#include "platform/dialogservice.h"

QString msgYesNo(const QString &prompt, const QString &title)
{
    // Must be a named object: a temporary would end at once and clear the busy mark before the box
    // opens.
    const ModalBusyScope busy;
    return QString::number(dialogs().askYesNo(prompt, title));
}

QString taskNameRefusal(const QString &name)
{
    switch (NameCheck::check(name)) {
    case NameCheck::Verdict::Usable: return {};
    case NameCheck::Verdict::Empty: return QStringLiteral("任务名称不能为空");
    case NameCheck::Verdict::ForbiddenCharacter:
        return QStringLiteral("任务名称不允许输入半角特殊字符包括  ") + QLatin1Char('"') +
               QStringLiteral(" \\ / : * ? < > |");
    case NameCheck::Verdict::ControlCharacter: return QStringLiteral("任务名称不允许包含控制字符");
    case NameCheck::Verdict::TooLong: return QStringLiteral("任务名称不许超出100个半角字符");
    case NameCheck::Verdict::StationFileName: return QStringLiteral("任务名称不能与软件自身的文件同名，请换一个名称");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

bool chkTaskName(const QString &name)
{
    const QString refusal = taskNameRefusal(name);
    if (refusal.isEmpty())
        return true;
    dialogs().showMessage(refusal, QString());
    return false;
}
