/*
 * Checks the slide show's rules without a window: how typed seconds become a timer interval, and
 * which picture a tick puts up. The interval rule is a static function fed from a data table. The
 * order rules run on an object that is first given its pictures; select, upcoming and tick then
 * share one position, and the returned Tick carries both the index and whether the clock should
 * stop.
 */
#include "playback/slideshow.h"

#include <QTest>

class SlideShowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void switchTimeGivesAnIntervalThatNeverFiresWithoutPause_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("ms");
        QTest::newRow("5") << "5" << 5000;
        QTest::newRow("60") << "60" << 60000;
        QTest::newRow("999 capped") << "999" << 60000;
        // 4294968 s is 4294968000 ms, which would wrap to 704 ms in 32 bits, so the cap must take
        // effect before any such wrap.
        QTest::newRow("overflows in 32 bits") << "4294968" << 60000;
        QTest::newRow("huge") << "99999999999999999999" << 60000;
        QTest::newRow("blanks and a fraction") << " 7.9 " << 7000;
        QTest::newRow("zero: off") << "0" << 0;
        QTest::newRow("negative: off") << "-3" << 0;
        QTest::newRow("not a number: off") << "abc" << 0;
        QTest::newRow("empty: off") << "" << 0;
    }
    void switchTimeGivesAnIntervalThatNeverFiresWithoutPause()
    {
        QFETCH(QString, seconds);
        QFETCH(int, ms);
        QCOMPARE(SlideShow::intervalOf(seconds), ms);
    }

    void loopOrderWrapsAndRandomOrderDrawsAnyPicture()
    {
        SlideShow loop;
        loop.setPictures({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(loop.tick().index, 0); // nothing on show yet: the first
        // Index 2 is the last of three, so the next tick has to wrap to 0.
        loop.select(2);
        const SlideShow::Tick wrapped = loop.tick();
        QCOMPARE(wrapped.index, 0);
        QVERIFY(!wrapped.stopClock);
        QCOMPARE(loop.tick().index, 1);
        QCOMPARE(loop.currentPicture(), QStringLiteral("b"));

        // The first tick takes 2, the first upcoming() takes the second 2 and holds it for the
        // repeated call and the next tick, and the last tick takes 0. A second draw inside
        // upcoming() would return 0 and fail.
        QList<int> draws = {2, 2, 0};
        SlideShow random([&draws](int n) {
            Q_ASSERT(n == 3);
            return draws.takeFirst();
        });
        random.setPictures({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        random.setOrder(SlideShow::Random);
        QCOMPARE(random.tick().index, 2);
        // The picture decoded ahead is the one the tick then shows.
        QCOMPARE(random.upcoming(), 2);
        QCOMPARE(random.upcoming(), 2);
        QCOMPARE(random.tick().index, 2); // the same picture may come twice
        QCOMPARE(random.tick().index, 0);
        QVERIFY(draws.isEmpty());
    }

    void onePictureOrNoneStopsTheClock()
    {
        SlideShow show;
        show.setPictures({QStringLiteral("only")});
        const SlideShow::Tick one = show.tick();
        QCOMPARE(one.index, 0);
        QVERIFY(one.stopClock);
        show.setPictures({});
        const SlideShow::Tick none = show.tick();
        QCOMPARE(none.index, -1);
        QVERIFY(none.stopClock);
    }
};

QTEST_GUILESS_MAIN(SlideShowTest)
#include "slideshow_test.moc"
