#include "frame/mainform1.h"
#include "platform/qtdialogservice.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Wayland lets no window stay on top or choose its place.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tollanix"));
    QApplication::setApplicationVersion(QStringLiteral(TOLLANIX_VERSION));

    MainForm1 mainForm;
    QtDialogService boxes(&mainForm);
    installDialogs(&boxes);
    mainForm.show();
    const int result = app.exec();
    installDialogs(nullptr);
    return result;
}
