#include "speechtasks/speechtaskstore.h"

#include "fakes/speechtaskfixtures.h"
#include "fakes/tempprogramfolder.h"
#include "store/messagelog.h"
#include "forerunnerfile.h"

#include <QTest>

using namespace ForerunnerFile;
using SpeechTaskFixtures::saturdayAt;

namespace {
const QString ttsFile = QStringLiteral("【TTS】.ini");
} // namespace

class SpeechTaskStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void leavesAGapFreeFileAloneAndRewritesItOnlyWhenAsked()
    {
        TempProgramFolder folder;
        const QByteArray bytes =
            editorSection(1, zaoJian, "08:00:05", "1") + rewriteSection(2, wuJian, "07:59:00", "2");
        folder.writeBytes(ttsFile, bytes);
        SpeechTaskStore store;
        store.getTTS_ini(saturdayAt(7 * 3600));
        QCOMPARE(folder.readBytes(ttsFile), bytes);
        QCOMPARE(store.tasks().size(), 2);
        // 08:09:00 to 23:09:00 and 08:10:05 to 23:00:05, every 10 minutes.
        QCOMPARE(store.today().rows().size(), size_t(91 + 90));
        QCOMPARE(store.today().rows()[0].occurrence.second, 8 * 3600 + 9 * 60);

        // The editor adds a task after the load; the rewrite keeps it.
        SpeechTask added = store.tasks().at(0);
        added.value(SpeechTask::Name) = QStringLiteral("眼保健操");
        added.value(SpeechTask::TimeStart) = QStringLiteral("10:00:05");
        QCOMPARE(SpeechTaskFile::station().add(added), 3);
        QVERIFY(store.SaveTTS_List());
        QCOMPARE(folder.readBytes(ttsFile), rewriteSection(1, wuJian, "07:59:00", "1") +
                                                rewriteSection(2, zaoJian, "08:00:05", "2") +
                                                rewriteSection(3, yanBao, "10:00:05", "3"));
        QCOMPARE(store.tasks().at(0).name(), QStringLiteral("午间广播"));
        QCOMPARE(store.tasks().at(0).section, 1);
    }

    void closesAGapAndListsTodayByTheNewNumbers()
    {
        TempProgramFolder folder;
        folder.writeBytes(ttsFile,
                          editorSection(1, zaoJian, "08:00:05", "1") + editorSection(3, wuJian, "07:59:00", "3"));
        MessageLog messages;
        messages.load();
        installMessageLog(&messages);
        const QStringList &log = messages.lines();
        SpeechTaskStore store;
        store.getTTS_ini(saturdayAt(7 * 3600));
        QCOMPARE(folder.readBytes(ttsFile),
                 rewriteSection(1, wuJian, "07:59:00", "1") + rewriteSection(2, zaoJian, "08:00:05", "2"));
        QCOMPARE(store.tasks().at(1).section, 2);
        QCOMPARE(store.tasks().at(1).value(SpeechTask::Index), QStringLiteral("2"));
        const WaitingRow &first = store.today().rows()[0];
        QCOMPARE(first.occurrence.name, QStringLiteral("午间广播"));
        QCOMPARE(first.occurrence.task, 1);
        QCOMPARE(log.size(), 1);
    }

    void runsNoLoadOrRewriteInsideALoad()
    {
        TempProgramFolder folder;
        folder.writeBytes(ttsFile, editorSection(2, zaoJian, "08:00:05", "2"));
        SpeechTaskStore store;
        bool rewriteInside = true;
        int lines = 0;
        MessageLog messages;
        messages.load();
        installMessageLog(&messages);
        QObject::connect(&messages, &MessageLog::lineAppended, [&] {
            if (++lines > 1)
                return;
            rewriteInside = store.SaveTTS_List();
            SpeechDay sunday = saturdayAt(7 * 3600);
            sunday.date = QDate(2026, 12, 20);
            store.getTTS_ini(sunday);
            QVERIFY(store.loading());
        });
        store.getTTS_ini(saturdayAt(7 * 3600));
        QVERIFY(!rewriteInside);
        QVERIFY(!store.loading());
        QCOMPARE(store.today().date(), QDate(2026, 12, 20));
        QVERIFY(store.outOfDate(QDate(2026, 12, 21)));
        QVERIFY(!store.outOfDate(QDate(2026, 12, 20)));
        QCOMPARE(folder.readBytes(ttsFile), rewriteSection(1, zaoJian, "08:00:05", "1"));
    }

    void reportsAFailedRewriteAndKeepsTheFile()
    {
        TempProgramFolder folder;
        const QByteArray bytes = editorSection(1, zaoJian, "08:00:05", "1") + "\xff\xfe\x80=broken\r\n" +
                                 editorSection(3, wuJian, "07:59:00", "3");
        folder.writeBytes(ttsFile, bytes);
        MessageLog messages;
        messages.load();
        installMessageLog(&messages);
        const QStringList &log = messages.lines();
        SpeechTaskStore store;
        store.getTTS_ini(saturdayAt(7 * 3600));
        QCOMPARE(folder.readBytes(ttsFile), bytes);
        QVERIFY(!log.filter(QStringLiteral("重写失败")).isEmpty());
        QCOMPARE(store.tasks().size(), 2);
        // 午间广播 of section 3: the numbers of the file, which kept them.
        QCOMPARE(store.today().rows()[0].occurrence.task, 3);
        QVERIFY(!store.SaveTTS_List());
    }
};

QTEST_GUILESS_MAIN(SpeechTaskStoreTest)
#include "speechtaskstore_test.moc"
