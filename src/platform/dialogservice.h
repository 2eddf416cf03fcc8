#pragma once

#include <QString>
#include <QStringList>

// Modal boxes and file dialogs. The station asks through this seam so tests
// can script the answers.
class DialogService {
public:
    static constexpr int Yes = 6;
    static constexpr int No = 7;

    virtual ~DialogService() = default;

    // The title of a box whose caller gives it none (an empty title).
    static QString productTitle() { return QStringLiteral("澜岱多媒体定时播放系统"); }

    // Yes/No box without icon; gives Yes (6) or No (7).
    virtual int askYesNo(const QString &prompt, const QString &title) = 0;
    // Box with only an OK button.
    virtual void showMessage(const QString &text, const QString &title) = 0;
    // Open dialog allowing several files; filter in Qt's form
    // ("Desc (*.a *.b);;Desc2 (*.c)"). Gives the chosen full paths, empty on cancel.
    virtual QStringList openFiles(const QString &title, const QString &filter, const QString &selectedFilter) = 0;
    // Folder dialog (links not resolved); the chosen folder's path, empty on
    // cancel. A service without one cancels.
    virtual QString chooseFolder(const QString &title)
    {
        Q_UNUSED(title)
        return {};
    }
};

// The dialog service the station uses; install a real or a scripted one.
DialogService &dialogs();
void installDialogs(DialogService *service);
