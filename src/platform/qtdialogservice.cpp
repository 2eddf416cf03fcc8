/*
 * Shows each request as a modal Qt dialog and turns its outcome into a plain return value.
 * Cancelling gives an empty string or list, or false from the font and colour choices. Message
 * boxes are built by hand instead of through Qt's static helpers, so that they can be widened for
 * their title before they run.
 */
#include "platform/qtdialogservice.h"

#include "platform/fontcolourdialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// Without a title of its own, the platform would show the executable's name.
QString boxTitle(const QString &title)
{
    return title.isEmpty() ? DialogService::productTitle() : title;
}
// A box sizes itself to its text alone, and the window manager cuts a longer
// title ("澜岱多… 系统"). Room is kept for the title in a bold face and the
// title bar's buttons.
void makeRoomForTitle(QMessageBox &box)
{
    // If the box is not laid out as a grid, it simply keeps its own width.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    constexpr int titleBarButtons = 140;
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarButtons;
    // A spacer of no height in a new last row, across all columns, widens the box without moving
    // its contents.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
} // namespace

QtDialogService::QtDialogService(QWidget *parent)
    : m_parent(parent)
{
}

// Defined here, where FontColourDialog is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
QtDialogService::~QtDialogService() = default;

int QtDialogService::askYesNo(const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), prompt, QMessageBox::Yes | QMessageBox::No, m_parent);
    // Must follow the setting of the title, whose width it measures, and come before exec().
    makeRoomForTitle(box);
    // Anything but the Yes button counts as No, closing the box included.
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

void QtDialogService::showMessage(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), text, QMessageBox::Ok, m_parent);
    makeRoomForTitle(box);
    box.exec();
}

QStringList QtDialogService::openFiles(const QString &title, const QString &filter, const QString &selectedFilter)
{
    // Qt writes the filter the user ends on back through the pointer, so it gets a local copy; the
    // caller does not learn of the change.
    QString chosenFilter = selectedFilter;
    return QFileDialog::getOpenFileNames(m_parent, title, QString(), filter, &chosenFilter);
}

QString QtDialogService::openFile(const QString &title, const QString &filter, const QString &selectedFilter)
{
    QString chosenFilter = selectedFilter;
    return QFileDialog::getOpenFileName(m_parent, title, QString(), filter, &chosenFilter);
}

QString QtDialogService::saveFile(const QString &title, const QString &filter, const QString &selectedFilter)
{
    QString chosenFilter = selectedFilter;
    QFileDialog dialog(m_parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectNameFilter(chosenFilter);
    dialog.setDefaultSuffix(QString()); // the name as typed
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

bool QtDialogService::chooseFont(FontChoice &choice)
{
    if (!m_fontDialog)
        m_fontDialog = std::make_unique<FontColourDialog>(m_parent);
    return m_fontDialog->choose(choice);
}

bool QtDialogService::chooseColour(quint32 &rgb)
{
    const QColor colour = QColorDialog::getColor(QColor::fromRgb(rgb), m_parent);
    // An invalid colour means the dialog was cancelled; the caller's value is left alone.
    if (!colour.isValid())
        return false;
    // Drops the opaque alpha byte that Qt adds: 0xFF102030 becomes 0x102030.
    rgb = colour.rgb() & 0xFFFFFF;
    return true;
}

QString QtDialogService::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(m_parent, title, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
