/*
 * Drives SpeechTaskLists with real widgets and checks what a load puts on the two tables and the
 * two labels. The tasks are stored first, bind() then connects the widgets, and each getTTS_ini()
 * call reads the file for the given day and refreshes them.
 */
#include "speechtasks/speechtasklists.h"

#include "fakes/speechtaskfixtures.h"
#include "fakes/tempprogramfolder.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace SpeechTaskFixtures;

class SpeechTaskListsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheLoadOnTheViewsAndLabels()
    {
        TempProgramFolder folder;
        SpeechTaskFile file = SpeechTaskFile::station();
        QList<SpeechTask> tasks;
        // Three tasks running from midnight to 23:59 give more times than the day list can hold,
        // which is what brings up the tips label.
        for (int n = 1; n <= 3; ++n)
            tasks.append(task(QStringLiteral("报时%1").arg(n), QStringLiteral("00:00:00"), QStringLiteral("1"),
                              QStringLiteral("23:59:00"), n));
        QVERIFY(file.rewrite(tasks));
        QTableView grid;
        QTableView waiting;
        QLabel label15;
        QLabel tips;
        // Declared after the widgets, so it is destroyed before them and its bound pointers stay
        // valid for its whole life.
        SpeechTaskLists lists;
        lists.bind(&grid, &waiting, &label15, &tips);
        QVERIFY(grid.isColumnHidden(9) && !grid.isColumnHidden(17));
        QCOMPARE(waiting.columnWidth(2), 190);

        lists.getTTS_ini(saturdayAt(30), true);
        QCOMPARE(grid.model()->rowCount(), 3);
        QCOMPARE(waiting.model()->rowCount(), TodaySpeechList::MaxRows);
        QCOMPARE(label15.text(), QStringLiteral("（待播任务:2999条）"));
        QVERIFY(!tips.isHidden());
        QCOMPARE(tips.text(), QStringLiteral("不能超出3000条"));

        // The row number counts from 1, so 2000 selects model row 1999.
        QVERIFY(lists.WL_CellForeColor(2000, WaitingRow::State::Spoken));
        QCOMPARE(waiting.currentIndex().row(), 1999);

        SpeechDay off = saturdayAt(30);
        off.speechOn = false;
        lists.getTTS_ini(off, true);
        QCOMPARE(label15.text(), QStringLiteral("未开启播音功能"));
        QVERIFY(!waiting.isEnabled());
        QVERIFY(tips.isHidden());
        QCOMPARE(waiting.model()->rowCount(), 1);

        lists.getTTS_ini(saturdayAt(30), false);
        QVERIFY(waiting.isEnabled());
        lists.WHF_flag(QStringLiteral("不在工作时段内"));
        QCOMPARE(label15.text(), QStringLiteral("不在工作时段内"));
        QCOMPARE(waiting.model()->rowCount(), 1);
        // The model reports one row although no record is held, so a row count of 1 does not mean
        // that a task is waiting.
        QVERIFY(lists.store().today().records().empty());
    }
};

QTEST_MAIN(SpeechTaskListsTest)
#include "speechtasklists_test.moc"
