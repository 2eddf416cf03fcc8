#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "platform/textcodec.h"
#include "speech/scriptlisttab.h"
#include "speech/scriptlisttarget.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {
// The station as the tab sees it: the colouring option and the editors it opened.
struct Station final : ScriptListTarget {
    bool listColorOn() const override { return colour; }
    void openScriptEditor(const QString &mode, int section, const QString &topic) override
    {
        opened.append(QStringLiteral("%1|%2|%3").arg(mode).arg(section).arg(topic));
    }
    bool colour = false;
    QStringList opened;
};

// The tab's widgets with the tab over them.
struct Tab {
    Station station;
    QTableView grid;
    std::array<QPushButton, 6> buttons;
    QLineEdit keyword;
    QPushButton search;
    QPlainTextEdit mainText;
    ScriptListTab tab{{&grid,
                       {&buttons[0], &buttons[1], &buttons[2], &buttons[3], &buttons[4], &buttons[5]},
                       &keyword,
                       &search,
                       &mainText},
                      station};

    QVariant cell(int row, int column, int role = Qt::DisplayRole) const
    {
        return grid.model()->index(row, column).data(role);
    }
    void select(int row) { grid.setCurrentIndex(grid.model()->index(row, 1)); }
    QColor back(int row, int column) const { return cell(row, column, Qt::BackgroundRole).value<QColor>(); }

    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < grid.model()->rowCount(); ++r) {
            QStringList cells;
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
        QCOMPARE(t.rows(), QStringList{"||"});
        writeLibrary(folder, {"morning", "noon"});
        t.tab.get_Pstn();
        QCOMPARE(t.rows(), (QStringList{"1|morning|1", "2|noon|2"}));
        QCOMPARE(t.cell(1, 3).toString(), QStringLiteral("noon\r\n"));
        QCOMPARE(t.grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("          文稿主题"));
        QVERIFY(t.grid.isColumnHidden(2) && t.grid.isColumnHidden(4));
        QFile::remove(folder.file(QStringLiteral("【PRESENTATION】.ini")));
        t.buttons[4].click(); // 全部
        QCOMPARE(t.rows(), QStringList{"||"});
    }

    void searchKeepsTheRowsWhenNothingIsFound()
    {
        TempProgramFolder folder;
        ScriptedDialogs dialogs;
        writeLibrary(folder, {"ABC", "noon", "xab"});
        Tab t;
        t.tab.get_Pstn();
        t.search.click();
        t.keyword.setText(QStringLiteral("ab"));
        t.search.click();
        QCOMPARE(t.rows(), (QStringList{"1|ABC|1", "2|xab|3"}));
        t.keyword.setText(QStringLiteral("zz"));
        t.search.click();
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
        t.keyword.setText(QStringLiteral("morn"));
        t.search.click();
        t.select(0);
        t.buttons[1].click(); // answered No
        QCOMPARE(t.rows(), QStringList{"1|morning|1"});
        dialogs.answerYesNo(ScriptedDialogs::Yes);
        t.buttons[1].click();
        QCOMPARE(t.rows(), QStringList{"1|noon|1"});
        QVERIFY(!folder.exists(QStringLiteral("morning.txt")));
        QVERIFY(t.grid.isEnabled() && t.buttons[1].isEnabled());

        // The last script stays, with its message.
        t.select(0);
        dialogs.answerYesNo(ScriptedDialogs::Yes);
        t.buttons[1].click();
        QCOMPARE(dialogs.asked.last().text, QStringLiteral("至少保留一条任务"));
        QVERIFY(folder.exists(QStringLiteral("noon.txt")));
        QVERIFY(t.grid.isEnabled() && t.buttons[1].isEnabled());
    }

    void listenCopiesTheSelectedText()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {"morning", "noon"});
        Tab t;
        t.mainText.setPlainText(QStringLiteral("old"));
        t.tab.get_Pstn();
        t.buttons[5].click();
        QCOMPARE(t.mainText.toPlainText(), QString()); // nothing selected yet
        t.select(1);
        t.buttons[5].click();
        QCOMPARE(t.mainText.toPlainText(), QStringLiteral("noon\n"));
        QCOMPARE(t.tab.selectedSection(), 2);
    }

    void theEditorOpensInItsModeOnTheSelectedRow()
    {
        TempProgramFolder folder;
        writeLibrary(folder, {"morning", "noon"});
        Tab t;
        t.tab.get_Pstn();
        t.buttons[0].click();
        t.select(1);
        t.buttons[2].click();
        t.buttons[3].click();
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
        t.tab.HFPnColsColor();
        QCOMPARE(t.back(0, 1), QColor(Qt::white));
    }
};

QTEST_MAIN(ScriptListTabTest)
#include "scriptlisttab_test.moc"
