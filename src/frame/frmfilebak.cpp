/*
 * Runs backup and restore from one small window. Both handlers check the folders first and then
 * hand runOffThread() two functions: work, which runs on a worker thread with its own copies of
 * the paths and fills an Outcome, and finish, which gets that Outcome back on the window's thread.
 * m_source and m_backup hold the folders between clicks and are filled by OpenSet() or by a folder
 * choice. A restore also holds the station's file writes, and lifts the hold for good only when it
 * fails.
 */
#include "frame/frmfilebak.h"

#include "common/windowplacement.h"
#include "frame/exitquestion.h"
#include "frame/filebackup.h"
#include "platform/clock.h"
#include "platform/dialogservice.h"
#include "platform/filebytes.h"
#include "platform/programfolder.h"
#include "store/messagelog.h"
#include "store/textfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

namespace {
const QString SettingsFile = QStringLiteral("【FILEBAK】.ini");
const QString BackupTip = QStringLiteral("备份软件目录下的所有文件内容到指定的文件夹中");
const QString RestoreTip = QStringLiteral("还原指定文件夹中所有文件内容到软件目录下");

// Gives one spelling for comparing and storing: "D:/bak" and "D:/bak/" both become "D:/bak/". An
// empty folder would become "/", so cmdSelectDir_Click() tests for an empty choice first.
QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// A failure outranks the rest: with 2 failed and 3 existing files the text names only the 2 and
// the first of them. The other counts appear only when nothing failed.
QString backupResult(const FileBackup::CopyReport &report)
{
    if (!report.failed.isEmpty())
        return QStringLiteral("备份未完成：%1个文件未能复制，如：").arg(report.failed.size()) + report.failed.first();
    QString text = QStringLiteral("已完成操作！");
    if (!report.existed.isEmpty())
        text += QStringLiteral("\n目的文件夹中已有的%1个文件未覆盖。").arg(report.existed.size());
    if (!report.skipped.isEmpty())
        text += QStringLiteral("\n%1个文件的目的文件夹不在备份文件夹之内或无法创建，未备份（见消息记录）。")
                    .arg(report.skipped.size());
    return text;
}

// The station's own log is held with every other write until the program
// ends; the lines go into the log that was restored, behind its own.
void logIntoRestoredLog(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // The hold is lifted for these lines alone and put back before returning, so nothing the
    // station writes on its way out replaces the restored files.
    FileBytes::holdWrites(false);
    MessageLog restored;
    for (const QString &line : lines)
        restored.addMessage(QLatin1Char('[') + nowStampText() + QLatin1Char(']') + line);
    restored.load();
    FileBytes::holdWrites(true);
}
} // namespace

