#pragma once

#include "platform/dialogservice.h"

// For automated runs of the whole program (TOLLANIX_TEST_HOOKS=1): every box
// is written to standard error as "box: <title>: <text>", every question is
// answered No and every file dialog is cancelled.
class UnattendedDialogService final : public DialogService {
public:
    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString chooseFolder(const QString &title) override;
    QString openFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString saveFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
};
