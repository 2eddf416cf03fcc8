/*
 * Checks where a second monitor is found relative to the primary, which texts count as numbers,
 * and how size and logo position texts are judged. The inputs are plain rectangles and strings, so
 * no display is needed. The tables come in pairs: a function ending in _data fills the rows, and
 * Qt Test calls the function of the same name once for each row.
 */
#include "playback/monitorprobe.h"
#include "playback/playsizerules.h"

#include <QTest>

using OptionalRect = std::optional<QRect>;
// Table columns and QFETCH carry values through Qt's meta-type system, so the optional rectangle
// is declared to it before a column uses it.
Q_DECLARE_METATYPE(OptionalRect)

class MonitorProbeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsTheSecondMonitorRelativeToThePrimary_data()
    {
        QTest::addColumn<QRect>("primary");
        QTest::addColumn<QList<QRect>>("others");
        QTest::addColumn<OptionalRect>("found");
        const QRect full(0, 0, 1920, 1080);
        // An empty optional, not an empty rectangle, is the answer when there is no second
        // monitor.
        QTest::newRow("one monitor") << full << QList<QRect>{} << OptionalRect();
        QTest::newRow("right") << full << QList<QRect>{{1920, 0, 1366, 768}} << OptionalRect(QRect(1920, 0, 1366, 768));
        QTest::newRow("left") << full << QList<QRect>{{-1920, 0, 1920, 1080}}
                              << OptionalRect(QRect(-1920, 0, 1920, 1080));
        QTest::newRow("below") << full << QList<QRect>{{0, 1080, 1280, 720}} << OptionalRect(QRect(0, 1080, 1280, 720));
        QTest::newRow("above") << full << QList<QRect>{{0, -1080, 1920, 1080}}
                               << OptionalRect(QRect(0, -1080, 1920, 1080));
        QTest::newRow("right and lower: its real top")
            << full << QList<QRect>{{1920, 312, 1366, 768}} << OptionalRect(QRect(1920, 312, 1366, 768));
        // Left stands first in the list and right is still found, so the side decides and not the
        // order.
        QTest::newRow("right wins over left") << full << QList<QRect>{{-1024, 0, 1024, 768}, {1920, 0, 1024, 768}}
                                              << OptionalRect(QRect(1920, 0, 1024, 768));
        // The found corner is measured from the primary's corner: 0 - 1920 = -1920, although the
        // monitor itself starts at 0.
        QTest::newRow("primary away from the origin") << QRect(1920, 0, 1920, 1080) << QList<QRect>{{0, 0, 1920, 1080}}
                                                      << OptionalRect(QRect(-1920, 0, 1920, 1080));
    }
    void findsTheSecondMonitorRelativeToThePrimary()
    {
        QFETCH(QRect, primary);
        QFETCH(QList<QRect>, others);
        QFETCH(OptionalRect, found);
        const QRect playWindow(primary.topLeft(), QSize(1024, 768));
        // The primary is in the list of all monitors as well, so the probe has to pass over it;
        // the row with one monitor would fail otherwise.
        const MonitorProbeResult result = probeMonitors(primary, QList<QRect>{primary} + others, playWindow);
        QCOMPARE(result.primarySize, primary.size());
        QCOMPARE(result.second, found);
        QCOMPARE(secondScreenText(result), found ? sizeText(found->size()) : QStringLiteral("未找到"));
    }

    void numberGrammarOfTheBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signedOk");
        QTest::addColumn<bool>("sizeOk");
        QTest::newRow("plain") << QStringLiteral("1024") << true << true;
        QTest::newRow("blanks around") << QStringLiteral(" 1024 ") << true << true;
        QTest::newRow("negative") << QStringLiteral("-1920") << true << false;
        QTest::newRow("plus") << QStringLiteral("+5") << true << true;
        QTest::newRow("letters") << QStringLiteral("12a") << false << false;
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("fraction") << QStringLiteral("1.5") << false << false;
        QTest::newRow("exponent") << QStringLiteral("1e3") << false << false;
        // Digits alone are not enough: the value must also fit an int, whose largest value is
        // 2147483647.
        QTest::newRow("beyond int") << QStringLiteral("99999999999") << false << false;
        QTest::newRow("sign alone") << QStringLiteral("-") << false << false;
    }
    void numberGrammarOfTheBoxes()
    {
        QFETCH(QString, text);
        QFETCH(bool, signedOk);
        QFETCH(bool, sizeOk);
        QCOMPARE(PlaySizeRules::isNumberText(text), signedOk);
        // Passing false refuses a minus sign, while a plus sign is still accepted, as the rows for
        // -1920 and +5 show.
        QCOMPARE(PlaySizeRules::isNumberText(text, false), sizeOk);
    }

    void presetsMatchTheirTexts()
    {
        QCOMPARE(PlaySizeRules::presetFor(QStringLiteral("1440"), QStringLiteral("900"), 5), 2);
        QCOMPARE(PlaySizeRules::presetFor(QStringLiteral("1000"), QStringLiteral("700"), 2), 0);
        QCOMPARE(PlaySizeRules::presetFor(QStringLiteral("2560"), QStringLiteral("1440"), 0), 0);
        // The same pair gave 2 above. The blank before 1440 makes it 0, since the texts must match
        // exactly, even though isNumberText accepts blanks around a number.
        QCOMPARE(PlaySizeRules::presetFor(QStringLiteral(" 1440"), QStringLiteral("900"), 5), 0);
        // 800 lies beyond the limit of 768 and is refused, while 768 itself is accepted below. A
        // text that is not a number is refused too.
        QVERIFY(!PlaySizeRules::logoPositionValid(QStringLiteral("800"), QStringLiteral("0"), QStringLiteral("768"),
                                                  QStringLiteral("1024")));
        QVERIFY(PlaySizeRules::logoPositionValid(QStringLiteral("768"), QStringLiteral("0"), QStringLiteral("768"),
                                                 QStringLiteral("1024")));
        QVERIFY(!PlaySizeRules::logoPositionValid(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("768"),
                                                  QStringLiteral("1024")));
    }
};

QTEST_GUILESS_MAIN(MonitorProbeTest)
#include "monitorprobe_test.moc"
