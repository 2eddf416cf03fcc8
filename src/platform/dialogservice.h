#pragma once

#include "platform/modalbusy.h"

#include <QString>
#include <QStringList>

// What the font dialog shows and gives back: the face, its size and styles,
// and the text colour as 0x00RRGGBB.
struct FontChoice {
    QString family;
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint32 rgb = 0;

    bool operator==(const FontChoice &) const = default;
};

// Modal boxes and file dialogs. The station asks through this seam so tests
// can script the answers. The service also holds the busy state its askers
// set around the boxes (ModalBusyScope), which the console reads.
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
    // Open dialog for one existing file; its full path, empty on cancel. A
    // service without one cancels.
    virtual QString openFile(const QString &title, const QString &filter, const QString &selectedFilter)
    {
        Q_UNUSED(title)
        Q_UNUSED(filter)
        Q_UNUSED(selectedFilter)
        return {};
    }
    // Save dialog that asks before replacing a file; the path as typed (no
    // extension added), empty on cancel. A service without one cancels.
    virtual QString saveFile(const QString &title, const QString &filter, const QString &selectedFilter)
    {
        Q_UNUSED(title)
        Q_UNUSED(filter)
        Q_UNUSED(selectedFilter)
        return {};
    }
    // The font dialog with its effects and text colour, opened on choice;
    // true with the choice made, false (choice untouched) on cancel. A
    // service without such a dialog cancels.
    virtual bool chooseFont(FontChoice &choice)
    {
        Q_UNUSED(choice);
        return false;
    }
    // The colour dialog opened on rgb (0x00RRGGBB); false on cancel.
    virtual bool chooseColour(quint32 &rgb)
    {
        Q_UNUSED(rgb);
        return false;
    }
    // Folder dialog (links not resolved); the chosen folder's path, empty on
    // cancel. A service without one cancels.
    virtual QString chooseFolder(const QString &title)
    {
        Q_UNUSED(title)
        return {};
    }

    ModalBusy &modalBusy() { return m_modalBusy; }

private:
    ModalBusy m_modalBusy;
};

// The dialog service the station uses; install a real or a scripted one.
DialogService &dialogs();
void installDialogs(DialogService *service);
