#include "platform/textcodec.h"

#include <QTest>

class TextCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodesChineseAsGbkBytes()
    {
        QCOMPARE(TextCodec::encode(u"[复选控制]"), QByteArray::fromHex("5bb8b4d1a1bfd8d6c65d"));
        QCOMPARE(TextCodec::decode(QByteArray::fromHex("5bb8b4d1a1bfd8d6c65d")), QStringLiteral("[复选控制]"));
    }

    void readsUtf8WhenFileStartsWithBom()
    {
        QCOMPARE(TextCodec::decode(QByteArray("\xEF\xBB\xBF") + QStringLiteral("开").toUtf8()), QStringLiteral("开"));
    }

    void aTextCutInsideACharacterLeavesNothingForTheNext()
    {
        // 0xD6 opens a two-byte character and "A" could end it.
        const QString cut = TextCodec::decode(QByteArray("\xd6"));
        QCOMPARE(TextCodec::decode(QByteArray("A")), QStringLiteral("A"));
        QCOMPARE(TextCodec::decode(QByteArray("\xd6")), cut);
    }

    void keepsCharactersGbkLacks()
    {
        const QString rare = QStringLiteral("€😀");
        QCOMPARE(TextCodec::decode(TextCodec::encode(rare)), rare);
    }

    void truncatesWithoutSplittingACharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcd");
        QTest::newRow("chinese, odd limit") << QStringLiteral("开关开") << 5 << QStringLiteral("开关");
        QTest::newRow("mixed exact") << QStringLiteral("a开b") << 3 << QStringLiteral("a开");
        QTest::newRow("zero") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("fits") << QStringLiteral("开") << 99 << QStringLiteral("开");
    }
    void truncatesWithoutSplittingACharacter()
    {
        QFETCH(QString, text);
        QFETCH(int, maxBytes);
        QFETCH(QString, expected);
        QCOMPARE(TextCodec::truncateToBytes(text, maxBytes), expected);
    }
};

QTEST_GUILESS_MAIN(TextCodecTest)
#include "textcodec_test.moc"
