/*
 * Drives the task grid against a 【SONG】.ini in a temporary program folder and checks the cells and
 * colours of its model, the bytes left on disk and the records the schedule holds for today. Every
 * test builds its own Console, which ties folder, clock, message log, options, schedule and grid
 * together. Where a test needs tasks it writes the file first and then calls IntiLoad(), which
 * fills both the grid and the schedule. Sections count from 1 and grid rows from 0, so in a list
 * without gaps section 2 is row 1.
 */
#include "tasktargetfakes.h"

#include "common/wheelpager.h"
#include "fakes/fakeclock.h"
#include "fakes/tempprogramfolder.h"
#include "store/messagelog.h"
#include "tasks/taskgrid.h"
#include "tasks/taskschedule.h"

#include <QBrush>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPalette>
#include <QTest>

namespace {
const QString songFile = QStringLiteral("【SONG】.ini");

// A FileInfo section in the code page, as the forerunner wrote it: every
// day (每天), looping (循环), on (开).
QByteArray section(int n, const QByteArray &name, const QByteArray &time, bool withIndex = true)
{
    QByteArray s = "[FileInfo" + QByteArray::number(n) + "]\r\nName=" + name + "\r\nTime=" + time +
                   "\r\nDuration=23:00:00\r\nType=70\r\nDevice=\xc3\xbf\xcc\xec\r\n"
                   "Recurrence=\xd1\xad\xbb\xb7\r\nRemind=\xbf\xaa\r\n";
    // Without this line the load has to take the Index from the section number.
    if (withIndex)
        s += "Index=" + QByteArray::number(n) + "\r\n";
    return s;
}

// Given as hex bytes, the names stay in the file's code page whatever encoding the source is
// compiled in.
const QByteArray zaoCao = "\xd4\xe7\xb2\xd9";                 // 早操
const QByteArray wuJian = "\xce\xe7\xbc\xe4\xd0\xc2\xce\xc5"; // 午间新闻
const QByteArray yanBao = "\xd1\xdb\xb1\xa3\xbd\xa1\xb2\xd9"; // 眼保健操

// Members are built from top to bottom and destroyed in reverse. The grid takes the schedule and
// the options in its constructor, so both must stay declared above it.
struct Console {
    Console()
    {
        installMessageLog(&messages);
        messages.load();
    }
    // The destructor body runs before any member is destroyed, so the log is withdrawn while
    // messages still exists.
    ~Console() { installMessageLog(nullptr); }

    // Asks the model and not the view, so hidden columns can be read as well.
    QString cell(int row, int column) const { return grid.gridModel().index(row, column).data().toString(); }
    QColor back(int row, int column) const
    {
        // A cell without a background value would yield a default brush, which is black; white
        // therefore has to come from the model.
        return grid.gridModel().index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    QColor fore(int row, int column) const
    {
        return grid.gridModel().index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
    }

    TempProgramFolder folder;
    // 07:00 lies before the start times used below, 8:00 and 12:00.
    FakeClock clock{QDateTime(QDate(2026, 5, 4), QTime(7, 0))};
    MessageLog messages;
    FakeTaskOptions options;
    TaskSchedule schedule;
    TaskGrid grid{schedule, options};
};
} // namespace

class TaskGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadRepairsAGapAndSortsStably()
    {
        Console c;
        // Section 2 was deleted; section 3 lacks its Index; 午间新闻 and
        // 眼保健操 start together and keep their file order.
        c.folder.writeBytes(songFile, section(1, wuJian, "12:00:00") + section(3, zaoCao, "8:00:00", false) +
                                          section(4, yanBao, "12:00:00"));
        // The gap at 2 makes this load sort and renumber even though it is called with false:
        // section 3 (8:00) becomes 1, section 1 (12:00) becomes 2 and section 4 (12:00) becomes 3.
        QVERIFY(c.grid.IntiLoad(false));

