/*
 * Checks an INI store against real files in a temporary folder, both for what it reads back and
 * for the exact bytes it leaves on disk. A typical test writes raw bytes, points a Class1 at the
 * file with SpecifyIni, calls its read, write or delete methods and compares the file again.
 * Tables of rows feed the cases that differ in their input alone. Two tests also install a message
 * log of their own, to see how failures are reported. Layout, encoding and unknown content of a
 * file have to survive an edit, so most write checks compare whole files.
 */
#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "platform/textcodec.h"
#include "store/class1.h"
#include "store/inidocument.h"
#include "store/messagelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// Turns a UTF-8 literal into the bytes TextCodec stores, so that Chinese text can be joined with
// plain byte literals in an expected file.
QByteArray gbk(const char *utf8)
{
    return TextCodec::encode(QString::fromUtf8(utf8));
}

// A section of `keys` lines k0=0, k1=1, ... and then the extra lines.
QByteArray longSection(int keys, const QByteArray &extra)
{
    // Each value equals the number in its key, so a lookup that lands on the wrong line shows at
    // once. The extra bytes are appended as they are, still inside section a, and have to bring
    // their own line ends.
    QByteArray file("[a]\r\n");
    for (int i = 0; i < keys; ++i)
        file += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    return file + extra;
}
} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row. Rows and tests work in folders of their own.
class Class1Test : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Stored bytes -> what ReadString and ReadInt give for [section] key.
    void readsStoredValues_data()
    {
        // QFETCH finds these columns by name and type, so a change here has to be repeated in
        // readsStoredValues().
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");

        // The header is given as raw bytes and not made with TextCodec::encode, so an error in the
        // codec cannot cancel itself out between writing and reading.
        const QByteArray options = QByteArray::fromHex("5bb8b4d1a1bfd8d6c65d") + "\r\nLogTips=1\r\n";
        QTest::newRow("gbk section name")
            << options << QStringLiteral("复选控制") << QStringLiteral("LogTips") << QStringLiteral("1") << 1;
        QTest::newRow("names ignore letter case")
            << options << QStringLiteral("复选控制") << QStringLiteral("logtips") << QStringLiteral("1") << 1;
        // An empty value, a missing key and a missing section all read as an empty string and 0,
        // so a caller cannot tell them apart by the result.
        QTest::newRow("empty value") << QByteArray("[a]\r\nk=\r\n") << QStringLiteral("a") << QStringLiteral("k")
                                     << QString() << 0;
        QTest::newRow("missing key") << QByteArray("[a]\r\nk=1\r\n") << QStringLiteral("a") << QStringLiteral("x")
                                     << QString() << 0;
        QTest::newRow("missing section") << QByteArray("[a]\r\nk=1\r\n") << QStringLiteral("b") << QStringLiteral("k")
                                         << QString() << 0;
        // ReadInt takes the digits at the front and stops at the first other character, giving 12,
        // while ReadString returns the whole text. Without digits at the front, as in the next
        // row, the number is 0.
        QTest::newRow("leading number") << QByteArray("[a]\r\nk=12abc\r\n") << QStringLiteral("a")
                                        << QStringLiteral("k") << QStringLiteral("12abc") << 12;
        QTest::newRow("not a number") << QByteArray("[a]\r\nk=abc\r\n") << QStringLiteral("a") << QStringLiteral("k")
                                      << QStringLiteral("abc") << 0;
        // Blanks go from around the section name, the key and the value, but the one inside "v w"
        // stays. A bare LF ends a line as well as CR LF does.
        QTest::newRow("LF lines and blanks around names")
            << QByteArray("  [ a ]  \n  k  =  v w  \n") << QStringLiteral("a") << QStringLiteral("k")
            << QStringLiteral("v w") << 0;
        // The mark at the start of the file makes the rest read as UTF-8 instead of the code page,
        // and it does not become part of the first header.
        QTest::newRow("utf-8 bom") << (QByteArray("\xEF\xBB\xBF[") + QStringLiteral("时间").toUtf8() + "]\r\nk=7\r\n")
                                   << QStringLiteral("时间") << QStringLiteral("k") << QStringLiteral("7") << 7;
        QTest::newRow("duplicate keys: first wins") << QByteArray("[a]\r\nk=1\r\nk=2\r\n") << QStringLiteral("a")
                                                    << QStringLiteral("k") << QStringLiteral("1") << 1;
        // The second section of the same name is not merged into the first; its k=2 is never
        // reached.
        QTest::newRow("duplicate sections: first wins")
            << QByteArray("[a]\r\nk=1\r\n[a]\r\nk=2\r\n") << QStringLiteral("a") << QStringLiteral("k")
            << QStringLiteral("1") << 1;
        // Text before the first header, a comment and a line without an equals sign are passed
        // over, and the key after them is still found.
        QTest::newRow("lines that are not key=value")
            << QByteArray("junk\r\n[a]\r\n;note\r\nrubbish\r\nk=5\r\n") << QStringLiteral("a") << QStringLiteral("k")
            << QStringLiteral("5") << 5;
        // The full-width brackets belong to the name. Only the ASCII pair around them marks the
        // header.
        QTest::newRow("bracket inside a chinese name")
            << (QByteArray("[") + gbk("【SONG】") + "]\r\nk=1\r\n") << QStringLiteral("【SONG】") << QStringLiteral("k")
            << QStringLiteral("1") << 1;
        // Long sections are looked up through an index of their own.
        QTest::newRow("long section: letter case")
            << longSection(40, {}) << QStringLiteral("a") << QStringLiteral("K39") << QStringLiteral("39") << 39;
        // K5 and k5 are the same key when letter case is ignored. The index has to keep the
        // earlier line, so the answer is 5 and not 99.
        QTest::newRow("long section: duplicate keys, first wins")
            << longSection(40, "K5=99\r\n") << QStringLiteral("a") << QStringLiteral("k5") << QStringLiteral("5") << 5;
        QTest::newRow("random bytes") << QByteArray::fromHex("ff00fe5b5d3d0a0d80") << QStringLiteral("a")
                                      << QStringLiteral("k") << QString() << 0;
        // The last byte opens a two-byte character whose second half is missing. It must neither
        // swallow the line end nor spoil the lines before it.
        QTest::newRow("a cut character on another line")
            << QByteArray("[a]\r\nk=5\r\nname=\xD6\r\n") << QStringLiteral("a") << QStringLiteral("k")
            << QStringLiteral("5") << 5;
        // Only the file's start can carry a byte-order mark: here the bytes
        // are code-page characters and swallow the "[" of the header.
        QTest::newRow("byte-order mark on a later line")
            << QByteArray("[a]\r\n\xEF\xBB\xBF[b]\r\nk=2\r\n") << QStringLiteral("b") << QStringLiteral("k")
            << QString() << 0;
    }
    void readsStoredValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(int, number);
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("a.ini"), file);
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        // The values in these rows are far shorter than the bound of 100, so it cuts nothing here.
        QCOMPARE(ini.ReadString(section, key, 100), text);
        QCOMPARE(ini.ReadInt(section, key), number);
    }

    // Builds a file from nothing with four writes and compares the bytes, which fixes the order of
    // sections and keys.
    void writesInPrivateProfileLayout()
    {
        TempProgramFolder folder;
        Class1 ini;
        // SpecifyIni has to drop the blanks around the path; otherwise the file would not turn up
        // under its plain name below.
        ini.SpecifyIni(QStringLiteral("  ") + folder.file(QStringLiteral("【CONTROL】.ini")) + QStringLiteral(" "));
        QVERIFY(ini.WriteString(QStringLiteral("复选控制"), QStringLiteral("LogTips"), QStringLiteral("1")));
        QVERIFY(ini.WriteString(QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("开")));
        // Section b already follows, yet AutoRun has to go to the end of its own section and not
        // to the end of the file.
        QVERIFY(ini.WriteString(QStringLiteral("复选控制"), QStringLiteral("AutoRun"), QStringLiteral("0")));
        // Matches LogTips without regard to case, so it changes that line to 0 and keeps the
        // stored spelling instead of adding a second key.
        QVERIFY(ini.WriteString(QStringLiteral("复选控制"), QStringLiteral("logtips"), QStringLiteral("0")));
        QCOMPARE(folder.readBytes(QStringLiteral("【CONTROL】.ini")),
                 QByteArray::fromHex("5bb8b4d1a1bfd8d6c65d") + "\r\nLogTips=0\r\nAutoRun=0\r\n[b]\r\nx=" + gbk("开") +
                     "\r\n");
    }

    void keepsABlankBeforeAValueInTheFileAndReadsItTrimmed()
    {
        TempProgramFolder folder;
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        // A blank in front of a value is stored, blanks behind it are dropped, and a value of
        // blanks alone is stored as empty. The three keys take these cases in turn.
        QVERIFY(ini.WriteString(QStringLiteral("ZM_SET"), QStringLiteral("Manner"), QStringLiteral(" 0")));
        QVERIFY(ini.WriteString(QStringLiteral("ZM_SET"), QStringLiteral("Y"), QStringLiteral("150  ")));
        QVERIFY(ini.WriteString(QStringLiteral("ZM_SET"), QStringLiteral("Gap"), QStringLiteral("   ")));
        // Overwriting " 0" with " 1" must leave one blank in front, not add the new one to the
        // old.
        QVERIFY(ini.WriteString(QStringLiteral("ZM_SET"), QStringLiteral("Manner"), QStringLiteral(" 1")));
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), QByteArray("[ZM_SET]\r\nManner= 1\r\nY=150\r\nGap=\r\n"));
        QCOMPARE(ini.ReadString(QStringLiteral("ZM_SET"), QStringLiteral("Manner")), QStringLiteral("1"));
        // Parsed afresh from the file's bytes: the blank goes on reading too.
        const IniDocument reread = IniDocument::parse(folder.readBytes(QStringLiteral("a.ini")));
        // Goes through IniDocument directly, so the result cannot come from anything the Class1
        // object remembers.
        QCOMPARE(reread.value(QStringLiteral("ZM_SET"), QStringLiteral("Manner")), QStringLiteral("1"));
    }

    void aSectionGrowingLongKeepsEveryKey()
    {
        TempProgramFolder folder;
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        // The section starts empty and grows by one key per write, so the lookup passes from a
        // short section to a long one while keys are being added.
        for (int i = 0; i < 60; ++i)
            QVERIFY(ini.WriteString(QStringLiteral("a"), QStringLiteral("k%1").arg(i), QString::number(i)));
        // Changes the k7 line in place, late in a long section: the file keeps the lower-case name
        // and the line keeps its position.
        QVERIFY(ini.WriteString(QStringLiteral("a"), QStringLiteral("K7"), QStringLiteral("seven")));
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), longSection(60, {}).replace("k7=7\r\n", "k7=seven\r\n"));
        // Reads all keys back in upper case. Every key but number 7 must still give its own
        // number, so the edit has disturbed no other entry.
        for (int i = 0; i < 60; ++i)
            QCOMPARE(ini.ReadString(QStringLiteral("a"), QStringLiteral("K%1").arg(i), 100),
                     i == 7 ? QStringLiteral("seven") : QString::number(i));
    }

    void keepsForeignLinesAndBytesAtTheNextWrite()
    {
        TempProgramFolder folder;
        // Mixes a comment, a line without an equals sign, a blank line and bytes that are not
        // readable text. None of them may change when another key is written.
        const QByteArray before = QByteArray("; kept\r\n[a]\r\nodd line\r\nk=1\r\n\r\n[b]\r\nraw=\xff\x80\xfe\r\n");
        folder.writeBytes(QStringLiteral("a.ini"), before);
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QVERIFY(ini.WriteString(QStringLiteral("a"), QStringLiteral("new"), QStringLiteral("2")));
        // The new key goes right after k=1, ahead of the blank line, so the gap before section b
        // stays where it was.
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")),
                 QByteArray("; kept\r\n[a]\r\nodd line\r\nk=1\r\nnew=2\r\n\r\n[b]\r\nraw=\xff\x80\xfe\r\n"));
    }

    void keepsUtf8FilesUtf8()
    {
        TempProgramFolder folder;
        // The mark at the front decides the encoding of later writes too: the new value must be
        // stored as UTF-8, since code-page bytes in this file would read back as something else.
        folder.writeBytes(QStringLiteral("a.ini"), QByteArray("\xEF\xBB\xBF[a]\r\n"));
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QVERIFY(ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("开")));
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")),
                 QByteArray("\xEF\xBB\xBF[a]\r\nk=") + QStringLiteral("开").toUtf8() + "\r\n");
    }

    // A changed value leaves the key's own bytes as they were, so the key
    // reads back under its name; the other lines keep every byte.
    void editInPlaceKeepsTheKeyBytes_data()
    {
        // "key" is the name as the caller passes it, and "written" is the whole file expected
        // after its value changes from 1 to 2.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("written");
        const QByteArray bom("\xEF\xBB\xBF");
        // Only the mark at the very start of the file tells the encoding. Those on the key's line
        // are characters of the key, so the lookup name has to carry both U+FEFF and they must
        // still be there after the write.
        QTest::newRow("key after two byte-order marks")
            << (bom + "[s]\r\n" + bom + bom + "k=1\r\n") << (QString(2, QChar(0xFEFF)) + QStringLiteral("k"))
            << (bom + "[s]\r\n" + bom + bom + "k=2\r\n");
        QTest::newRow("key after one byte-order mark, then another key")
            << (bom + "[s]\r\n" + bom + "k=1\r\nj=0\r\n") << (QChar(0xFEFF) + QStringLiteral("k"))
            << (bom + "[s]\r\n" + bom + "k=2\r\nj=0\r\n");
        // The blanks and the tab before the equals sign stay, while the blanks around the old
        // value go with it: "  k \t=  1  " becomes "  k \t=2".
        QTest::newRow("blanks around the key")
            << QByteArray("[s]\r\n  k \t=  1  \r\n") << QStringLiteral("k") << QByteArray("[s]\r\n  k \t=2\r\n");
    }
    void editInPlaceKeepsTheKeyBytes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QByteArray, written);
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("a.ini"), file);
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        // Reading first proves that the name finds the existing line. If it did not, the write
        // would add a second line instead of changing this one.
        QCOMPARE(ini.ReadString(QStringLiteral("s"), key, 100), QStringLiteral("1"));
        QVERIFY(ini.WriteString(QStringLiteral("s"), key, QStringLiteral("2")));
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), written);
        // Reads again under the same name, because an edit that altered the key bytes would lose
        // the entry for later calls.
        QCOMPARE(ini.ReadString(QStringLiteral("s"), key, 100), QStringLiteral("2"));
    }

    void refusesLineBreaksAndNulInNamesAndValues_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("CR in value") << QStringLiteral("a") << QStringLiteral("k") << QStringLiteral("x\ry");
        QTest::newRow("LF in key") << QStringLiteral("a") << QStringLiteral("k\nz") << QStringLiteral("v");
        QTest::newRow("NUL in section") << QString(QStringLiteral("a") + QChar(0)) << QStringLiteral("k")
                                        << QStringLiteral("v");
        // A key without a name is refused, although the section and the value are fine.
        QTest::newRow("empty key") << QStringLiteral("a") << QString() << QStringLiteral("v");
        // Written out, this would be "k=1=v", which reads back as key k with the value "1=v".
        QTest::newRow("= in key") << QStringLiteral("a") << QStringLiteral("k=1") << QStringLiteral("v");
        // Refused, not trimmed: the caller's name is not the one it asked for.
        QTest::newRow("CR LF ending a key") << QStringLiteral("a") << QStringLiteral("k\r\n") << QStringLiteral("v");
        QTest::newRow("LF ending a section") << QStringLiteral("a\n") << QStringLiteral("k") << QStringLiteral("v");
        // Control characters other than line breaks and NUL are refused as well.
        QTest::newRow("escape in value") << QStringLiteral("a") << QStringLiteral("k") << QStringLiteral("\x1b[1m");
        // Lines that would read back as a section header.
        QTest::newRow("key like a header") << QStringLiteral("a") << QStringLiteral("[a]b") << QStringLiteral("v");
        // The key and the value are checked together: the line would be "[x=y]", which starts and
        // ends like a header although neither part does so alone.
        QTest::newRow("key and value like a header")
            << QStringLiteral("a") << QStringLiteral("[x") << QStringLiteral("y]");
    }
    void refusesLineBreaksAndNulInNamesAndValues()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TempProgramFolder folder;
        // The file already holds k=old, so a refused write that still touched the file would show
        // in the comparison below.
        folder.writeBytes(QStringLiteral("a.ini"), "[a]\r\nk=old\r\n");
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QVERIFY(!ini.WriteString(section, key, value));
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), QByteArray("[a]\r\nk=old\r\n"));
    }

    void readsLongValuesWholeUnlessBounded()
    {
        TempProgramFolder folder;
        // 7 ASCII characters, 60 Chinese ones and the 4 of the ending make 131 bytes in the code
        // page, well above the bound of 100 used below.
        const QString longPath = QStringLiteral("/media/") + QString(60, QChar(u'歌')) + QStringLiteral(".mp3");
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QVERIFY(ini.WriteString(QStringLiteral("歌曲"), QStringLiteral("歌曲名称0"), longPath));
        // Without a third argument the value comes back uncut.
        QCOMPARE(ini.ReadString(QStringLiteral("歌曲"), QStringLiteral("歌曲名称0")), longPath);
        // A bound of 100 gives at most 99 bytes and never half a character.
        const QString cut = ini.ReadString(QStringLiteral("歌曲"), QStringLiteral("歌曲名称0"), 100);
        // Of the 99 bytes the prefix takes 7, and the remaining 92 hold 46 characters of two bytes
        // each. So 53 characters are left and the ending is cut off.
        QCOMPARE(cut, longPath.left(7 + 46));
        QCOMPARE(TextCodec::byteLength(cut), 99);
        QVERIFY(ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QString(120, QLatin1Char('x'))));
        // With one byte per character the same bound keeps 99 of the 120 characters.
        QCOMPARE(ini.ReadString(QStringLiteral("a"), QStringLiteral("k"), 100), QString(99, QLatin1Char('x')));
    }

    void seesChangesMadeBehindItsBack()
    {
        TempProgramFolder folder;
        // Two objects on one file: what one writes, the other has to see at its next read.
        Class1 first, second;
        first.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        second.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QVERIFY(first.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("1")));
        QCOMPARE(second.ReadString(QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("1"));
        // The file is overwritten without the object being told, so a cached copy must be
        // recognised as out of date even though the file was not replaced by a new one.
        folder.writeBytes(QStringLiteral("a.ini"), "[a]\r\nk=22\r\n"); // in place, same inode
        QCOMPARE(first.ReadInt(QStringLiteral("a"), QStringLiteral("k")), 22);
        QFile::remove(folder.file(QStringLiteral("a.ini")));
        // A deleted file reads as empty; the 22 read a moment ago must not come back from memory.
        QCOMPARE(first.ReadString(QStringLiteral("a"), QStringLiteral("k")), QString());
    }

    void emptyPathIsAMissingFileForEveryOperation()
    {
        TempProgramFolder folder;
        Class1 ini;
        // SpecifyIni is never called here, so the object has no path. Writing and deleting report
        // failure, and reading gives the same defaults as a missing key.
        QVERIFY(!ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(ini.ReadString(QStringLiteral("a"), QStringLiteral("k")), QString());
        QCOMPARE(ini.ReadInt(QStringLiteral("a"), QStringLiteral("k")), 0);
        // The list starts with an entry so that the check can tell "left alone" from "cleared": on
        // -1 the caller's list keeps its content.
        QStringList names{QStringLiteral("kept")};
        QCOMPARE(ini.getSectionsName(names), -1);
        QCOMPARE(names, QStringList{QStringLiteral("kept")});
        QVERIFY(!ini.DelIniSec(QStringLiteral("a")));
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void countsEverySection()
    {
        TempProgramFolder folder;
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("【SONG】.ini")));
        QStringList names;
        // The file does not exist yet, and a missing file gives -1 and not 0, because 0 is a valid
        // last index.
        QCOMPARE(ini.getSectionsName(names), -1);
        QByteArray many;
        for (int i = 1; i <= 300; ++i)
            many += "[FileInfo" + QByteArray::number(i) + "]\r\nName=t" + QByteArray::number(i) + "\r\n";
        folder.writeBytes(QStringLiteral("【SONG】.ini"), many);
        // The result is the index of the last name, not the count: 300 sections give 299. The list
        // itself has 301 entries, the names and one empty string after them, so a loop over the
        // names runs from 0 up to and including the result.
        QCOMPARE(ini.getSectionsName(names), 299);
        QCOMPARE(names.size(), 301);
        QCOMPARE(names.at(299), QStringLiteral("FileInfo300"));
        QCOMPARE(names.last(), QString());
    }

    void deletesASectionWithItsKeys()
    {
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("a.ini"), "[a]\r\nk=1\r\n[b]\r\nk=2\r\n[c]\r\nk=3\r\n");
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        // The name matches without regard to case. The header and its keys go together, and the
        // sections on both sides keep their bytes.
        QVERIFY(ini.DelIniSec(QStringLiteral("B")));
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), QByteArray("[a]\r\nk=1\r\n[c]\r\nk=3\r\n"));
        // Deleting a section that is not there counts as success, since the file is then already
        // as the caller wants it.
        QVERIFY(ini.DelIniSec(QStringLiteral("missing")));
    }

    void failedWriteIsReportedAndChangesNothing()
    {
        TempProgramFolder folder;
        MessageLog log;
        installMessageLog(&log);
        log.load();
        // A plain file stands where the path below needs a folder, so the write fails whatever
        // rights the test runs with.
        folder.writeBytes(QStringLiteral("blocker"), "not a folder");
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("blocker/a.ini")));
        QVERIFY(!ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2")));
        // Earlier tests may have left notices of their own files for the log.
        const QStringList lines = log.lines().filter(QStringLiteral("blocker"));
        // One failed write gives exactly one notice.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(QStringLiteral("写文件失败")));
        QCOMPARE(folder.readBytes(QStringLiteral("blocker")), QByteArray("not a folder"));
    }

    // A file with content but no readable "[section]" line is not of this
    // layout: it reads as nothing, is logged once by name and never written.
    void fileWithoutAReadableSectionIsLeftUntouched_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        // A row is readable when it holds nothing but blanks or has at least one valid header. The
        // other rows must be refused and left as they are.
        QTest::newRow("random bytes") << TestMedia::randomBytes(4096) << false;
        QTest::newRow("binary with brackets") << QByteArray::fromHex("ff00fe5b5d3d0a0d80") << false;
        // The length is passed because the text contains a NUL, at which the constructor would
        // otherwise stop; the 11 bytes include both line ends.
        QTest::newRow("header with a NUL") << QByteArray("[a\0]\r\nk=1\r\n", 11) << false;
        QTest::newRow("text without a section") << TextCodec::encode(u"一些文字\r\nk=1\r\n") << false;
        // No content means nothing to protect, so such a file can be written like an empty one.
        QTest::newRow("blank lines") << QByteArray("\r\n  \r\n") << true;
        // Damage in front does not matter as long as one proper header follows.
        QTest::newRow("header after damage") << QByteArray("\x80\x01\r\n[a]\r\n") << true;
    }

    void fileWithoutAReadableSectionIsLeftUntouched()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        TempProgramFolder folder;
        MessageLog log;
        installMessageLog(&log);
        log.load();
        folder.writeBytes(QStringLiteral("a.ini"), bytes);
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QStringList sections;
        // The row of blank lines is readable but has no section, so it gives -1 too. The bracket
        // test separates it from the row with a proper header.
        QCOMPARE(ini.getSectionsName(sections) >= 0, readable && bytes.contains('['));
        QCOMPARE(ini.ReadString(QStringLiteral("a"), QStringLiteral("k")), QString());

        // Writing and deleting are refused or accepted alike. For the blank file the write creates
        // the section that the next call removes.
        QCOMPARE(ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2")), readable);
        QCOMPARE(ini.DelIniSec(QStringLiteral("a")), readable);
        // Taken out ahead of the return below, so that both branches end without the global
        // pointer aimed at this local log.
        installMessageLog(nullptr);
        if (readable) {
            QVERIFY(log.lines().isEmpty());
            return;
        }
        QCOMPARE(folder.readBytes(QStringLiteral("a.ini")), bytes);
        // Four calls have met the unreadable file by now, but it is reported once.
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().first().endsWith(QStringLiteral("无法读取文件，文件保持原样：") +
                                             folder.file(QStringLiteral("a.ini"))));
    }

    void unreadableFileIsNeverReplaced()
    {
        TempProgramFolder folder;
        // A folder under the file's name exists but gives no bytes. The write must treat that as a
        // failure and not as a missing file that it may create.
        QDir(folder.path()).mkdir(QStringLiteral("a.ini")); // exists, cannot be read as a file
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("a.ini")));
        QVERIFY(!ini.WriteString(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2")));
        QVERIFY(QFileInfo(folder.file(QStringLiteral("a.ini"))).isDir());
    }
};

// Needs no widgets or display, so this main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(Class1Test)
#include "class1_test.moc"
