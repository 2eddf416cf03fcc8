/*
 * Checks the two grid models of the speech tasks through the plain item-model interface: cell text
 * by the display role, colours by the brush roles. The task grid is filled with tasks handed to
 * it, while the waiting list model is built on a list that the test goes on changing, so it has to
 * reload afterwards. Both have setListColour switched on before their column colours are compared.
 */
#include "speechtasks/speechtaskgridmodel.h"
#include "speechtasks/waitinglistmodel.h"

#include "fakes/speechtaskfixtures.h"

#include <QBrush>
#include <QSignalSpy>
#include <QTest>

namespace {
QRgb colourOf(const QAbstractItemModel &model, int row, int column, int role)
{
    // The mask drops the alpha byte and leaves 0xRRGGBB. A role with no brush reads as 0, since a
    // default QBrush is black.
    return model.data(model.index(row, column), role).value<QBrush>().color().rgb() & 0xFFFFFF;
}

TodaySpeechList listOfTwo()
{
    SpeechTask t = SpeechTaskFixtures::task(QStringLiteral("早操"), QStringLiteral("09:00:05"), QStringLiteral("10"),
                                            QStringLiteral("09:20:05"), 4);
    const SpeechDay day = SpeechTaskFixtures::saturdayAt(8 * 3600);
    return TodaySpeechList::build({t}, day,
                                  [](const QString &) { return std::optional<QString>(QStringLiteral("词")); });
}
} // namespace

class SpeechGridModelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void taskGridShowsTheKeysInGridOrderAndTheColumnColours()
    {
        SpeechTaskGridModel model;
        QCOMPARE(model.rowCount(), 1); // an empty grid keeps one blank row
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
        SpeechTask t;
        t.section = 7;
        // Each value is its own key number, so the text of a cell tells which key its column
        // shows.
        for (int k = 0; k < SpeechTask::KeyCount; ++k)
            t.values[size_t(k)] = QString::number(k);
        model.setTasks({t, t});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 19);
        // Column 0 counts the rows from 1; it isn't the section, which is 7 for both tasks.
        QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("2"));
        QCOMPARE(model.data(model.index(1, 8)).toString(), QString::number(SpeechTask::Frequency));
        QCOMPARE(model.data(model.index(1, 17)).toString(), QString::number(SpeechTask::Switch));
        QCOMPARE(model.data(model.index(1, 18)).toString(), QString());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("          任务名称"));
        QCOMPARE(SpeechTaskGridModel::columns().widthTwips(15), 0);

        QCOMPARE(colourOf(model, 0, 2, Qt::BackgroundRole), QRgb(0xFFFFFF));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setListColour(true);
        // One dataChanged is enough for the whole switch, since the signal can span a range of
        // cells.
        QCOMPARE(changed.size(), 1);
        struct Case {
            int column;
            QRgb rgb;
        } cases[] = {{1, 0xFFE0C0}, {2, 0xFFC0C0}, {3, 0xFFC080},  {5, 0xFFFFC0},  {6, 0xC0FFC0},
                     {8, 0x80FF80}, {9, 0xFFFFFF}, {17, 0x80FFFF}, {18, 0x80FF80}, {0, 0xFFFFFF}};
        for (const Case &c : cases) {
            QCOMPARE(colourOf(model, 1, c.column, Qt::BackgroundRole), c.rgb);
            QCOMPARE(colourOf(model, 1, c.column, Qt::ForegroundRole), QRgb(0));
        }
    }

    void waitingListPaintsEachStateInItsColour()
    {
        TodaySpeechList list = listOfTwo();
        WaitingListModel model(list);
        model.setListColour(true);
        QCOMPARE(model.rowCount(), 2);
        // The first row reads 09:10:05, one interval of ten minutes past the task's start at
        // 09:00:05.
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("09:10:05"));
        QCOMPARE(model.data(model.index(1, 3)).toString(), QStringLiteral("词"));
        QCOMPARE(model.data(model.index(1, 4)).toString(), QStringLiteral("4"));
        QCOMPARE(model.data(model.index(1, 5)).toString(), QStringLiteral("待播"));
        QCOMPARE(colourOf(model, 0, 2, Qt::BackgroundRole), QRgb(0xFFC0C0));
        QCOMPARE(colourOf(model, 0, 4, Qt::BackgroundRole), QRgb(0xFFFFFF));

        struct Case {
            WaitingRow::State state;
            const char16_t *text;
            QRgb rgb;
        } cases[] = {{WaitingRow::State::Delayed, u"延播", 0x0000FF},
                     {WaitingRow::State::Spoken, u"已播", 0xABABAB},
                     {WaitingRow::State::Expired, u"超时", 0xABABAB},
                     {WaitingRow::State::Waiting, u"待播", 0x000000}};
        for (const Case &c : cases) {
            // Rows are counted from 1 here, so 2 means model row 1, and 0 is refused further down.
            // Waiting comes last in the table, which shows that a row can return to it from
            // another state.
            QVERIFY(model.WL_CellForeColor(2, c.state));
            QCOMPARE(model.data(model.index(1, 5)).toString(), QString::fromUtf16(c.text));
            for (const int column : {1, 5, 8})
                QCOMPARE(colourOf(model, 1, column, Qt::ForegroundRole), c.rgb);
            QCOMPARE(colourOf(model, 1, 0, Qt::ForegroundRole), QRgb(0));
            QCOMPARE(colourOf(model, 0, 1, Qt::ForegroundRole), QRgb(0));
        }
        QVERIFY(!model.WL_CellForeColor(0, WaitingRow::State::Spoken));

        // The flag leaves the list with a single row whose state cell is empty, and the model is
        // reloaded to pick it up.
        list.WHF_flag(QStringLiteral("今天没有待播任务"));
        model.reload();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 5)).toString(), QString());
    }
};

QTEST_MAIN(SpeechGridModelsTest)
#include "speechgridmodels_test.moc"