        const TaskGridModel &m = c.grid.gridModel();
        QCOMPARE(m.rowCount(), 3);
        const QStringList names{QStringLiteral("早操"), QStringLiteral("午间新闻"), QStringLiteral("眼保健操")};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(c.cell(row, TaskGridModel::Name), names.at(row));
            QCOMPARE(c.cell(row, TaskGridModel::Number), QString::number(row + 1));
            QCOMPARE(c.cell(row, TaskGridModel::Index), QString::number(row + 1));
            // Takes a section number and returns a row: after the renumbering, section 3 is row 2.
            QCOMPARE(m.rowOfSection(row + 1), row);
        }
        // The text stays as it was in the file; sorting by time adds no leading zero.
        QCOMPARE(c.cell(0, TaskGridModel::Time), QStringLiteral("8:00:00"));
        QCOMPARE(c.cell(0, TaskGridModel::Device), QStringLiteral("每天"));
        QCOMPARE(c.cell(0, TaskGridModel::Recurrence), QStringLiteral("循环"));
        QCOMPARE(c.cell(0, TaskGridModel::Remind), QStringLiteral("开"));
        QCOMPARE(c.cell(0, TaskGridModel::Spare), QString());

        const QByteArray written = c.folder.readBytes(songFile);
        QVERIFY(written.startsWith("[FileInfo1]\r\nName=" + zaoCao + "\r\nTime=8:00:00\r\n"));
        QVERIFY(written.indexOf("[FileInfo2]\r\nName=" + wuJian) < written.indexOf("[FileInfo3]\r\nName=" + yanBao));
        // A leftover section 4 would come back as a fourth task on the next load.
        QVERIFY(!written.contains("[FileInfo4]"));

