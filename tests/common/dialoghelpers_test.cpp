#include "common/dialoghelpers.h"

#include "fakes/scripteddialogs.h"

#include <QTest>

namespace {
const QString charactersMessage = QStringLiteral("任务名称不允许输入半角特殊字符包括  \" \\ / : * ? < > |");
const QString lengthMessage = QStringLiteral("任务名称不许超出100个半角字符");

// Remembers whether it was marked busy while the box was open.
class BusyWatchingDialogs final : public DialogService {
public:
    // Installing itself here lets msgYesNo, which is given no dialog service, reach this object.
    BusyWatchingDialogs() { installDialogs(this); }
    // Clears the installed pointer so that it does not outlive the object.
    ~BusyWatchingDialogs() override { installDialogs(nullptr); }
    int askYesNo(const QString &, const QString &) override
    {
        // The caller's own checks run after the box has closed, so the state must be sampled here.
        busyWhileOpen = modalBusy().busy();
        return Yes;
    }
    void showMessage(const QString &, const QString &) override {}
    QStringList openFiles(const QString &, const QString &, const QString &) override { return {}; }
    bool busyWhileOpen = false;
};
} // namespace

class DialogHelpersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yesNoGivesButtonCodeAsText_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expected");
        // The result is the button code written as text, "7" for No and "6" for Yes, not a bool.
        QTest::newRow("no") << int(DialogService::No) << QStringLiteral("7");
        QTest::newRow("yes") << int(DialogService::Yes) << QStringLiteral("6");
    }
    void yesNoGivesButtonCodeAsText()
    {
        QFETCH(int, answer);
        QFETCH(QString, expected);
        ScriptedDialogs boxes;
        boxes.answerYesNo(answer);
        QCOMPARE(msgYesNo(QStringLiteral("确定要删除吗"), QStringLiteral("曲目删除")), expected);
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked.first().kind, QStringLiteral("yesno"));
        QCOMPARE(boxes.asked.first().text, QStringLiteral("确定要删除吗"));
        QCOMPARE(boxes.asked.first().title, QStringLiteral("曲目删除"));
        QVERIFY(!boxes.modalBusy().busy());
    }

    void yesNoIsBusyOnlyWhileOpen()
    {
        BusyWatchingDialogs boxes;
        QCOMPARE(msgYesNo(QStringLiteral("q"), QStringLiteral("t")), QStringLiteral("6"));
        QVERIFY(boxes.busyWhileOpen);
        QVERIFY(!boxes.modalBusy().busy());
    }

    void taskNameShowsItsRefusal_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // empty: accepted without a box
        QTest::newRow("bar") << QStringLiteral("a|b") << charactersMessage;
        QTest::newRow("double quote") << QStringLiteral("\"x") << charactersMessage;
        QTest::newRow("99 bytes") << QString(99, QLatin1Char('a')) << QString();
        // The limit is exclusive: 99 bytes pass and 100 are refused.
        QTest::newRow("100 bytes") << QString(100, QLatin1Char('a')) << lengthMessage;
        // A Chinese character counts as two bytes, so this is 49 * 2 + 1 = 99 and just fits, while
        // the next row is 50 * 2 = 100 and does not.
        QTest::newRow("49 chinese + 1 latin") << QString(49, QChar(0x5F00)) + QLatin1Char('a') << QString();
        QTest::newRow("50 chinese") << QString(50, QChar(0x5F00)) << lengthMessage;
        // Refused because of the slash; the message is the one for special characters.
        QTest::newRow("parent folder") << QStringLiteral("../x") << charactersMessage;
        QTest::newRow("empty") << QString() << QStringLiteral("任务名称不能为空");
        // A name made only of blanks gets the same refusal as an empty one.
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral("任务名称不能为空");
        QTest::newRow("control") << QStringLiteral("a\rb") << QStringLiteral("任务名称不允许包含控制字符");
        QTest::newRow("song list") << QStringLiteral("【SONG】")
                                   << QStringLiteral("任务名称不能与软件自身的文件同名，请换一个名称");
    }
    void taskNameShowsItsRefusal()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        ScriptedDialogs boxes;
        QCOMPARE(chkTaskName(name), message.isEmpty());
        // Comparing the whole list also proves that a refusal shows exactly one box and an
        // accepted name none.
        QCOMPARE(boxes.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    }
};

QTEST_GUILESS_MAIN(DialogHelpersTest)
#include "dialoghelpers_test.moc"
