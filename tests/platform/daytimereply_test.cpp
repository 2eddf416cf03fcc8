/*
 * Feeds literal reply bytes to DaytimeReply::read and checks the status and UTC time that come
 * back. Each row pairs the bytes received so far with whether the peer has closed the connection,
 * because an unfinished line is to be waited for while the connection is open and judged once it
 * is closed. The data function fills the table and the test function runs once per row.
 */
#include "platform/daytimereply.h"

#include <QTest>

using DaytimeReply::Status;

class DaytimeReplyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsEachKindOfReply_data();
    void readsEachKindOfReply();
};

void DaytimeReplyTest::readsEachKindOfReply_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QDateTime>("utc");
    // The rows' 26-12-17 23:30:00 must become this value: the two-digit year counts from 2000 and
    // the time is UTC.
    const QDateTime example(QDate(2026, 12, 17), QTime(23, 30, 0), Qt::UTC);
    const QByteArray healthy("\n61391 26-12-17 23:30:00 00 0 0 812.3 UTC(NIST) * \n");

    QTest::newRow("healthy") << healthy << false << int(Status::Healthy) << example;
    QTest::newRow("healthy, closed") << healthy << true << int(Status::Healthy) << example;
    // Differs from the healthy line in one digit, the 1 before 812.3. The date is still well
    // formed, yet no time may be returned.
    QTest::newRow("unhealthy") << QByteArray("\n61391 26-12-17 23:30:00 00 0 1 812.3 UTC(NIST) * \n") << false
                               << int(Status::Unhealthy) << QDateTime();
    QTest::newRow("short, closed") << QByteArray("\n61391 26-12-17 23:30:00\n") << true << int(Status::Unhealthy)
                                   << QDateTime();
    QTest::newRow("first part of a split reply")
        << QByteArray("\n61391 26-12-17 23:3") << false << int(Status::Incomplete) << QDateTime();
    QTest::newRow("only the opening line feed") << QByteArray("\n") << false << int(Status::Incomplete) << QDateTime();
    QTest::newRow("split reply, peer closed before the line ended")
        << QByteArray("\n61391 26-12-17 23:30:00 00 0 0 812.3") << true << int(Status::Healthy) << example;
    // Month 13 and day 40 have the right shape but name no date, so the result is Unreadable and
    // not Unhealthy.
    QTest::newRow("impossible date") << QByteArray("\n61391 26-13-40 23:30:00 00 0 0 812.3 UTC(NIST) * \n") << false
                                     << int(Status::Unreadable) << QDateTime();
    // The peer is still connected, but at MaxBytes the reader must stop answering Incomplete, or a
    // caller would wait on endless input.
    QTest::newRow("a kilobyte without a line break")
        << QByteArray(DaytimeReply::MaxBytes, 'x') << false << int(Status::Unhealthy) << QDateTime();
}

void DaytimeReplyTest::readsEachKindOfReply()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, closed);
    // QFETCH must name the type given to addColumn, so the status travels as int and is cast on
    // both sides.
    QFETCH(int, status);
    QFETCH(QDateTime, utc);
    const DaytimeReply::Reading reading = DaytimeReply::read(received, closed);
    QCOMPARE(int(reading.status), status);
    QCOMPARE(reading.utc, utc);
}

QTEST_GUILESS_MAIN(DaytimeReplyTest)
#include "daytimereply_test.moc"
