#pragma once

#include "platform/dialogservice.h"

class QWidget;

// The real boxes: QMessageBox and QFileDialog, parented to the given window.
// A box given an empty title carries the product title.
class QtDialogService final : public DialogService {
public:
    explicit QtDialogService(QWidget *parent = nullptr) : m_parent(parent) {}

    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString chooseFolder(const QString &title) override;

private:
    QWidget *m_parent;
};
