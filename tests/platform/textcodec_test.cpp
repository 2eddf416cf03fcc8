/*
 * Checks how text is turned into code-page bytes and back, and how bytes that are no text are
 * recognised. decode takes a whole file and honours a byte-order mark, decodeLine takes a single
 * line and is told whether it may carry one, and decodeImported has to work out the encoding from
 * the bytes. The readable flag is an optional output beside the decoded text. Each call must stand
 * alone, with no decoder state left for the next.
 */
#include "platform/textcodec.h"

#include <QTest>

class TextCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodesChineseAsGbkBytes()
    {
        // The brackets stay single bytes, 5b and 5d, and the four characters take two each: b8b4,
        // d1a1, bfd8, d6c6.
        QCOMPARE(TextCodec::encode(u"[复选控制]"), QByteArray::fromHex("5bb8b4d1a1bfd8d6c65d"));
        QCOMPARE(TextCodec::decode(QByteArray::fromHex("5bb8b4d1a1bfd8d6c65d")), QStringLiteral("[复选控制]"));
    }

    void controlCharactersAreUnicodesCategoryCc()
    {
        // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and
        // the loop would not end.
        for (char32_t c = 0; c <= 0xFFFF; ++c)
            QCOMPARE(TextCodec::isControl(QChar(c)), QChar::category(c) == QChar::Other_Control);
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

    void onlyTheStartOfAFileCarriesAByteOrderMark()
    {
        // Read as code page, EF BB gives 锘, and BF pairs with the following "[" (5B) to give 縖, so
        // the bracket disappears into a character.
        const QByteArray mark("\xEF\xBB\xBF");
        QCOMPARE(TextCodec::decode(mark + QStringLiteral("开").toUtf8()), QStringLiteral("开"));
        // At the head of a later line the same bytes are code-page characters.
        QCOMPARE(TextCodec::decodeLine(mark + "[a]", false), QStringLiteral("锘縖a]"));
    }

    void tellsTextFromBytesThatAreNot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fileReadable");
        QTest::addColumn<bool>("lineReadable");
        QTest::newRow("code-page text with a tab") << TextCodec::encode(u"复选控制=开\t1") << true << true;
        // A whole file may contain line breaks but a single line may not, which is where the two
        // flags differ.
        QTest::newRow("line breaks") << QByteArray("a\r\nb\n") << true << false;
        QTest::newRow("byte the code page lacks") << QByteArray("a\x80z") << false << false;
        // Dropping the last byte leaves the first half of 开 with nothing to complete it.
        QTest::newRow("character cut at the end") << TextCodec::encode(u"a开").chopped(1) << false << false;
        // The explicit length keeps the bytes after the NUL, where the constructor would otherwise
        // stop.
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false << false;
        QTest::newRow("escape") << QByteArray("a\x1b[0m") << false << false;
    }

    void tellsTextFromBytesThatAreNot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fileReadable);
        QFETCH(bool, lineReadable);
        // Preset to the opposite of the expected value, so a call that leaves the flag untouched
        // fails.
        bool readable = !fileReadable;
        TextCodec::decode(bytes, &readable);
        QCOMPARE(readable, fileReadable);
        readable = !lineReadable;
        TextCodec::decodeLine(bytes, false, &readable);
        QCOMPARE(readable, lineReadable);
    }

    void tellsBrokenUtf8()
    {
        bool readable = true;
        // After the mark, C3 opens a two-byte UTF-8 sequence, but "(" cannot continue it.
        TextCodec::decode(QByteArray("\xEF\xBB\xBF\xC3("), &readable);
        QVERIFY(!readable);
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
        // The text takes 6 bytes and the limit of 5 falls inside the last 开, so 4 bytes are kept.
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

    // In the last row the bytes E4 BD A0 E5 A5 BD BF AA are read in code-page pairs: E4BD 浣, A0E5
    // 犲, A5BD ソ, BFAA 开.
    void importedTextIsUtf8OnlyWhereTheCodePageCannotBeMeant_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString speech = QStringLiteral("开业致辞\r\n欢迎");
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + speech.toUtf8() << speech;
        QTest::newRow("UTF-8 without a mark") << speech.toUtf8() << speech;
        QTest::newRow("code page") << TextCodec::encode(speech) << speech;
        QTest::newRow("ASCII") << QByteArray("9:00\r\n") << QStringLiteral("9:00\r\n");
        // Both are code-page pairs that also fit UTF-8's two-byte pattern.
        QTest::newRow("code page 联通") << TextCodec::encode(u"联通") << QStringLiteral("联通");
        // 同学 is CD AC D1 A7, which is also two well-formed UTF-8 sequences (U+036C and U+0467).
        // Being valid UTF-8 is therefore not enough to be read as such.
        QTest::newRow("code page 同学, valid UTF-8") << TextCodec::encode(u"同学") << QStringLiteral("同学");
        // The last two bytes are no UTF-8, so the whole file is code page.
        QTest::newRow("UTF-8 mixed with code page")
            << QStringLiteral("你好").toUtf8() + TextCodec::encode(u"开") << QStringLiteral("浣犲ソ开");
    }
    void importedTextIsUtf8OnlyWhereTheCodePageCannotBeMeant()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextCodec::decodeImported(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TextCodecTest)
#include "textcodec_test.moc"
