// The backup window as the operator drives it, with scripted boxes.
#include "fakes/programendwatch.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "frame/frmfilebak.h"
#include "platform/filebytes.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each folder choice shows this advice, so it comes before whatever the next click on cmdBak
// reports; backsUpAndRestores drops it with mid(1).
const QString Advice = QStringLiteral("请保证所选的路径文件夹是空文件的，否则新建文件夹再备份任务");

// Clicks button and waits for the operation it starts to end.
bool runOperation(frmFileBak &window, QPushButton *button)
{
    // The spy is connected before the click so that it is already listening when the operation
    // ends.
    QSignalSpy finished(&window, &frmFileBak::operationFinished);
    button->click();
    // wait counts only signals that arrive while it runs, so operationFinished has to come from
    // the event loop after click has returned. A signal sent inside the click would be missed, and
    // this would give false after 5 seconds.
    return finished.wait(5000);
}
} // namespace

// The tests touch state that outlives a window: the remembered folders, kept per program folder,
// and the write hold in FileBytes.
class FrmFileBakTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checksTheFoldersBeforeCopying();
    void backsUpAndRestores();
    void aFailedRestoreKeepsTheStationRunning();
};

void FrmFileBakTest::checksTheFoldersBeforeCopying()
{
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    ProgramEndWatch end;
    auto *window = new frmFileBak(end);
    window->mnuBakTasks_Click();
    QCOMPARE(window->windowTitle(), QStringLiteral("任务备份与还原"));
    QVERIFY(!widgetNamed<QPushButton>(*window, "cmdImport")->isEnabled());
    QVERIFY(widgetNamed<QLineEdit>(*window, "txtBakPath")->text().isEmpty());

    widgetNamed<QPushButton>(*window, "cmdBak")->click();
    // The program folder itself, then a folder inside it.
    boxes.answerFolder(folder.path());
    widgetNamed<QPushButton>(*window, "cmdSelectDir")->click();
    widgetNamed<QPushButton>(*window, "cmdBak")->click();
    QDir(folder.path()).mkdir(QStringLiteral("inner"));
    boxes.answerFolder(folder.file(QStringLiteral("inner")));
    widgetNamed<QPushButton>(*window, "cmdSelectDir")->click();
    widgetNamed<QPushButton>(*window, "cmdBak")->click();
    QCOMPARE(boxes.messages(), (QStringList{QStringLiteral("请设置来源文件夹！"), Advice,
                                            QStringLiteral("来源文件夹和目的文件夹不能相同！"), Advice,
                                            QStringLiteral("目的文件夹不能在软件目录之内，也不能包含软件目录！")}));
    QVERIFY(!window->busy());

    // The chosen folders are remembered for the next opening.
    QPointer<frmFileBak> closed(window);
    window->close();
    QTRY_VERIFY(!closed);
    frmFileBak again(end);
    QCOMPARE(again.backupFolder(), folder.file(QStringLiteral("inner/")));
    QCOMPARE(again.sourceFolder(), folder.path() + QLatin1Char('/'));
}

void FrmFileBakTest::backsUpAndRestores()
{
    QTemporaryDir backup;
    QByteArray song;
    {
        TempProgramFolder folder;
        ScriptedDialogs boxes;
        song = "[FileInfo1]\r\nName=早操\r\n";
        folder.writeBytes(QStringLiteral("【SONG】.ini"), song);
        ProgramEndWatch end;
        frmFileBak window(end);
        window.mnuBakTasks_Click();
        boxes.answerFolder(backup.path());
        widgetNamed<QPushButton>(window, "cmdSelectDir")->click();
        QVERIFY(runOperation(window, widgetNamed<QPushButton>(window, "cmdBak")));
        QCOMPARE(widgetNamed<QPushButton>(window, "cmdBak")->text(), QStringLiteral("备份文件"));
        QVERIFY(runOperation(window, widgetNamed<QPushButton>(window, "cmdBak")));
        QCOMPARE(boxes.messages().mid(1),
                 (QStringList{QStringLiteral("已完成操作！"),
                              QStringLiteral("已完成操作！\n目的文件夹中已有的2个文件未覆盖。")}));
    }

    TempProgramFolder fresh;
    ScriptedDialogs boxes;
    fresh.writeBytes(QStringLiteral("【SONG】.ini"), "[FileInfo1]\r\nName=别的\r\n");
    ProgramEndWatch end;
    auto *window = new frmFileBak(end);
    window->mnuImportTasks_Click();
    QVERIFY(!widgetNamed<QPushButton>(*window, "cmdBak")->isEnabled());
    boxes.answerFolder(backup.path());
    widgetNamed<QPushButton>(*window, "cmdSelectDir")->click();

    widgetNamed<QPushButton>(*window, "cmdImport")->click(); // answered No: nothing happens
    QVERIFY(!window->busy());
    QVERIFY(!end.ended);

    QPointer<frmFileBak> open(window);
    boxes.answerYesNo(DialogService::Yes);
    QVERIFY(runOperation(*window, widgetNamed<QPushButton>(*window, "cmdImport")));
    QVERIFY(end.ended);
    QCOMPARE(fresh.readBytes(QStringLiteral("【SONG】.ini")), song);
    QCOMPARE(boxes.messages().constLast(), QStringLiteral("已完成操作，退出软件！"));
    // Nothing of the station writes over the restored files until it ends.
    QVERIFY(!FileBytes::write(fresh.file(QStringLiteral("【SONG】.ini")), "late"));
    QCOMPARE(fresh.readBytes(QStringLiteral("【SONG】.ini")), song);
    QTRY_VERIFY(!open);
    FileBytes::holdWrites(false);
}

void FrmFileBakTest::aFailedRestoreKeepsTheStationRunning()
{
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    QTemporaryDir backup;
    folder.writeBytes(QStringLiteral("a.ini"), "old");
    // A folder stands where the backup has a file.
    QDir(folder.path()).mkpath(QStringLiteral("c.ini"));
    QFile(backup.filePath(QStringLiteral("a.ini"))).open(QIODevice::WriteOnly);
    QFile(backup.filePath(QStringLiteral("c.ini"))).open(QIODevice::WriteOnly);
    ProgramEndWatch end;
    frmFileBak window(end);
    boxes.answerFolder(backup.path());
    widgetNamed<QPushButton>(window, "cmdSelectDir")->click();
    boxes.answerYesNo(DialogService::Yes);
    QVERIFY(runOperation(window, widgetNamed<QPushButton>(window, "cmdImport")));
    QVERIFY(!end.ended);
    QVERIFY(boxes.messages().constLast().startsWith(QStringLiteral("还原未完成")));
    QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), QByteArray("old"));
    QVERIFY(FileBytes::write(folder.file(QStringLiteral("a.ini")), "written again"));
}

QTEST_MAIN(FrmFileBakTest)
#include "frmfilebak_test.moc"
