#include "frame/mainform1.h"
#include "platform/cjkfonts.h"
#include "platform/memorypolicy.h"
#include "platform/programfolder.h"
#include "platform/qtdialogservice.h"
#include "platform/qttranslations.h"
#include "platform/singleinstance.h"
#include "platform/soundlibrarymessages.h"
#include "platform/unattendeddialogservice.h"
#include "platform/videooutput.h"
#include "station/station.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    MemoryPolicy::configureAllocator();
    SoundLibraryMessages::install();
    // Wayland lets no window stay on top or choose its place.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (argc == 2 && qstrcmp(argv[1], GlRendererOption) == 0)
        return printGlRenderer(argc, argv);

    preferChineseSystemLocale();
    // A video surface needs an X window of its own; its neighbours do not, and
    // every native neighbour costs the server a window to move and flush.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tollanix"));
    QApplication::setApplicationVersion(QStringLiteral(TOLLANIX_VERSION));
    installQtTranslations();
    installCjkFontSubstitutes();
    // The station lives in the tray: hiding or closing windows never ends it.
    QApplication::setQuitOnLastWindowClosed(false);

    // Automated runs of the whole program answer no box and report the load.
    const bool testHooks = qEnvironmentVariable("TOLLANIX_TEST_HOOKS") == QLatin1String("1");
    QtDialogService realBoxes;
    UnattendedDialogService unattendedBoxes;
    installDialogs(testHooks ? static_cast<DialogService *>(&unattendedBoxes) : &realBoxes);

    // Before anything else has an effect: one station per program folder.
    SingleInstance instance(programFolder());
    if (!instance.claim()) {
        instance.askRunningToShow();
        dialogs().showMessage(QStringLiteral("程序已经运行！"), QStringLiteral("澜岱多媒体定时播放系统"));
        installDialogs(nullptr);
        return 0;
    }

    int result = 0;
    {
        Station station(instance);
        if (testHooks)
            QObject::connect(&station, &Station::loaded, &station, [&station] {
                std::printf("loaded tray=%d\n", station.mainForm().trayIconShown() ? 1 : 0);
                std::fflush(stdout);
            });
        station.start();
        result = app.exec();
    }
    installDialogs(nullptr);
    return result;
}
