#pragma once

#include "platform/dialogservice.h"

#include <memory>

class FontColourDialog;

class QWidget;

// The real boxes: QMessageBox, QFileDialog, QColorDialog and the font dialog, parented to the given window.
// A box given an empty title carries the product title.
class QtDialogService final : public DialogService {
public:
    explicit QtDialogService(QWidget *parent = nullptr);
    ~QtDialogService() override;

    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString openFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString saveFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
    // One font and colour dialog, kept between uses.
    bool chooseFont(FontChoice &choice) override;
    bool chooseColour(quint32 &rgb) override;
    QString chooseFolder(const QString &title) override;

private:
    QWidget *m_parent;
    std::unique_ptr<FontColourDialog> m_fontDialog;
};
