/*
 * Drives the script tab's logic without a window: small fakes play the station and the view, and
 * the tab is called as its buttons would call it. The tab loads scripts from the temporary program
 * folder into a grid model, hands that model to the view and reads row and keyword back through
 * it. Rows are compared as joined strings of running number, topic and section number.
 */
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "speech/scriptlisttab.h"
#include "speech/scriptgridmodel.h"
#include "speech/scriptlisttarget.h"
#include "speech/scriptlistview.h"

#include <QTest>

namespace {
// The station as the tab sees it: the colouring option and the editors it opened.
struct Station final : ScriptListTarget {
    bool listColorOn() const override { return colour; }
    // Joined as mode|section|topic, so one string list shows both the arguments and the order of
    // the calls.
    void openScriptEditor(const QString &mode, int section, const QString &topic) override
    {
        opened.append(QStringLiteral("%1|%2|%3").arg(mode).arg(section).arg(topic));
    }
    bool colour = false;
    QStringList opened;
};

// The speech window's script tab as the list sees it: the model it shows,
// the row the operator chose, the keyword and the speech text.
struct View final : ScriptListView {
    void showScriptModel(ScriptGridModel &shown) override { model = &shown; }
    int currentScriptRow() const override { return row; }
    void enableScriptDelete(bool on) override { deleteOn = on; }
    QString scriptKeyword() const override { return keyword; }
    void setSpeechText(const QString &text) override { speechText = text; }

    // Points to a model the view does not own; null until showScriptModel is called, so cells can
    // be read only after that.
    ScriptGridModel *model = nullptr;
    // -1 means no row is chosen.
    int row = -1;
    bool deleteOn = true;
    QString keyword;
    QString speechText;
};

// The tab's view with the tab over it; click(index) is cmdPresentation(index).
struct Tab {
    // The tab takes references to both fakes, so they are declared, and therefore constructed,
    // before it.
    Station station;
    View view;
    ScriptListTab tab{view, station};

    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return view.model->index(row, column).data(role);
    }
    void select(int row)
    {
        // selectRow has no argument and the tab gets the row from the view, so it is set first.
        view.row = row;
        tab.selectRow();
    }
    void click(int index) { tab.cmdPresentation_Click(index); }
    QColor back(int row, int column) const { return cell(row, column, Qt::BackgroundRole).value<QColor>(); }

    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < view.model->rowCount(); ++r) {
            QStringList cells;
            // Columns 0 to 2; column 3 holds the whole text and is checked separately.
            for (int c = 0; c < 3; ++c)
                cells.append(cell(r, c).toString());
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }
};

void writeLibrary(const TempProgramFolder &folder, const QStringList &topics)
{
    QByteArray ini;
    for (int i = 0; i < topics.size(); ++i) {
        // Sections count from 1 while the list index counts from 0.
        const QByteArray n = QByteArray::number(i + 1);
        ini += "[Presentation" + n + "]\r\nPresentationName=" + TextCodec::encode(topics.at(i)) +
               "\r\nPresentationIndex=" + n + "\r\n";
        folder.writeBytes(topics.at(i) + QStringLiteral(".txt"), TextCodec::encode(topics.at(i)) + "\r\n");
    }
    folder.writeBytes(QStringLiteral("【PRESENTATION】.ini"), ini);
}
} // namespace

class ScriptListTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reloadShowsTheLibraryOrTheEmptyRow()
    {
        TempProgramFolder folder;
        Tab t;
        t.tab.get_Pstn();
        // An empty library still shows one row, with empty cells.
        QCOMPARE(t.rows(), QStringList{"||"});
        writeLibrary(folder, {"morning", "noon"});
        t.tab.get_Pstn();
        QCOMPARE(t.rows(), (QStringList{"1|morning|1", "2|noon|2"}));
        QCOMPARE(t.cell(1, 3).toString(), QStringLiteral("noon\r\n"));
        QCOMPARE(t.view.model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("          文稿主题"));
        QFile::remove(folder.file(QStringLiteral("【PRESENTATION】.ini")));
        // Show-all reads the files again, so the deleted list file leaves the empty row and not
        // the old scripts.
        t.click(4); // 全部
        QCOMPARE(t.rows(), QStringList{"||"});
    }

    void searchKeepsTheRowsWhenNothingIsFound()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        writeLibrary(folder, {"ABC", "noon", "xab"});
        Tab t;
        t.tab.get_Pstn();
        t.tab.cmdKeyword_Click();
        t.view.keyword = QStringLiteral("ab");
        t.tab.cmdKeyword_Click();
        // The first cell counts the rows shown, the third is the section: xab is row 2 of the
        // result but section 3 of the library.
        QCOMPARE(t.rows(), (QStringList{"1|ABC|1", "2|xab|3"}));
        t.view.keyword = QStringLiteral("zz");
        t.tab.cmdKeyword_Click();
        // The failed search leaves the hits for ab in place and reports through a message.
        QCOMPARE(t.rows(), (QStringList{"1|ABC|1", "2|xab|3"}));
        QCOMPARE(dialogs.asked.size(), 2);
        QCOMPARE(dialogs.asked.at(0).text, QStringLiteral("关键字不允许为空"));
        QCOMPARE(dialogs.asked.at(1).text, QStringLiteral("没有查找到任务"));
    }

    void deleteOfASearchHitShowsTheFullListRenumbered()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        writeLibrary(folder, {"morning", "noon"});
        Tab t;
        t.view.keyword = QStringLiteral("morn");
        t.tab.cmdKeyword_Click();
        t.select(0);
        t.click(1); // answered No
        QCOMPARE(t.rows(), QStringList{"1|morning|1"});
        dialogs.answerYesNo(ScriptedDialogs::Yes);
        t.click(1);
        // The keyword still says morn, yet the delete reloads everything, and noon moves from
        // section 2 to 1.
        QCOMPARE(t.rows(), QStringList{"1|noon|1"});
        QVERIFY(!folder.exists(QStringLiteral("morning.txt")));
        QVERIFY(t.view.deleteOn);

        // The last script stays, with its message.
        t.select(0);
        // A Yes is ready, so it is the last-script guard that keeps the file and not a declined
        // question.
        dialogs.answerYesNo(ScriptedDialogs::Yes);
        t.click(1);
        QCOMPARE(dialogs.asked.last().text, QStringLiteral("至少保留一条任务"));
        QVERIFY(folder.exists(QStringLiteral("noon.txt")));
        QVERIFY(t.view.deleteOn);
    }

    void listenCopiesTheSelectedText()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {"morning", "noon"});
        Tab t;
        t.view.speechText = QStringLiteral("old");
        t.tab.get_Pstn();
        // Without a selection the old speech text is replaced by an empty one.
        t.click(5);
        QCOMPARE(t.view.speechText, QString()); // nothing selected yet
        t.select(1);
        t.click(5);
        QCOMPARE(t.view.speechText, QStringLiteral("noon\r\n"));
        QCOMPARE(t.tab.selectedSection(), 2);
    }

    void theEditorOpensInItsModeOnTheSelectedRow()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {"morning", "noon"});
        Tab t;
        t.tab.get_Pstn();
        // The add mode passes section 0 and an empty topic; the other two pass those of the
        // selected row.
        t.click(0);
        t.select(1);
        t.click(2);
        t.click(3);
        QCOMPARE(t.station.opened, (QStringList{QStringLiteral("增加文稿|0|"), QStringLiteral("编辑文稿|2|noon"),
                                                QStringLiteral("查看文稿|2|noon")}));
    }

    void coloursTopicAndTextColumns()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {"morning"});
        Tab t;
        t.station.colour = true;
        t.tab.get_Pstn();
        QCOMPARE(t.back(0, 1), QColor(0xff, 0xe0, 0xc0));
        QCOMPARE(t.back(0, 3), QColor(0xff, 0xc0, 0xc0));
        QCOMPARE(t.back(0, 0), QColor(Qt::white));
        t.station.colour = false;
        // The colours are applied to the loaded rows, without another get_Pstn.
        t.tab.HFPnColsColor();
        QCOMPARE(t.back(0, 1), QColor(Qt::white));
    }
};

QTEST_MAIN(ScriptListTabTest)
#include "scriptlisttab_test.moc"
