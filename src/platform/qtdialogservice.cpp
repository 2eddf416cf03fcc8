#include "platform/qtdialogservice.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {
// Without a title of its own, the platform would show the executable's name.
QString boxTitle(const QString &title)
{
    return title.isEmpty() ? DialogService::productTitle() : title;
}
} // namespace

int QtDialogService::askYesNo(const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), prompt, QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

void QtDialogService::showMessage(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, boxTitle(title), text, QMessageBox::Ok, m_parent);
    box.exec();
}

QStringList QtDialogService::openFiles(const QString &title, const QString &filter, const QString &selectedFilter)
{
    QString chosenFilter = selectedFilter;
    return QFileDialog::getOpenFileNames(m_parent, title, QString(), filter, &chosenFilter);
}

QString QtDialogService::chooseFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(m_parent, title, QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
