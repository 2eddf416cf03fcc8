#include "speechtasks/speechtasklists.h"

#include "fakes/fakespeechlistview.h"
#include "fakes/speechtaskfixtures.h"
#include "fakes/tempprogramfolder.h"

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
        for (int n = 1; n <= 3; ++n)
            tasks.append(task(QStringLiteral("报时%1").arg(n), QStringLiteral("00:00:00"), QStringLiteral("1"),
                              QStringLiteral("23:59:00"), n));
        QVERIFY(file.rewrite(tasks));
        FakeSpeechListView view;
        SpeechTaskLists lists;
        lists.bind(view);
        QCOMPARE(view.taskModel, &lists.taskGrid());
        QCOMPARE(view.waitingModel, &lists.waitingList());
        QVERIFY(view.taskColumns.at(9) == 0 && view.taskColumns.at(17) > 0);
        QCOMPARE(view.waitingColumns.at(2), 2850);

        lists.getTTS_ini(saturdayAt(30), true);
        QCOMPARE(view.taskModel->rowCount(), 3);
        QCOMPARE(view.waitingModel->rowCount(), TodaySpeechList::MaxRows);
        QCOMPARE(view.status, QStringLiteral("（待播任务:2999条）"));
        QVERIFY(view.tipShown);
        QCOMPARE(view.tip, QStringLiteral("不能超出3000条"));

        QVERIFY(lists.WL_CellForeColor(2000, WaitingRow::State::Spoken));
        QCOMPARE(view.waitingRow, 1999);
        QVERIFY(view.waitingRowAtTop);

        SpeechDay off = saturdayAt(30);
        off.speechOn = false;
        lists.getTTS_ini(off, true);
        QCOMPARE(view.status, QStringLiteral("未开启播音功能"));
        QVERIFY(!view.waitingOn);
        QVERIFY(!view.tipShown);
        QCOMPARE(view.waitingModel->rowCount(), 1);

        lists.getTTS_ini(saturdayAt(30), false);
        QVERIFY(view.waitingOn);
        lists.WHF_flag(QStringLiteral("不在工作时段内"));
        QCOMPARE(view.status, QStringLiteral("不在工作时段内"));
        QCOMPARE(view.waitingModel->rowCount(), 1);
        QVERIFY(lists.store().today().records().empty());
    }
};

QTEST_MAIN(SpeechTaskListsTest)
#include "speechtasklists_test.moc"
