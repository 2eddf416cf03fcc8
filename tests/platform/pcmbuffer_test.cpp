#include "platform/pcmbuffer.h"

#include <QTest>

#include <thread>

// The buffer between a synthesis and its readers on other threads.
class PcmBufferTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aReaderWaitsForWhatIsMadeThenSeesTheEnd()
    {
        PcmBuffer pcm;
        char data[8] = {};
        std::thread maker([&pcm] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pcm.append("abcd", 4);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pcm.append("ef", 2);
            pcm.finish();
        });
        QCOMPARE(pcm.read(0, data, 8), qint64(4)); // waited for the first piece, took what was there
        QCOMPARE(QByteArray(data, 4), QByteArray("abcd"));
        QCOMPARE(pcm.read(4, data, 8), qint64(2));
        maker.join();
        QCOMPARE(pcm.read(6, data, 8), qint64(0)); // the end
        QCOMPARE(pcm.read(2, data, 3), qint64(3));
        QCOMPARE(QByteArray(data, 3), QByteArray("cde"));
        QCOMPARE(pcm.finishedSize(), qint64(6));
        QCOMPARE(pcm.read(4, data, 8, 8), qint64(2)); // the end comes before the amount asked for
    }

    void aReaderAskingForMoreWaitsForAll()
    {
        PcmBuffer pcm;
        char data[8] = {};
        std::thread maker([&pcm] {
            for (const char *piece : {"ab", "cd", "ef"}) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                pcm.append(piece, 2);
            }
        });
        QCOMPARE(pcm.read(0, data, 8, 6), qint64(6));
        QCOMPARE(QByteArray(data, 6), QByteArray("abcdef"));
        maker.join();
    }

    void releasedBytesAreGoneAndClosingEndsAWait()
    {
        PcmBuffer pcm;
        pcm.append("abcdef", 6);
        pcm.releaseBefore(4);
        char data[8] = {};
        QCOMPARE(pcm.read(2, data, 2), qint64(-1));
        QCOMPARE(pcm.peek(2, 4), QByteArray("ef")); // what is left of the range
        QCOMPARE(pcm.size(), qint64(6));
        QCOMPARE(pcm.finishedSize(), qint64(-1));

        // A reader told to stop, then every reader of a closed buffer, returns from its wait.
        std::atomic_bool stop{false};
        qint64 stopped = 0;
        std::thread reader([&] { stopped = pcm.read(6, data, 2, stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        stop = true;
        pcm.wakeReaders();
        reader.join();
        QCOMPARE(stopped, qint64(-1));
        qint64 closed = 0;
        std::thread waiting([&] { closed = pcm.read(6, data, 2); });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pcm.close();
        waiting.join();
        QCOMPARE(closed, qint64(-1));
        pcm.append("gh", 2); // a closed buffer takes nothing more
        QCOMPARE(pcm.size(), qint64(6));
    }
};

QTEST_GUILESS_MAIN(PcmBufferTest)
#include "pcmbuffer_test.moc"
