/*
 * Checks that the message log in memory and its file agree through loading, adding, clearing,
 * overflow and failed writes. A typical test puts bytes under the log's file name in a temporary
 * program folder, loads a log, adds messages, then compares lines, counts, signals and raw bytes.
 * The log is not given a path, so each test sets up the folder before it creates the log. Loading
 * is the turning point: messages added earlier wait in memory and are placed behind the lines
 * found in the file.
 */
#include "store/messagelog.h"

#include "fakes/fakeclock.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Taken from the class, so the files that the tests prepare are the ones that load opens.
const QString logName = MessageLog::fileName();

// Expected file contents go through the code page because the log writes in it, even when the file
// it loaded was UTF-8.
QByteArray gb(const QString &text)
{
    return TextCodec::encode(text);
}

// A file as the station leaves it after a run: each line followed by CR LF.
QByteArray fileOf(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += gb(line) + "\r\n";
    return bytes;
}

// Numbers start at 1, so the last line carries the count; the limit tests use this to fill a file
// up to a chosen size.
QStringList numberedLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("[2026-05-01 08:00:00]第%1条消息").arg(i);
    return lines;
}

// None of these lines is empty or lacks its break once stored, so loading has no reason to alter
// the file.
const QStringList threeLines = {
    QStringLiteral("[2026-05-01 07:59:00]自动启动路径已更新"),
    QStringLiteral("[2026-05-01 08:00:00]播放开始"),
    QStringLiteral("[2026-05-01 08:30:00]文件错误:/媒体/铃声.mp3"),
};

} // namespace

class MessageLogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsNeverAddAnEmptyLineAndCountTheLines()
    {
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(threeLines));
        // Repeated starts share one file. A break added by any start would show in the byte
        // comparison or as an extra line in the next round.
        for (int start = 1; start <= 3; ++start) {
            MessageLog log;
            log.load();
            QCOMPARE(log.lines(), threeLines);
            QCOMPARE(log.logCount(), 3);
            // Loaded lines are counted, but the count text stays empty and logFirstLine stays true
            // until a message arrives.
            QVERIFY(log.logFirstLine());
            QCOMPARE(log.countText(), QString());
            QCOMPARE(folder.readBytes(logName), fileOf(threeLines));
        }
    }

    void firstMessageAfterLoadGoesDirectlyBehindLoadedText()
    {
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(threeLines));
        MessageLog log;
        log.load();
        QSignalSpy appended(&log, &MessageLog::lineAppended);
        QSignalSpy reset(&log, &MessageLog::textReset);

        const QString message = QStringLiteral("[2026-05-04 08:00:00]消息");
        log.addMessage(message);

        // The count text now appears and includes the loaded lines: 3 + 1 gives 4.
        QCOMPARE(log.countText(), QStringLiteral("4条"));
        QCOMPARE(log.logCount(), 4);
        QVERIFY(!log.logFirstLine());
        QCOMPARE(log.lines(), threeLines + QStringList{message});
        // The text has breaks only between lines, while the file also has one after the last line.
        // That final break lets the next message start on a line of its own.
        QCOMPARE(log.text(), (threeLines + QStringList{message}).join(QStringLiteral("\r\n")));
        QCOMPARE(folder.readBytes(logName), fileOf(threeLines + QStringList{message}));
        // An added message is announced by itself and without a reset, so a listener can append it
        // instead of taking over the whole text again.
        QCOMPARE(appended.count(), 1);
        QCOMPARE(appended.at(0).at(0).toString(), message);
        QCOMPARE(reset.count(), 0);

        log.addMessage(QStringLiteral("second"));
        QCOMPARE(folder.readBytes(logName), fileOf(threeLines + QStringList{message, QStringLiteral("second")}));
    }

    // The columns follow one file through time: stored is what load finds, rewritten is what load
    // leaves, and afterMessage is the result of adding m.
    void loadAndRewriteDropEmptyLines_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("rewritten");
        QTest::addColumn<QByteArray>("afterMessage");

        QTest::newRow("empty lines between")
            << gb(QStringLiteral("甲\r\n\r\n乙\r\n\r\n\r\n丙\r\n"))
            << QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}
            << gb(QStringLiteral("甲\r\n乙\r\n丙\r\n")) << gb(QStringLiteral("甲\r\n乙\r\n丙\r\nm\r\n"));
        QTest::newRow("empty lines at both ends")
            << gb(QStringLiteral("\r\n\r\n甲\r\n\r\n")) << QStringList{QStringLiteral("甲")}
            << gb(QStringLiteral("甲\r\n")) << gb(QStringLiteral("甲\r\nm\r\n"));
        QTest::newRow("lf line ends") << QByteArray("a\n\nb\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                      << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\nm\r\n");
        // A hand-edited file without its last break: the message must not
        // be glued onto the last line.
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{QStringLiteral("a"), QStringLiteral("b")}
                                        << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\nm\r\n");
        // The byte-order mark selects UTF-8 for reading. The file is then saved in the code page
        // without the mark, so its bytes change even where the text does not.
        QTest::newRow("utf-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("甲\r\n\r\n乙\r\n").toUtf8()
            << QStringList{QStringLiteral("甲"), QStringLiteral("乙")} << gb(QStringLiteral("甲\r\n乙\r\n"))
            << gb(QStringLiteral("甲\r\n乙\r\nm\r\n"));
        // With nothing left after tidying the file is zero bytes long, not a single break, and m
        // becomes the first line.
        QTest::newRow("only empty lines")
            << QByteArray("\r\n\r\n") << QStringList{} << QByteArray() << QByteArray("m\r\n");
    }

    void loadAndRewriteDropEmptyLines()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, rewritten);
        QFETCH(QByteArray, afterMessage);
        TempProgramFolder folder;
        folder.writeBytes(logName, stored);
        MessageLog log;
        log.load();

        QCOMPARE(log.lines(), lines);
        QCOMPARE(log.logCount(), int(lines.size()));
        // Load has already tidied the file at this point. The explicit rewrite that follows must
        // change nothing more.
        QCOMPARE(folder.readBytes(logName), rewritten);
        log.tidyAndRewrite();
        QCOMPARE(folder.readBytes(logName), rewritten);
        log.addMessage(QStringLiteral("m"));
        QCOMPARE(folder.readBytes(logName), afterMessage);
        QCOMPARE(log.countText(), QStringLiteral("%1条").arg(lines.size() + 1));
    }

    void missingFileStartsEmptyAndWritesOnFirstMessage()
    {
        TempProgramFolder folder;
        MessageLog log;
        log.load();
        // Loading does not create the file; the first message does.
        QVERIFY(!folder.exists(logName));
        QCOMPARE(log.logCount(), 0);

        log.addMessage(QStringLiteral("[2026-05-04 08:00:00]一"));
        QCOMPARE(folder.readBytes(logName), gb(QStringLiteral("[2026-05-04 08:00:00]一\r\n")));
        QCOMPARE(log.countText(), QStringLiteral("1条"));
    }

    void messageIsOneLine()
    {
        TempProgramFolder folder;
        MessageLog log;
        log.load();
        QSignalSpy added(&log, &MessageLog::messageAdded);

        // A CR LF pair becomes one space, not two, and a lone LF becomes one as well. Otherwise
        // one message would count as several lines at the next load.
        log.addMessage(QStringLiteral("错误:\r\n第二行\n第三行"));
        // The tab, the escape character, the Unicode line separator and the delete character each
        // become a space. The one at the end is kept, so the expected text ends in a space.
        log.addMessage(QStringLiteral("名称\t含\x1b[31m控制\u2028字符\x7f"));
        // An empty message, and one with nothing but breaks and a tab, is dropped: no line, no
        // count and no signal. Two of the four calls therefore remain.
        log.addMessage(QString());
        log.addMessage(QStringLiteral("\r\n\t"));

        QCOMPARE(log.lines(),
                 (QStringList{QStringLiteral("错误: 第二行 第三行"), QStringLiteral("名称 含 [31m控制 字符 ")}));
        QCOMPARE(log.logCount(), 2);
        QCOMPARE(added.count(), 2);
    }

    void clearLeavesEmptyFileAndNextMessageIsFirstLine()
    {
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(threeLines));
        MessageLog log;
        log.load();
        log.addMessage(QStringLiteral("x"));
        QSignalSpy reset(&log, &MessageLog::textReset);
        QSignalSpy countText(&log, &MessageLog::countTextChanged);

        log.clear();

        // Clearing sends one reset and one count change, so listeners are not told twice.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(countText.count(), 1);
        QCOMPARE(log.countText(), QString());
        QCOMPARE(log.logCount(), 0);
        QCOMPARE(log.text(), QString());
        // The file is emptied rather than deleted.
        QVERIFY(folder.exists(logName));
        QCOMPARE(folder.readBytes(logName).size(), 0);

        log.addMessage(QStringLiteral("[2026-05-04 09:00:00]新"));
        QCOMPARE(log.text(), QStringLiteral("[2026-05-04 09:00:00]新"));
        QCOMPARE(folder.readBytes(logName), gb(QStringLiteral("[2026-05-04 09:00:00]新\r\n")));
        QCOMPARE(log.countText(), QStringLiteral("1条"));
    }

    void messagePastLimitLeavesOnlyTheClearingNotice()
    {
        // The clearing notice carries the current time, so a fixed clock is needed to compare its
        // exact text.
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)));
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(numberedLines(MessageLog::MaxMessages)));
        MessageLog log;
        log.load();
        // A file that is exactly full loads unchanged; it takes one more message to trigger the
        // clearing.
        QCOMPARE(log.logCount(), MessageLog::MaxMessages);
        QSignalSpy added(&log, &MessageLog::messageAdded);

        // This message goes over the limit and is dropped along with the old lines. The single
        // messageAdded signal goes with a log that holds just the notice.
        log.addMessage(QStringLiteral("第36501条"));

        const QString notice = QStringLiteral("[2026-05-04 10:20:30]消息已超出36500条,已自动清空");
        QCOMPARE(added.count(), 1);
        QCOMPARE(log.lines(), QStringList{notice});
        QCOMPARE(log.text(), notice);
        QCOMPARE(folder.readBytes(logName), gb(notice) + "\r\n");
        QCOMPARE(log.countText(), QString());
        // The notice is a line but not a counted message: lines has one entry while the count is
        // 0. The next message therefore makes the count 1 with two lines in the file.
        QCOMPARE(log.logCount(), 0);

        log.addMessage(QStringLiteral("next"));
        QCOMPARE(log.logCount(), 1);
        QCOMPARE(log.countText(), QStringLiteral("1条"));
        QCOMPARE(folder.readBytes(logName), gb(notice) + "\r\nnext\r\n");
    }

    // The other side of the limit: one below the maximum plus one message is exactly the maximum,
    // and nothing is cleared.
    void messageAtLimitIsKept()
    {
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(numberedLines(MessageLog::MaxMessages - 1)));
        MessageLog log;
        log.load();

        log.addMessage(QStringLiteral("last"));

        QCOMPARE(log.logCount(), MessageLog::MaxMessages);
        QCOMPARE(log.lines().size(), MessageLog::MaxMessages);
        QCOMPARE(log.lines().last(), QStringLiteral("last"));
    }

    void messageBeforeLoadGoesBehindLoadedLines()
    {
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(threeLines));
        MessageLog log;
        log.addMessage(QStringLiteral("[2026-05-04 08:00:00]早到的消息"));
        // Before load the log does not know what the file holds, so it must not write; doing so
        // could overwrite the three stored lines.
        QCOMPARE(folder.readBytes(logName), fileOf(threeLines));

        // Load puts the held message behind the stored lines and saves the result. Since a message
        // was added, the count text shows 4, unlike after a load with nothing held.
        log.load();

        const QStringList expected = threeLines + QStringList{QStringLiteral("[2026-05-04 08:00:00]早到的消息")};
        QCOMPARE(log.lines(), expected);
        QCOMPARE(folder.readBytes(logName), fileOf(expected));
        QCOMPARE(log.logCount(), 4);
        QCOMPARE(log.countText(), QStringLiteral("4条"));
    }

    void programWideMessagesReachTheInstalledLog()
    {
        TempProgramFolder folder;
        // With no log installed the message is kept and handed over at installation. The log then
        // holds it until load, so both early messages come out in the order they were sent.
        addMessage(QStringLiteral("before install"));
        MessageLog log;
        installMessageLog(&log);
        addMessage(QStringLiteral("before load"));
        log.load();
        addMessage(QStringLiteral("after load"));

        QCOMPARE(log.lines(), (QStringList{QStringLiteral("before install"), QStringLiteral("before load"),
                                           QStringLiteral("after load")}));
        QCOMPARE(folder.readBytes(logName), QByteArray("before install\r\nbefore load\r\nafter load\r\n"));
    }

    void destroyedLogIsNoLongerInstalled()
    {
        TempProgramFolder folder;
        {
            // The inner scope destroys the log while it is installed. Its destruction must also
            // uninstall it, or the next program-wide message would go to a dead object.
            MessageLog gone;
            installMessageLog(&gone);
        }
        addMessage(QStringLiteral("kept for the next log"));
        MessageLog log;
        installMessageLog(&log);
        log.load();
        installMessageLog(nullptr);
        QCOMPARE(log.lines(), QStringList{QStringLiteral("kept for the next log")});
    }

    void failedWriteKeepsLinesAndNextWriteHasEverything()
    {
        TempProgramFolder folder;
        folder.writeBytes(logName, fileOf(threeLines));
        MessageLog log;
        log.load();
        QVERIFY(QFile::remove(folder.file(logName)));
        // A directory with the log's name makes writing fail without depending on file
        // permissions.
        QVERIFY(QDir(folder.path()).mkdir(logName));

        const QRegularExpression warning(QStringLiteral("^message log: cannot write"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        log.addMessage(QStringLiteral("one"));
        // One warning is expected for the first failure. From here on the same warning fails the
        // test, so a lasting fault must not be reported with every message.
        QTest::failOnWarning(warning);
        log.addMessage(QStringLiteral("two"));
        QVERIFY(!log.fileInSync());
        QCOMPARE(log.lines(), threeLines + QStringList({QStringLiteral("one"), QStringLiteral("two")}));
        QCOMPARE(log.logCount(), 5);

        QVERIFY(QDir(folder.path()).rmdir(logName));
        // Once the name is free, the next message writes everything again. Appending just the
        // newest line would lose the loaded lines as well as one and two.
        log.addMessage(QStringLiteral("three"));
        QVERIFY(log.fileInSync());
        QCOMPARE(
            folder.readBytes(logName),
            fileOf(threeLines + QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")})));
    }

    void fileThatIsNoTextIsKeptAsideAndNamed()
    {
        // The kept file's name and the notice both contain the time, so the clock is fixed at
        // 08:00:00.
        FakeClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0, 0)));
        TempProgramFolder folder;
        const QByteArray garbage = TestMedia::randomBytes(16 * 1024, 5);
        folder.writeBytes(logName, garbage);
        MessageLog log;
        // Held before load, this message comes ahead of the notice that load adds.
        log.addMessage(QStringLiteral("held"));
        log.load();

        const QString keptAs = QStringLiteral("【PLAYLOG】-无法读取-20260504-080000.txt");
        QCOMPARE(folder.readBytes(keptAs), garbage);
        const QStringList lines = {QStringLiteral("held"),
                                   QStringLiteral("[2026-05-04 08:00:00]消息记录文件无法读取，已改名保留为：") +
                                       keptAs};
        QCOMPARE(log.lines(), lines);
        QCOMPARE(folder.readBytes(logName), fileOf(lines));

        // A second one in the same second does not take the first one's name.
        folder.writeBytes(logName, garbage);
        // The clock has not moved, so the kept name is already taken. The suffix -1 makes it
        // unique and the first kept file stays untouched.
        MessageLog again;
        again.load();
        QCOMPARE(folder.readBytes(QStringLiteral("【PLAYLOG】-无法读取-20260504-080000-1.txt")), garbage);
        QCOMPARE(folder.readBytes(keptAs), garbage);
    }

    void unreadableFileLeavesLogAsItWas()
    {
        TempProgramFolder folder;
        // The name exists but is a directory, so load can neither read it nor save the held
        // message. The failed save gives the warning expected below.
        QVERIFY(QDir(folder.path()).mkdir(logName));
        MessageLog log;
        log.addMessage(QStringLiteral("held"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^message log: cannot write")));
        log.load();
        // The held message survives the failed load and is still counted.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("held")});
        QCOMPARE(log.logCount(), 1);
    }
};

QTEST_GUILESS_MAIN(MessageLogTest)
#include "messagelog_test.moc"