frmFileBak::frmFileBak(ExitActions &exit, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_exit(exit)
{
    setObjectName(QStringLiteral("frmFileBak"));
    setWindowTitle(QStringLiteral("任务备份与还原"));
    // An accepted close deletes the window, so it must be created with new. Qt deletes it later
    // from the event loop, so the handler that called close() can still finish.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(440, 96);
    auto *label = new QLabel(QStringLiteral("浏览路径："), this);
    label->setGeometry(10, 14, 70, 24);
    txtBakPath = new QLineEdit(this);
    txtBakPath->setObjectName(QStringLiteral("txtBakPath"));
    txtBakPath->setReadOnly(true);
    txtBakPath->setGeometry(80, 14, 350, 24);
    cmdSelectDir = makeButton(this, "cmdSelectDir", QStringLiteral("选择文件夹"), {10, 52, 100, 30});
    cmdBak = makeButton(this, "cmdBak", QStringLiteral("备份文件"), {118, 52, 100, 30});
    cmdBak->setToolTip(BackupTip);
    cmdImport = makeButton(this, "cmdImport", QStringLiteral("还原文件"), {226, 52, 100, 30});
    cmdImport->setToolTip(RestoreTip);
    cmdClose = makeButton(this, "cmdClose", QStringLiteral("关  闭"), {334, 52, 96, 30});
    connect(cmdSelectDir, &QPushButton::clicked, this, &frmFileBak::cmdSelectDir_Click);
    connect(cmdBak, &QPushButton::clicked, this, &frmFileBak::cmdBak_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmFileBak::cmdImport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    centreOnScreen(this);
    OpenSet();
}

// The thread object deletes itself when finished, which clears the QPointer, so null means there
// is nothing to wait for. The worker posts its calls to this window and must end before it does;
// Qt drops the calls still queued for it.
frmFileBak::~frmFileBak()
{
    // The program may end during a copy; the copy ends first.
    if (m_thread)
        m_thread->wait();
}

void frmFileBak::mnuBakTasks_Click()
{
    show();
    raise();
    activateWindow();
    // Not for good: a backup whose search finds files only in the backup folder enables this
    // button again.
    cmdImport->setEnabled(false);
}

void frmFileBak::mnuImportTasks_Click()
{
    show();
    raise();
    activateWindow();
    cmdBak->setEnabled(false);
}

void frmFileBak::closeEvent(QCloseEvent *event)
{
    if (m_busy)
        event->ignore(); // the copy finishes first
    else
        event->accept();
}

// A missing line reads as empty, and a folder that no longer exists leaves its member empty.
// cmdSelectDir_Click() sets both again.
void frmFileBak::OpenSet()
{
    const auto text = TextFile::read(programFile(SettingsFile));
    if (!text)
        return;
    const QStringList lines = text->split(QStringLiteral("\r\n"));
    // The source is always the program folder, wherever line 1 pointed.
    if (!lines.value(0).isEmpty() && QFileInfo(lines.value(0)).isDir())
        m_source = withSlash(programFolder());
    if (!lines.value(1).isEmpty() && QFileInfo(lines.value(1)).isDir())
        m_backup = lines.value(1);
    txtBakPath->setText(m_backup);
}

void frmFileBak::SaveSet()
{
    TextFile::writeLines(programFile(SettingsFile), {m_source, m_backup});
}

void frmFileBak::cmdSelectDir_Click()
{
    if (cmdBak->isEnabled())
        dialogs().showMessage(QStringLiteral("请保证所选的路径文件夹是空文件的，否则新建文件夹再备份任务"), QString());
    // Set before the choice, so it holds even when no folder is chosen.
    m_source = withSlash(programFolder());
    const QString chosen = dialogs().chooseFolder(QString());
    if (chosen.isEmpty() || withSlash(chosen) == m_backup)
        return;
    m_backup = withSlash(chosen);
    txtBakPath->setText(m_backup);
    SaveSet();
}

void frmFileBak::cmdBak_Click()
{
    const QString refused = FileBackup::checkFolders(m_source, m_backup);
    if (!refused.isEmpty()) {
        dialogs().showMessage(refused, QString());
        return;
    }
    // Local copies, so the worker never reads the window's members.
    const QString source = m_source;
    const QString backup = m_backup;
    runOffThread(
        cmdBak,
        [source, backup](const Progress &progress) {
            const FileBackup::Found sourceFiles = FileBackup::alf(source);
            const FileBackup::Found backupFiles = FileBackup::alf(backup);
            Outcome outcome;
            // Both flags describe the folders before the copy. With a.ini and b.txt in the source
            // and b.txt and c.ini in the backup, a.ini sets the first flag and c.ini the second.
            outcome.onlyInSource = !FileBackup::Compare(sourceFiles, backupFiles).isEmpty();
            outcome.onlyInBackup = !FileBackup::Compare(backupFiles, sourceFiles).isEmpty();
            const FileBackup::CopyReport report = FileBackup::CopyFiles(sourceFiles.files, source, backup, progress);
            outcome.text = backupResult(report);
            for (const QString &file : report.skipped)
                outcome.logLines.append(QStringLiteral("备份数据时未备份：") + file);
            return outcome;
        },
        [](const Outcome &outcome) {
            for (const QString &line : outcome.logLines)
                logLine(line);
            dialogs().showMessage(outcome.text, QString());
        });
}

void frmFileBak::cmdImport_Click()
{
    const int answer = dialogs().askYesNo(
        QStringLiteral(
            "该操作会删除软件根目录下所有（*.ini）和（*.txt）原文件内容并会退出软件，需要您手动运行软件才能生效，"
            "您真的要执行吗？"),
        QStringLiteral("警告"));
    if (answer != DialogService::Yes)
        return;
    const QString refused = FileBackup::checkFolders(m_source, m_backup);
    if (!refused.isEmpty()) {
        dialogs().showMessage(refused, QString());
        return;
    }
    // From here on nothing of the station writes its files: they are being replaced.
    FileBytes::holdWrites(true);
    const QString backup = m_backup;
    const QString program = programFolder();
    runOffThread(
        cmdImport,
        [backup, program](const Progress &progress) {
            const FileBackup::RestoreReport report = FileBackup::restore(backup, program, progress);
            Outcome outcome;
            // The finish step tells success from failure by this text alone, so a failed restore
            // must bring a non-empty error.
            outcome.text = report.restored ? QString() : report.error;
            for (const QString &file : report.skipped)
                outcome.logLines.append(QStringLiteral("还原数据时未还原：") + file);
            return outcome;
        },
        [this](const Outcome &outcome) {
            if (!outcome.text.isEmpty()) {
                // The old files are back and the station runs on, so it may write again. After a
                // success the hold stays until the program ends.
                FileBytes::holdWrites(false);
                dialogs().showMessage(QStringLiteral("还原未完成，软件目录下的原文件已放回：") + outcome.text,
                                      QString());
                return;
            }
            logIntoRestoredLog(outcome.logLines);
            QString done = QStringLiteral("已完成操作，退出软件！");
            if (!outcome.logLines.isEmpty())
                done += QStringLiteral("\n子文件夹中的%1个文件未还原（见消息记录）。").arg(outcome.logLines.size());
            dialogs().showMessage(done, QString());
            m_exit.endProgram();
            close();
        });
}

void frmFileBak::runOffThread(QPushButton *button, std::function<Outcome(const Progress &)> work,
                              std::function<void(const Outcome &)> finish)
{
    m_busy = true;
    const QString caption = button->text();
    const QList<QPushButton *> buttons{cmdSelectDir, cmdBak, cmdImport, cmdClose};
    // Runs parallel to buttons, so each button gets its own state back: one that the opener
    // disabled stays disabled unless the search flags enable it.
    QList<bool> enabled;
    for (QPushButton *b : buttons) {
        enabled.append(b->isEnabled());
        b->setEnabled(false);
    }
    // Captures by value, because it runs long after runOffThread() has returned.
    const auto done = [this, finish, button, caption, buttons, enabled](const Outcome &outcome) {
        button->setText(caption);
        for (int i = 0; i < buttons.size(); ++i)
            buttons.at(i)->setEnabled(enabled.at(i));
        // A search enables a button whose copy has something to do; it never disables one.
        if (outcome.onlyInSource)
            cmdBak->setEnabled(true);
        if (outcome.onlyInBackup)
            cmdImport->setEnabled(true);
        // Cleared before finish, since the restore's finish calls close(), which closeEvent()
        // ignores while busy.
        m_busy = false;
        finish(outcome);
        Q_EMIT operationFinished();
    };
    m_thread = QThread::create([this, work, button, done] {
        int shown = -1; // only a new percentage crosses to the window
        // shown is captured by reference, so work must not keep this function after it returns.
        const Outcome outcome = work([this, button, &shown](int count, int total) {
            // Whole percentages, rounded down: 1 of 3 gives 33. With no files at all the result is
            // 100, which also avoids a division by zero.
            const int percent = total > 0 ? count * 100 / total : 100;
            if (percent == shown)
                return;
            shown = percent;
            QMetaObject::invokeMethod(
                this, [this, button, percent] { showProgress(button, percent); }, Qt::QueuedConnection);
        });
        // Posted after the last progress call and to the same receiver, so Qt delivers it last; in
        // another order a late percentage would overwrite the restored caption.
        QMetaObject::invokeMethod(
            this, [done, outcome] { done(outcome); }, Qt::QueuedConnection);
    });
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
}

void frmFileBak::showProgress(QPushButton *button, int percent)
{
    // Only %1 is a placeholder; the second % is printed, as in "完成：33%...".
    button->setText(QStringLiteral("完成：%1%...").arg(percent));
}