        // The same load also fills the schedule, in the sorted order and not in that of the old
        // file.
        QCOMPARE(c.schedule.today().records.size(), 3);
        QCOMPARE(c.schedule.today().records.at(0).task.name, QStringLiteral("早操"));
    }

    void layoutHasTitlesWidthsAndHiddenColumns()
    {
        Console c;
        const QStringList titles{QStringLiteral("序号"),      QStringLiteral("             影音任务    "),
                                 QStringLiteral(" 开始时间"), QStringLiteral(" 结束时间"),
                                 QStringLiteral(" 个性音量"), QStringLiteral("   播放日期"),
                                 QStringLiteral(" 模式"),     QStringLiteral(" 定时"),
                                 QStringLiteral(" 索引"),     QString()};
        // Only the eight visible columns have a width here. Qt reports 0 for a hidden column, so
        // the loop compares widths below column 8 only, which also keeps at() in range.
        const QList<int> widths{30, 242, 67, 67, 67, 100, 40, 40};
        QCOMPARE(c.grid.objectName(), QStringLiteral("MSHFlexGrid1"));
        for (int column = 0; column < TaskGridModel::ColumnCount; ++column) {
            QCOMPARE(c.grid.gridModel().headerData(column, Qt::Horizontal).toString(), titles.at(column));
            QCOMPARE(c.grid.isColumnHidden(column), column >= 8);
            if (column < 8)
                QCOMPARE(c.grid.columnWidth(column), widths.at(column));
        }
        QCOMPARE(TaskGridModel::alignment(TaskGridModel::Name), Qt::AlignLeft | Qt::AlignTop);
        // QCOMPARE needs the same type on both sides. AlignCenter is a single flag and has to be
        // wrapped, while the OR of two flags above is a Qt::Alignment already.
        QCOMPARE(TaskGridModel::alignment(TaskGridModel::Time), Qt::Alignment(Qt::AlignCenter));
        QVERIFY(!TaskGridModel::alignment(TaskGridModel::Number));
        QVERIFY(c.grid.findChild<WheelPager *>());
    }

    void coloursAndThePlayingRow()
    {
        Console c;
        c.folder.writeBytes(songFile, section(1, zaoCao, "08:00:00") + section(2, wuJian, "12:00:00"));
        QVERIFY(c.grid.IntiLoad(false));
        QCOMPARE(c.back(0, 1), QColor(Qt::white));
        QCOMPARE(c.fore(0, 1), QColor(Qt::black));

        // The tint is expected once the option is on and cellColsColor() has run; before that the
        // cells are black on white.
        c.options.colour = true;
        c.grid.cellColsColor();
        // Stored as BGR 0xC0E0FF and 0xFFFF80: pale orange and light cyan.
        QCOMPARE(c.back(1, TaskGridModel::Name), QColor(0xFF, 0xE0, 0xC0));
        QCOMPARE(c.back(1, TaskGridModel::Index), QColor(0x80, 0xFF, 0xFF));
        QCOMPARE(c.back(1, TaskGridModel::Number), QColor(Qt::white));
        QCOMPARE(c.fore(1, TaskGridModel::Name), QColor(Qt::black));

        c.grid.selectRow(0); // the operator's choice
        // The argument is a section number, so 2 marks row 1.
        c.grid.markPlayingRow(2);
        // Read from the running application, because the highlight colour differs between
        // platforms and themes.
        const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
        QCOMPARE(c.back(1, TaskGridModel::Name), highlight);
        // The mark runs on into the hidden columns but leaves the Number column white.
        QCOMPARE(c.back(1, TaskGridModel::Spare), highlight);
        QCOMPARE(c.fore(1, TaskGridModel::Remind), QColor(Qt::white));
        QCOMPARE(c.back(1, TaskGridModel::Number), QColor(Qt::white));
        QCOMPARE(c.back(0, TaskGridModel::Name), QColor(0xFF, 0xE0, 0xC0));
        // The current cell moves from the row selected above to the playing one.
        QCOMPARE(c.grid.currentIndex().row(), 1);
        // Only the playing colours mark the row: no selection stays behind it.
        QVERIFY(!c.grid.selectionModel()->hasSelection());

        // There is no section 9 in a list of two, so the mark stays where it was.
        c.grid.PlayTaskColor(9);
        QCOMPARE(c.grid.gridModel().playingSection(), std::optional<int>(2));
        c.grid.clearPlayingRow();
        // Clearing brings back the tint of the option, not plain white.
        QCOMPARE(c.back(1, TaskGridModel::Name), QColor(0xFF, 0xE0, 0xC0));
        QVERIFY(!c.grid.selectionModel()->hasSelection());
    }

    void failedRewriteIsReportedAndKeepsTheGrid()
    {
        Console c;
        c.folder.writeBytes(songFile, section(1, wuJian, "12:00:00") + section(2, zaoCao, "08:00:00"));
        // Without a gap the file order stays, so 午间新闻 (12:00) is in row 0 ahead of 早操 (08:00).
        QVERIFY(c.grid.IntiLoad(false));
        // The file has to go first, since mkdir() fails while the name is taken.
        QVERIFY(QFile::remove(c.folder.file(songFile)));
        QVERIFY(QDir(c.folder.path()).mkdir(songFile)); // the file can no longer be replaced

        QVERIFY(!c.grid.IntiWrite());
        QCOMPARE(c.cell(0, TaskGridModel::Name), QStringLiteral("午间新闻"));
        QCOMPARE(c.cell(0, TaskGridModel::Index), QStringLiteral("1"));
        QVERIFY(c.messages.lines().last().contains(QStringLiteral("任务列表写入失败")));
        // A folder in the file's place cannot be read as a list; the load fails and the two rows
        // already shown stay.
        QVERIFY(!c.grid.IntiLoad(true));
        QCOMPARE(c.grid.gridModel().rowCount(), 2);
    }

    void emptyingBeforeARewriteNeverLosesTheList()
    {
        Console c;
        const QByteArray bytes = section(1, zaoCao, "08:00:00");
        c.folder.writeBytes(songFile, bytes);
        // Reports success although the existing file keeps its bytes.
        QVERIFY(c.grid.DelSONG_iniBak());
        QCOMPARE(c.folder.readBytes(songFile), bytes);
        QVERIFY(QFile::remove(c.folder.file(songFile)));
        // With no file there, the same call creates one, which then loads as a list without tasks.
        QVERIFY(c.grid.DelSONG_iniBak());
        QVERIFY(c.folder.exists(songFile));
        QVERIFY(c.grid.IntiLoad(false));
        QCOMPARE(c.grid.gridModel().rowCount(), 0);
        QVERIFY(c.schedule.today().records.isEmpty());
    }
};

// The grid is a widget and the palette is read, so this test needs a full GUI application.
QTEST_MAIN(TaskGridTest)
#include "taskgrid_test.moc"
