/*
 * Answers every dialog at once without opening a window, so a run never waits for a person: report
 * writes the box to standard error and the caller gets No or an empty result.
 */
#include "platform/unattendeddialogservice.h"

#include <cstdio>

namespace {
// File dialogs pass an empty text, so their line ends after the title's colon.
void report(const QString &title, const QString &text)
{
    std::fprintf(stderr, "box: %s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
    // Puts the line out at once even if stderr has been given a buffer.
    std::fflush(stderr);
}
} // namespace

int UnattendedDialogService::askYesNo(const QString &prompt, const QString &title)
{
    report(title, prompt);
    return No;
}

void UnattendedDialogService::showMessage(const QString &text, const QString &title)
{
    report(title, text);
}

QStringList UnattendedDialogService::openFiles(const QString &title, const QString &, const QString &)
{
    report(title, QString());
    return {};
}

QString UnattendedDialogService::chooseFolder(const QString &title)
{
    report(title, QString());
    return {};
}

QString UnattendedDialogService::openFile(const QString &title, const QString &, const QString &)
{
    report(title, QString());
    return {};
}

QString UnattendedDialogService::saveFile(const QString &title, const QString &, const QString &)
{
    report(title, QString());
    return {};
}
