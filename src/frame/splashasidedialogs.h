#pragma once

#include "platform/dialogservice.h"

#include <functional>

class FrmTips;

// The station's boxes and file dialogs, each opened with the splash standing
// aside (FrmTips::stepAside) and brought back after it closed, so no question
// of the load waits under the always-on-top splash for a blind answer.
class SplashAsideDialogs final : public DialogService {
public:
    // splash: the splash when there is one yet, else nullptr.
    SplashAsideDialogs(DialogService &boxes, std::function<FrmTips *()> splash);

    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    bool chooseFont(FontChoice &choice) override;
    bool chooseColour(quint32 &rgb) override;
    QString chooseFolder(const QString &title) override;
    QString openFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString saveFile(const QString &title, const QString &filter, const QString &selectedFilter) override;

private:
    template <typename Open>
    auto withSplashAside(Open open);

    DialogService &m_boxes;
    std::function<FrmTips *()> m_splash;
};
