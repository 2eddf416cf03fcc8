#pragma once

#include "platform/dialogservice.h"

class FrmTips;

// Where the dialogs find the splash.
class SplashHolder {
public:
    virtual ~SplashHolder() = default;
    // The splash when there is one yet, else nullptr.
    virtual FrmTips *madeSplash() = 0;
};

// The station's boxes and file dialogs, each opened with the splash standing
// aside (FrmTips::stepAside) and brought back after it closed, so no question
// of the load waits under the always-on-top splash for a blind answer.
class SplashAsideDialogs final : public DialogService {
public:
    // boxes and splash must outlive the dialogs.
    SplashAsideDialogs(DialogService &boxes, SplashHolder &splash);

    int askYesNo(const QString &prompt, const QString &title) override;
    void showMessage(const QString &text, const QString &title) override;
    QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) override;
    bool chooseFont(FontChoice &choice) override;
    bool chooseColour(quint32 &rgb) override;
    QString chooseFolder(const QString &title) override;
    QString openFile(const QString &title, const QString &filter, const QString &selectedFilter) override;
    QString saveFile(const QString &title, const QString &filter, const QString &selectedFilter) override;

private:
    template<typename Open>
    auto withSplashAside(Open open);

    DialogService &m_boxes;
    SplashHolder &m_splash;
};
