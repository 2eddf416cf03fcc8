/*
 * Drives the music picker window through its real buttons and list, with a fake pair of text boxes
 * receiving the chosen path. openFor stores a tag naming the box that asked, and confirming saves
 * the list and sends the selected path to that box. List edits stay in the widget until confirmed,
 * so the tests compare the list, the boxes and the stored presets.
 */
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "speech/bgmusicpresets.h"
#include "speech/bgmusictarget.h"
#include "speech/frmbgmusic.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// Boxes of windows that may or may not be open.
class Boxes final : public BgMusicTarget {
public:
    void setSpeechWindowMusic(const QString &path) override
    {
        if (speechOpen)
            speech.setText(path);
    }
    void setSpeechTaskEditorMusic(const QString &path) override
    {
        if (editorOpen)
            editor.setText(path);
    }
    QLineEdit speech, editor;
    // Clearing a flag stands for a closed window: the setter then drops the path and leaves the
    // box text as it was.
    bool speechOpen = true, editorOpen = true;
};

QListWidget *presets(const frmBGmusic &picker)
{
    return widgetNamed<QListWidget>(picker, "listBGmusic");
}

QPushButton *editButton(const frmBGmusic &picker, int index)
{
    // The temporary byte array lives until the whole expression ends, so the pointer is valid
    // during the lookup.
    return widgetNamed<QPushButton>(picker, QStringLiteral("cmdBGedit_%1").arg(index).toLatin1().constData());
}

QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}
} // namespace

class FrmBGmusicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void orderCommands_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("after");
        // -2 means the row is not compared; -1 is a real expected value, meaning no current row.
        QTest::addColumn<int>("selectedAfter");
        const QStringList five{"1", "2", "3", "4", "5"};
        QTest::newRow("上移 first") << 3 << 0 << five << 0;
        QTest::newRow("上移") << 3 << 2 << QStringList{"1", "3", "2", "4", "5"} << 1;
        QTest::newRow("下移 last") << 4 << 4 << five << 4;
        QTest::newRow("下移") << 4 << 0 << QStringList{"2", "1", "3", "4", "5"} << 1;
        QTest::newRow("置顶 fourth") << 5 << 3 << QStringList{"4", "1", "2", "3", "5"} << 0;
        QTest::newRow("删除") << 1 << 1 << QStringList{"1", "3", "4", "5"} << -2;
        QTest::newRow("删除 without selection") << 1 << -1 << five << -1;
        QTest::newRow("清空") << 2 << 1 << QStringList() << -2;
    }
    void orderCommands()
    {
        QFETCH(int, button);
        QFETCH(int, row);
        QFETCH(QStringList, after);
        QFETCH(int, selectedAfter);
        TempProgramFolder folder;
        // The picker takes a reference to the boxes, so they are declared first and destroyed
        // after it.
        Boxes boxes;
        frmBGmusic picker{boxes};
        // The entries go straight into the widget, so no list file exists unless a command writes
        // one.
        presets(picker)->addItems({"1", "2", "3", "4", "5"});
        presets(picker)->setCurrentRow(row);
        editButton(picker, button)->click();
        QCOMPARE(items(presets(picker)), after);
        if (selectedAfter != -2)
            QCOMPARE(presets(picker)->currentRow(), selectedAfter);
        QVERIFY(!folder.exists(QStringLiteral("【BGMUSIC】.ini"))); // changes stay in the window
    }

    void confirmSavesAndHandsThePathToTheTaggedBox()
    {
        TempProgramFolder folder;
        BgMusicPresets::save({"/m/a.mp3", "/m/b.mp3"});
        Boxes boxes;
        frmBGmusic picker{boxes};
        picker.Form_Load();
        picker.openFor(QLatin1String(frmBGmusic::SpeechWindowTag));
        presets(picker)->setCurrentRow(1);
        // Moving row 1 up gives b, a and the selection follows b to row 0, so confirming hands
        // over b.
        editButton(picker, 3)->click(); // b first
        editButton(picker, 7)->click();
        QCOMPARE(boxes.speech.text(), QStringLiteral("/m/b.mp3"));
        QVERIFY(picker.Tag.isEmpty());
        QVERIFY(!picker.isVisible());
        QCOMPARE(BgMusicPresets::load(), (QStringList{"/m/b.mp3", "/m/a.mp3"}));

        // The last opener's box receives it; no selection hands an empty path.
        picker.openFor(QLatin1String(frmBGmusic::SpeechWindowTag));
        // The second call replaces the tag of the first, so the editor box gets the path and the
        // speech box keeps b.
        picker.openFor(QLatin1String(frmBGmusic::SpeechTaskEditorTag));
        // The stored order is now b, a, so row 1 is a. Emitting the signal by hand does not change
        // the current row.
        presets(picker)->setCurrentRow(1); // as the double click makes it
        Q_EMIT presets(picker)->itemDoubleClicked(presets(picker)->item(1));
        QCOMPARE(boxes.editor.text(), QStringLiteral("/m/a.mp3"));
        QCOMPARE(boxes.speech.text(), QStringLiteral("/m/b.mp3"));
        presets(picker)->clearSelection();
        picker.openFor(QLatin1String(frmBGmusic::SpeechWindowTag));
        editButton(picker, 7)->click();
        // The empty path replaces the b that was in the box; confirming without a selection is not
        // a cancel.
        QCOMPARE(boxes.speech.text(), QString());

        // A closed window, or an unknown tag, receives nothing.
        boxes.editor.setText(QStringLiteral("kept"));
        boxes.editorOpen = false;
        picker.file_to_obj(QLatin1String(frmBGmusic::SpeechTaskEditorTag), QStringLiteral("/x"));
        picker.file_to_obj(QStringLiteral("ttsappmain.txtbg_path.text"), QStringLiteral("/x"));
        QCOMPARE(boxes.editor.text(), QStringLiteral("kept"));
        QCOMPARE(boxes.speech.text(), QString());
    }

    void closeBoxDropsUnsavedChanges()
    {
        TempProgramFolder folder;
        BgMusicPresets::save({"/m/a.mp3"});
        Boxes boxes;
        frmBGmusic picker{boxes};
        picker.Form_Load();
        picker.openFor(QString());
        // Button 2 empties the list in the window; close leaves the file alone, and the next
        // openFor shows the stored entry again.
        editButton(picker, 2)->click();
        picker.close();
        QCOMPARE(BgMusicPresets::load(), QStringList{"/m/a.mp3"});
        picker.openFor(QString());
        QCOMPARE(items(presets(picker)), QStringList{"/m/a.mp3"});
    }

    void addAppendsTheChosenFiles()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        // The same path twice shows that duplicates are kept.
        dialogs.answerFiles({"/m/a.mp3", "/m/a.mp3"});
        Boxes boxes;
        frmBGmusic picker{boxes};
        presets(picker)->addItem(QStringLiteral("/m/z.mp3"));
        editButton(picker, 0)->click();
        QCOMPARE(items(presets(picker)), (QStringList{"/m/z.mp3", "/m/a.mp3", "/m/a.mp3"}));
        QVERIFY(dialogs.lastSelectedFilter.startsWith(QStringLiteral("AV_Type Files")));
        // The one scripted answer is used up, so this dialog counts as cancelled and the three
        // entries stay.
        editButton(picker, 0)->click(); // cancelled
        QCOMPARE(presets(picker)->count(), 3);
    }
};

QTEST_MAIN(FrmBGmusicTest)
#include "frmbgmusic_test.moc"
