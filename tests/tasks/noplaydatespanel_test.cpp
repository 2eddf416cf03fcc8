/*
 * Operates the panel of no-play dates through its real widgets and checks the list, the date file,
 * the questions asked and the change marks together. A click on add leads to a yes/no question,
 * then to a test for duplicates, and then to the sorted list and a rewritten file; delete skips
 * the question. The Panel fixture stands in for the options window by counting the marks. Its
 * clock is set to 4 May 2026, which decides the picker's date and which dates count as past.
 */
#include "fakes/fakeclock.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "tasks/noplaydatespanel.h"
#include "tasks/optionchangemarker.h"

#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
const QString dateFile = QStringLiteral("【DATE】.ini");

// Builds the exact bytes expected on disk, with CRLF line ends, entries numbered from 0 and the
// count in a section of its own. For one date the entry is Date0 and quantity is 1.
QByteArray fileOf(const QStringList &dates)
{
    QByteArray b = "[Holiday]\r\n";
    for (int i = 0; i < dates.size(); ++i)
        b += "Date" + QByteArray::number(i) + "=" + dates.at(i).toLatin1() + "\r\n";
    return b + "[The number of Date]\r\nquantity=" + QByteArray::number(dates.size()) + "\r\n";
}

struct Panel : OptionChangeMarker {
    // Each mark is counted, so a test sees a missing one as well as one too many.
    void markOptionsChanged() override { ++changes; }

    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < widgetNamed<QListWidget>(panel, "ListDateNoPlay")->count(); ++i)
            texts.append(widgetNamed<QListWidget>(panel, "ListDateNoPlay")->item(i)->text());
        return texts;
    }
    // The answer has to be queued before the click, because the question is asked while click() is
    // still running.
    void add(const QDate &date, int answer)
    {
        dialogs.answerYesNo(answer);
        widgetNamed<QDateEdit>(panel, "DTP_NOplayDate")->setDate(date);
        widgetNamed<QPushButton>(panel, "cmdAddNoDate")->click();
    }
    // Gives an empty string when no row is current, so that a test can compare without looking at
    // a null item.
    QString selected() const
    {
        const QListWidgetItem *item = widgetNamed<QListWidget>(panel, "ListDateNoPlay")->currentItem();
        return item ? item->text() : QString();
    }

    TempProgramFolder folder;
    FakeClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0))};
    ScriptedDialogs dialogs;
    int changes = 0;
    // Declared last, so the folder, clock and dialogs exist before the panel is built and are
    // destroyed after it.
    NoPlayDatesPanel panel{*this};
};
} // namespace

class NoPlayDatesPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsCarryTheirTexts()
    {
        Panel p;
        QCOMPARE(widgetNamed<QListWidget>(p.panel, "ListDateNoPlay")->toolTip(),
                 QStringLiteral("列出未来不播放的日期或者节日"));
        QCOMPARE(widgetNamed<QPushButton>(p.panel, "cmdAddNoDate")->text(), QStringLiteral("增加"));
        QCOMPARE(widgetNamed<QPushButton>(p.panel, "cmdAddNoDate")->toolTip(), QStringLiteral("增加不播放的日期"));
        QCOMPARE(widgetNamed<QPushButton>(p.panel, "cmdDelNoDate")->text(), QStringLiteral("删除"));
        QCOMPARE(widgetNamed<QPushButton>(p.panel, "cmdDelNoDate")->toolTip(), QStringLiteral("删除不播放的日期"));
        QCOMPARE(widgetNamed<QDateEdit>(p.panel, "DTP_NOplayDate")->displayFormat(), QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(widgetNamed<QDateEdit>(p.panel, "DTP_NOplayDate")->date(), QDate(2026, 5, 4));

        // The start-up puts the picker back on the station's today.
        p.clock.set(QDateTime(QDate(2026, 5, 9), QTime(0, 0, 1)));
        p.panel.pickToday();
        QCOMPARE(widgetNamed<QDateEdit>(p.panel, "DTP_NOplayDate")->date(), QDate(2026, 5, 9));
    }

    void addsInCalendarOrderAfterAsking()
    {
        Panel p;
        // The later date goes in first; appending alone would leave the two in the wrong order.
        p.add(QDate(2026, 10, 1), DialogService::Yes);
        p.add(QDate(2026, 5, 1), DialogService::Yes);
        QCOMPARE(p.dialogs.asked.size(), 2);
        QCOMPARE(p.dialogs.asked.at(1).text, QStringLiteral("确实要添加2026-05-01这个日期为不播放的日期吗？"));
        QCOMPARE(p.dialogs.asked.at(1).title, QStringLiteral("添加不需要定时播放的日期"));
        QCOMPARE(p.items(), (QStringList{"2026-05-01", "2026-10-01"}));
        QCOMPARE(p.folder.readBytes(dateFile), fileOf({"2026-05-01", "2026-10-01"}));
        // The date just added is 2026-05-01, but the selection is on the last row of the sorted
        // list.
        QCOMPARE(p.selected(), QStringLiteral("2026-10-01"));
        QCOMPARE(p.panel.dates(), p.items());
        QCOMPARE(p.changes, 2);

        // Answering "No" leaves the list and the count of marks as they were.
        p.add(QDate(2026, 12, 1), DialogService::No);
        QCOMPARE(p.items().size(), 2);
        QCOMPARE(p.changes, 2);
    }

    void refusesADuplicateAfterTheQuestion()
    {
        Panel p;
        p.add(QDate(2026, 5, 1), DialogService::Yes);
        const QByteArray before = p.folder.readBytes(dateFile);
        p.add(QDate(2026, 5, 1), DialogService::Yes);
        // Two questions and one message make three. The duplicate is only noticed after the second
        // "Yes", and then neither the file nor the marks change.
        QCOMPARE(p.dialogs.asked.size(), 3);
        QCOMPARE(p.dialogs.asked.at(1).kind, QStringLiteral("yesno"));
        QCOMPARE(p.dialogs.messages(), QStringList{QStringLiteral("日期有重复，无法添加！")});
        QCOMPARE(p.folder.readBytes(dateFile), before);
        QCOMPARE(p.changes, 1);
    }

    void deletesTheSelectedDateOnly()
    {
        Panel p;
        // With nothing selected, delete does nothing: no file is created and no change is marked.
        widgetNamed<QPushButton>(p.panel, "cmdDelNoDate")->click();
        QVERIFY(!p.folder.exists(dateFile));
        QCOMPARE(p.changes, 0);

        p.add(QDate(2026, 10, 1), DialogService::Yes);
        p.add(QDate(2026, 5, 1), DialogService::Yes);
        // After the two additions the last row, 2026-10-01, is selected, so that one goes although
        // 2026-05-01 was added after it.
        widgetNamed<QPushButton>(p.panel, "cmdDelNoDate")->click();
        QCOMPARE(p.items(), QStringList{"2026-05-01"});
        QCOMPARE(p.folder.readBytes(dateFile), fileOf({"2026-05-01"}));
        // Two additions and one deletion.
        QCOMPARE(p.changes, 3);
        QCOMPARE(p.dialogs.asked.size(), 2); // a single date goes without a question
    }

    void startDropsPastDates()
    {
        Panel p;
        // The clock stands at 2026-05-04. The day before is past and is dropped, while today still
        // counts and stays.
        p.folder.writeBytes(dateFile, fileOf({"2026-05-03", "2026-05-04", "2026-05-05"}));
        p.panel.iniNODateGet();
        QCOMPARE(p.items(), (QStringList{"2026-05-04", "2026-05-05"}));
        QCOMPARE(p.folder.readBytes(dateFile), fileOf({"2026-05-04", "2026-05-05"}));
        QCOMPARE(p.selected(), QStringLiteral("2026-05-05"));
        // The file is rewritten without the old date, but this tidying is not a change made by the
        // user, so it must not mark the options as changed.
        QCOMPARE(p.changes, 0);
    }
};

// The panel consists of widgets, so this test needs the full application object and not the
// guiless one.
QTEST_MAIN(NoPlayDatesPanelTest)
#include "noplaydatespanel_test.moc"
