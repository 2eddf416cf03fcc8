#include "common/listhelpers.h"

#include "fakes/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Collects the entries top to bottom, so one comparison covers both content and order.
QStringList texts(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.item(i)->text());
    return out;
}

// Remembers whether it was marked busy while the dialog was open.
class BusyWatchingDialogs final : public DialogService {
public:
    BusyWatchingDialogs() { installDialogs(this); }
    // Takes the installed pointer back before the object is gone, so later tests do not call into
    // it.
    ~BusyWatchingDialogs() override { installDialogs(nullptr); }
    int askYesNo(const QString &, const QString &) override { return No; }
    void showMessage(const QString &, const QString &) override {}
    QStringList openFiles(const QString &, const QString &, const QString &) override
    {
        // Sampled during the call, because the mark must be gone again once openMultiFiles
        // returns.
        busyWhileOpen = modalBusy().busy();
        return {QStringLiteral("/music/a.mp3")};
    }
    bool busyWhileOpen = false;
};

const QString none = QStringLiteral("-");
} // namespace

class ListHelpersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void movesCurrentItem_data()
    {
        QTest::addColumn<int>("current"); // -1: nothing current
        // A step of 1 moves down and -1 moves up; the other values tried here, -3 and 0, send the
        // entry to the top.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("currentAfter");
        // From ABCDE, B in row 1 changes places with C, giving ACBDE, and stays current in row 2.
        QTest::newRow("down") << 1 << 1 << QStringLiteral("ACBDE") << 2;
        QTest::newRow("up") << 1 << -1 << QStringLiteral("BACDE") << 0;
        // D is taken out of row 3 and put in front, while A, B and C keep their order and slide
        // down one row.
        QTest::newRow("to the top from 3") << 3 << -3 << QStringLiteral("DABCE") << 0;
        QTest::newRow("to the top, any other step") << 4 << 0 << QStringLiteral("EABCD") << 0;
        // At either end there is nowhere to go, so the order and the current row stay as they are.
        QTest::newRow("down on the last") << 4 << 1 << QStringLiteral("ABCDE") << 4;
        QTest::newRow("up on the first") << 0 << -1 << QStringLiteral("ABCDE") << 0;
        QTest::newRow("to the top on the first") << 0 << 0 << QStringLiteral("ABCDE") << 0;
        // With no current row there is nothing to move, and the call must not make a row current.
        QTest::newRow("nothing current") << -1 << 1 << QStringLiteral("ABCDE") << -1;
    }
    void movesCurrentItem()
    {
        QFETCH(int, current);
        QFETCH(int, step);
        QFETCH(QString, order);
        QFETCH(int, currentAfter);
        QListWidget list;
        for (const QChar c : QStringLiteral("ABCDE"))
            list.addItem(QString(c));
        list.setCurrentRow(current);
        listItemMove(&list, step);
        QCOMPARE(texts(list).join(QString()), order);
        QCOMPARE(list.currentRow(), currentAfter);
        // Taking an entry out and putting it back can lose its selection, so being current is not
        // enough here.
        if (currentAfter >= 0)
            QVERIFY(list.item(currentAfter)->isSelected());
    }

    void moveOnEmptyListDoesNothing()
    {
        // An empty list has no current item, so both directions must cope without one.
        QListWidget list;
        listItemMove(&list, 1);
        listItemMove(&list, -3);
        QCOMPARE(list.count(), 0);
    }

    void pathCheckKeepsStreamsAndExistingPathsAndReportsTheRest()
    {
        QTemporaryDir dir;
        const QString existingFile = dir.filePath(QStringLiteral("a.mp3"));
        QFile f(existingFile);
        // Opening for writing creates the file; it may stay empty, as only its existence counts.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString missing1 = dir.filePath(QStringLiteral("gone1.mp3"));
        const QString missing2 = dir.filePath(QStringLiteral("gone2.mp3"));
        const QString missing3 = dir.filePath(QStringLiteral("gone3.mp3"));

        QListWidget list;
        // The two missing files stand next to each other because removing the first moves the
        // second into its row, where a loop that simply stepped on would miss it. The stream
        // address with a leading blank and capitals must be recognised and keep its text
        // unchanged.
        list.addItems({missing1, missing2, QStringLiteral(" MMS://radio.example/live"),
                       QStringLiteral("mmsh://radio.example/live"), QStringLiteral("http://radio.example/a.mp3"),
                       existingFile, dir.path(), QStringLiteral("mmsong.mp3"), missing3});
        QPlainTextEdit report;
        report.setPlainText(QStringLiteral("earlier"));

        // Of nine entries, three streams, one file and one folder stay. The other four go, among
        // them "mmsong.mp3", which begins like a stream address but is checked as a path.
        QCOMPARE(listPathCheck(&list, &report), 4);

        QCOMPARE(texts(list),
                 (QStringList{QStringLiteral(" MMS://radio.example/live"), QStringLiteral("mmsh://radio.example/live"),
                              QStringLiteral("http://radio.example/a.mp3"), existingFile, dir.path()}));
        const QString tail = QStringLiteral("，路径错误，已自动删除！");
        // The report is appended straight after the existing text, with no line break put in
        // front. The lines follow list order, and each ends with its own line break.
        QCOMPARE(report.toPlainText(), QStringLiteral("earlier") + missing1 + tail + QLatin1Char('\n') + missing2 +
                                           tail + QLatin1Char('\n') + QStringLiteral("mmsong.mp3") + tail +
                                           QLatin1Char('\n') + missing3 + tail + QLatin1Char('\n'));
    }

    void pathCheckOnEmptyListDoesNothing()
    {
        QListWidget list;
        QPlainTextEdit report;
        QCOMPARE(listPathCheck(&list, &report), 0);
        QVERIFY(report.toPlainText().isEmpty());
    }

    void pathCheckWithoutReportBoxStillRemoves()
    {
        QListWidget list;
        // An entry without text counts as a wrong path too, so both are removed and counted even
        // with no report box.
        list.addItems({QStringLiteral("/no/such/file.mp3"), QString()});
        QCOMPARE(listPathCheck(&list, nullptr), 2);
        QCOMPARE(list.count(), 0);
    }

    void openMultiFilesAppendsChosenPaths_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("one file") << QStringList{QStringLiteral("/music/a.mp3")};
        QTest::newRow("three files") << QStringList{QStringLiteral("/music/a.mp3"), QStringLiteral("/music/b.wav"),
                                                    QStringLiteral("/music/c.mp4")};
        QTest::newRow("in the root folder") << QStringList{QStringLiteral("/a.mp3"), QStringLiteral("/b.mp3")};
        QTest::newRow("cancelled") << QStringList();
    }
    void openMultiFilesAppendsChosenPaths()
    {
        QFETCH(QStringList, chosen);
        ScriptedDialogs boxes;
        boxes.answerFiles(chosen);
        QListWidget list;
        // This path is also among the chosen ones in two of the rows, which shows that duplicates
        // are added again, not filtered out.
        list.addItem(QStringLiteral("/music/a.mp3"));

        // Returns how many files were added, so a cancelled dialog gives 0 and leaves the list as
        // it was.
        QCOMPARE(openMultiFiles(&list, QStringLiteral("All Files (*.*)|*.*|AV_Type Files|*.mp3;*.VOB")),
                 int(chosen.size()));

        QCOMPARE(texts(list), QStringList{QStringLiteral("/music/a.mp3")} + chosen);
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.first().title, QStringLiteral("打开多个文件"));
        // The pipe filter has to arrive at the dialog already converted to Qt's form, with the
        // second entry preselected.
        QCOMPARE(boxes.lastFilter, QStringLiteral("All Files (*);;AV_Type Files (*.mp3 *.MP3 *.vob *.VOB)"));
        QCOMPARE(boxes.lastSelectedFilter, QStringLiteral("AV_Type Files (*.mp3 *.MP3 *.vob *.VOB)"));
        QVERIFY(!boxes.modalBusy().busy());
    }

    void openMultiFilesIsBusyOnlyWhileOpen()
    {
        BusyWatchingDialogs boxes;
        QListWidget list;
        openMultiFiles(&list, QStringLiteral("(*.bmp;*.jpg)|*.bmp;*.jpg"));
        QVERIFY(boxes.busyWhileOpen);
        QVERIFY(!boxes.modalBusy().busy());
        QCOMPARE(list.count(), 1);
    }

    // The function returns true when the date is not listed, so a match gives false.
    void noPlayDateTestMatchesWholeText()
    {
        QListWidget dates;
        dates.addItems({QStringLiteral("2026-05-01"), QStringLiteral("2026-10-01")});
        QVERIFY(!notInNoPlayDates(&dates, QStringLiteral("2026-10-01")));
        // Neither a shortened date nor one with a trailing blank matches; the text is compared
        // whole and not trimmed.
        QVERIFY(notInNoPlayDates(&dates, QStringLiteral("2026-10-0")));
        QVERIFY(notInNoPlayDates(&dates, QStringLiteral("2026-10-01 ")));
        QVERIFY(notInNoPlayDates(&dates, QStringLiteral("2026-05-02")));
        // With no dates listed, no day is excluded.
        QListWidget empty;
        QVERIFY(notInNoPlayDates(&empty, QStringLiteral("2026-05-01")));
    }
};

QTEST_MAIN(ListHelpersTest)
#include "listhelpers_test.moc"
