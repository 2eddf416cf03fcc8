#include "platform/qtdialogservice.h"

#include <QFileDialog>
#include <QMessageBox>

int QtDialogService::askYesNo(const QString &prompt, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Yes | QMessageBox::No, m_parent);
    return box.exec() == QMessageBox::Yes ? Yes : No;
}

void QtDialogService::showMessage(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_parent);
    box.exec();
}

QStringList QtDialogService::openFiles(const QString &title, const QString &filter, const QString &selectedFilter)
{
    QString chosenFilter = selectedFilter;
    return QFileDialog::getOpenFileNames(m_parent, title, QString(), filter, &chosenFilter);
}
