/*
 * Drives the script editor window by filling its fields and clicking its buttons, then checks the
 * script library, the files and what reached the target. open sets the mode by its Chinese title
 * together with a section number and topic; a new script uses 0 and an empty topic. Saving goes
 * through the topic checks into ScriptLibrary and then asks the target to refresh, while the
 * listen and export buttons hand the text to the target without touching the library.
 */
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "speech/frmpresentation.h"
#include "speech/scripteditortarget.h"
#include "speech/scriptlibrary.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Stands in for the receiver of the editor's calls and records them, so a test can tell a refused
// save from a completed one by refreshes.
class Recorder final : public ScriptEditorTarget {
public:
    void refreshScripts() override { ++refreshes; }
    void listen(const QString &text) override { listened.append(text); }
    void createTask(const QString &topic, const QString &text) override
    {
        tasks.append(topic + QLatin1Char('|') + text);
    }
    int refreshes = 0;
    QStringList listened, tasks;
};

QStringList topics()
{
    // Entries read topic@section, for example 通知@1, so a rename and a change of number both show.
    QStringList out;
    for (const Script &s : ScriptLibrary::load())
        out.append(s.topic + QLatin1Char('@') + QString::number(s.section));
    return out;
}
} // namespace

class FrmPresentationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveChecksTheTopic_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("empty text") << QStringLiteral("abc2") << QString() << QStringLiteral("不允许标题内容为空");
        QTest::newRow("blank topic") << QStringLiteral("   ") << QStringLiteral("x")
                                     << QStringLiteral("不允许标题内容为空");
        // Collides with the abc that the test adds beforehand.
        QTest::newRow("duplicate in other case")
            << QStringLiteral("ABC") << QStringLiteral("x") << QStringLiteral("该名称已存在，请重新输入");
        QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("x")
                               << QStringLiteral("任务名称不允许输入半角特殊字符包括  ");
        // Neither the leading blank nor the lower case letters get a station file name past the
        // check.
        QTest::newRow("station file") << QStringLiteral(" 【playlog】") << QStringLiteral("x")
                                      << QStringLiteral("任务名称不能与软件自身的文件同名");
    }
    void saveChecksTheTopic()
    {
        QFETCH(QString, topic);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        ScriptLibrary::add(QStringLiteral("abc"), QStringLiteral("t"));
        Recorder target;
        frmPresentation editor{target};
        editor.open(QStringLiteral("增加文稿"), 0, QString());
        widgetNamed<QLineEdit>(editor, "txtP_topics")->setText(topic);
        widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->setPlainText(text);
        widgetNamed<QPushButton>(editor, "cmdPnSave")->click();
        QCOMPARE(dialogs.asked.size(), 1);
        // The start is compared, so a row can leave out the rest of a longer message.
        QVERIFY(dialogs.asked.at(0).text.startsWith(refusal));
        // A refused save leaves the library as it was and the window open, so the input can be
        // corrected.
        QCOMPARE(topics(), QStringList{"abc@1"});
        QCOMPARE(target.refreshes, 0);
        QVERIFY(editor.isVisible());
    }

    void addThenEditWithRename()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        Recorder target;
        frmPresentation editor{target};
        editor.open(QStringLiteral("增加文稿"), 0, QString());
        QVERIFY(!widgetNamed<QPushButton>(editor, "cmdListen")->isEnabled());
        widgetNamed<QLineEdit>(editor, "txtP_topics")->setText(QStringLiteral("通知"));
        widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->setPlainText(QStringLiteral("明天停电"));
        widgetNamed<QPushButton>(editor, "cmdPnSave")->click();
        QCOMPARE(topics(), QStringList{"通知@1"});
        QCOMPARE(target.refreshes, 1);
        QVERIFY(!editor.isVisible());

        editor.open(QStringLiteral("编辑文稿"), 1, QStringLiteral("通知"));
        // Saving ended the text with a line break, which the editor shows as an empty last line.
        QCOMPARE(widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->toPlainText(), QStringLiteral("明天停电\n"));
        editor.open(QStringLiteral("查看文稿"), 0, QString()); // already open: unchanged
        QCOMPARE(editor.windowTitle(), QStringLiteral("编辑文稿"));
        widgetNamed<QLineEdit>(editor, "txtP_topics")->setText(QStringLiteral("通知2"));
        widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->setPlainText(QStringLiteral("后天"));
        widgetNamed<QPushButton>(editor, "cmdPnSave")->click();
        // The rename keeps section 1, and the old text file goes with the old topic.
        QCOMPARE(topics(), QStringList{"通知2@1"});
        QVERIFY(!folder.exists(QStringLiteral("通知.txt")));
        QCOMPARE(ScriptLibrary::readText(QStringLiteral("通知2")), QStringLiteral("后天\r\n"));
        QVERIFY(dialogs.asked.isEmpty());
    }

    void editOfAScriptDeletedMeanwhileWritesNothing()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        ScriptLibrary::add(QStringLiteral("a"), QStringLiteral("1"));
        ScriptLibrary::add(QStringLiteral("b"), QStringLiteral("2"));
        Recorder target;
        frmPresentation editor{target};
        editor.open(QStringLiteral("编辑文稿"), 1, QStringLiteral("a"));
        // Deleting a moves b from section 2 to 1, the number this editor was opened with. Saving
        // by that number would overwrite b, so the topic has to decide.
        QVERIFY(ScriptLibrary::remove(QStringLiteral("a")));
        widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->setPlainText(QStringLiteral("3"));
        widgetNamed<QPushButton>(editor, "cmdPnSave")->click();
        QCOMPARE(dialogs.asked.size(), 1);
        QCOMPARE(topics(), QStringList{"b@1"});
        QVERIFY(!folder.exists(QStringLiteral("a.txt")));
    }

    void viewHandsTheTextOn()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        ScriptLibrary::add(QStringLiteral("abc"), QStringLiteral("  %Date 放学  "));
        // Taken before the window opens, so that viewing and handing on can be shown to leave the
        // list file byte for byte the same.
        const QByteArray list = folder.readBytes(QStringLiteral("【PRESENTATION】.ini"));
        Recorder target;
        frmPresentation editor{target};
        editor.open(QStringLiteral("查看文稿"), 1, QStringLiteral("abc"));
        QVERIFY(!widgetNamed<QPushButton>(editor, "cmdPnSave")->isEnabled() &&
                !widgetNamed<QPushButton>(editor, "cmdImportText")->isEnabled() &&
                widgetNamed<QPushButton>(editor, "cmdListen")->isEnabled());
        widgetNamed<QPushButton>(editor, "cmdExportEdit")->click();
        // The task text arrives trimmed and with %Date unreplaced; the listen call below gets the
        // blanks and the final line break as well.
        QCOMPARE(target.tasks, QStringList{"abc|%Date 放学"});
        QVERIFY(!editor.isVisible());
        // Export closed the window, so it has to be opened again before Listen can be clicked.
        editor.open(QStringLiteral("查看文稿"), 1, QStringLiteral("abc"));
        widgetNamed<QPushButton>(editor, "cmdListen")->click();
        QCOMPARE(target.listened, QStringList{"  %Date 放学  \n"});
        QCOMPARE(folder.readBytes(QStringLiteral("【PRESENTATION】.ini")), list);
        // This open takes effect because Listen closed the window too; a visible editor ignores
        // open and would stay in the view mode.
        editor.open(QStringLiteral("增加文稿"), 0, QString());
        // Topic and text are both empty, so the export is refused with the same message as a save.
        widgetNamed<QPushButton>(editor, "cmdExportEdit")->click();
        QCOMPARE(dialogs.asked.last().text, QStringLiteral("不允许标题内容为空"));
    }

    void importReadsTheCodePageAndNamesTheTopic()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // These are GBK bytes, two per character, so reading them as UTF-8 would not give the
        // expected text.
        folder.writeBytes(QStringLiteral("放学.txt"), "\xb7\xc5\xd1\xa7\r\n"); // 放学
        dialogs.answerFiles({folder.file(QStringLiteral("放学.txt"))});
        Recorder target;
        frmPresentation editor{target};
        editor.open(QStringLiteral("增加文稿"), 0, QString());
        widgetNamed<QPushButton>(editor, "cmdImportText")->click();
        QCOMPARE(widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->toPlainText(), QStringLiteral("放学\n"));
        // The topic is the file name without folder and extension.
        QCOMPARE(widgetNamed<QLineEdit>(editor, "txtP_topics")->text(), QStringLiteral("放学"));
        widgetNamed<QPushButton>(editor, "cmdImportText")->click(); // cancelled: the script stays
        QCOMPARE(widgetNamed<QPlainTextEdit>(editor, "txtPnPttnContent")->toPlainText(), QStringLiteral("放学\n"));
        QCOMPARE(widgetNamed<QLineEdit>(editor, "txtP_topics")->text(), QStringLiteral("放学"));
    }
};

QTEST_MAIN(FrmPresentationTest)
#include "frmpresentation_test.moc"
