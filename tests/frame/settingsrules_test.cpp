#include "common/controlini.h"
#include "fakes/tempprogramfolder.h"
#include "frame/optionsettingsfile.h"
#include "frame/settingsrules.h"
#include "platform/programfolder.h"
#include "store/class1.h"

#include <QTest>

// QTest::addColumn and QFETCH pass values through QVariant-style metatypes, so these types are
// declared for the data tables below.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QTime>)
Q_DECLARE_METATYPE(ClockFontSettings)

class SettingsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One stored text, read by every rule of the loader.
    void storedTextsBecomeControlValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<int>>("box"); // nullopt: box as it was
        QTest::addColumn<QString>("numberText");
        QTest::addColumn<long long>("index");
        QTest::addColumn<std::optional<int>>("startDelay");
        QTest::addColumn<QString>("songs");

        // An empty optional. In the box column it leaves the box alone, in the startDelay column
        // it says that the text is no valid choice.
        const std::optional<int> keep;
        // Missing text is read as 0, which unticks a box but is no valid delay or song count; the
        // song rule supplies its own default, 3.
        QTest::newRow("missing or empty") << QString() << std::optional(0) << "0" << 0LL << keep << "3";
        QTest::newRow("ticked") << "1" << std::optional(1) << "1" << 1LL << std::optional(1) << "1";
        QTest::newRow("grey") << "2" << std::optional(2) << "2" << 2LL << std::optional(2) << "2";
        QTest::newRow("not a number") << "abc" << std::optional(0) << "0" << 0LL << keep << "3";
        // Reading stops at the first character that does not fit, leaving 12. That is a valid
        // delay and song count but no box state, as those end at 2.
        QTest::newRow("leading number") << "12abc" << keep << "12" << 12LL << std::optional(12) << "12";
        // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The song count accepts the
        // rounded number, while the delay refuses a fraction.
        QTest::newRow("half rounds to even: up") << "1.5" << std::optional(2) << "1.5" << 2LL << keep << "2";
        QTest::newRow("half rounds to even: down") << "2.5" << std::optional(2) << "2.5" << 2LL << keep << "2";
        // Rounds to 0, which is below the smallest song count, so the default 3 is used.
        QTest::newRow("half of zero") << "0.5" << std::optional(0) << "0.5" << 0LL << keep << "3";
        QTest::newRow("below half") << "1.49" << std::optional(1) << "1.49" << 1LL << keep << "1";
        QTest::newRow("negative") << "-3" << keep << "-3" << -3LL << keep << "3";
        QTest::newRow("too large") << "99999" << keep << "99999" << 99999LL << keep << "3";
        // The index stops at the largest long long instead of overflowing, and the number text is
        // cut to 15 significant digits with an exponent.
        QTest::newRow("huge") << "123456789012345678901234567890" << keep << "1.23456789012346e+29"
                              << std::numeric_limits<long long>::max() << keep << "3";
        QTest::newRow("leading zeros") << "045" << keep << "45" << 45LL << std::optional(45) << "45";
        QTest::newRow("largest choice") << "60" << keep << "60" << 60LL << std::optional(60) << "60";
        QTest::newRow("past the choices") << "61" << keep << "61" << 61LL << keep << "3";
        QTest::newRow("zero") << "0" << std::optional(0) << "0" << 0LL << keep << "3";
        QTest::newRow("plus sign") << "+7" << keep << "7" << 7LL << std::optional(7) << "7";
        // The value decides, not the spelling: 45.0 is whole and therefore a valid delay, unlike
        // 1.5.
        QTest::newRow("fraction that is whole") << "45.0" << keep << "45" << 45LL << std::optional(45) << "45";
    }
    void storedTextsBecomeControlValues()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<int>, box);
        QFETCH(QString, numberText);
        QFETCH(long long, index);
        QFETCH(std::optional<int>, startDelay);
        QFETCH(QString, songs);
        QCOMPARE(SettingsRules::boxState(stored), box);
        QCOMPARE(SettingsRules::numberText(stored), numberText);
        QCOMPARE(SettingsRules::index(stored), index);
        QCOMPARE(SettingsRules::startDelay(stored), startDelay);
        QCOMPARE(SettingsRules::playMusicNum(stored), songs);
    }

    void timesOfDay_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<std::optional<QTime>>("raw");      // picker rule
        QTest::addColumn<std::optional<QTime>>("shutdown"); // 关机时间 rule
        const std::optional<QTime> keep;
        QTest::newRow("full time") << "23:00:00" << std::optional(QTime(23, 0)) << std::optional(QTime(23, 0));
        QTest::newRow("hours and minutes") << "23:00" << std::optional(QTime(23, 0)) << std::optional(QTime(23, 0));
        QTest::newRow("short hour") << "9:00" << std::optional(QTime(9, 0)) << std::optional(QTime(23, 58, 50));
        QTest::newRow("short hour with seconds")
            << "8:05:09" << std::optional(QTime(8, 5, 9)) << std::optional(QTime(8, 5, 9));
        QTest::newRow("missing") << QString() << keep << std::optional(QTime(23, 58, 50));
        QTest::newRow("date and time") << "2026-05-04 07:30:00" << std::optional(QTime(7, 30))
                                       << std::optional(QTime(7, 30));
        QTest::newRow("no time") << "abcdef" << keep << keep;
        QTest::newRow("hour out of range") << "25:00:00" << keep << keep;
        QTest::newRow("bad date before the time") << "2026-13-40 07:30:00" << keep << keep;
    }
    void timesOfDay()
    {
        QFETCH(QString, stored);
        QFETCH(std::optional<QTime>, raw);
        QFETCH(std::optional<QTime>, shutdown);
        QCOMPARE(SettingsRules::timeOfDay(stored), raw);
        QCOMPARE(SettingsRules::shutdownTime(stored), shutdown);
    }

    // The padding is part of the caption and differs by state: 7 and 8 blanks around the text when
    // true, 10 and 19 when false, the latter with an ordinary space before the text as well.
    void playListTabCaptionIsPaddedWithFullwidthBlanks()
    {
        const QChar blank(0x3000);
        QCOMPARE(SettingsRules::playListTabCaption(true),
                 QString(7, blank) + QStringLiteral("播放列表") + QString(8, blank));
        QCOMPARE(SettingsRules::playListTabCaption(false),
                 QString(10, blank) + QStringLiteral(" 播放列表") + QString(19, blank));
    }

    void autoRunPathIgnoresBlanksAround()
    {
        QVERIFY(!SettingsRules::autoRunPathDiffers(QStringLiteral("  /opt/t/Tollanix "),
                                                   QStringLiteral("/opt/t/Tollanix")));
        QVERIFY(SettingsRules::autoRunPathDiffers(QStringLiteral("/old/Tollanix"), QStringLiteral("/opt/t/Tollanix")));
    }

    void startDelayNoticeNamesTheSeconds()
    {
        QCOMPARE(SettingsRules::startDelayNotice(45), QStringLiteral("启动延时为45秒，请稍等..."));
        // The limit itself is not long: 31 seconds bring the notice, 30 do not.
        QVERIFY(SettingsRules::startDelayIsLong(31));
        QVERIFY(!SettingsRules::startDelayIsLong(30));
    }

    // [时间字体] stops at the first key after Name that cannot be applied.
    void clockFontStopsAtFirstUnusableKey_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<ClockFontSettings>("font");

        ClockFontSettings nameAndSize;
        nameAndSize.name = QStringLiteral("Arial");
        nameAndSize.pointSize = 12;
        QTest::newRow("no Bold") << QByteArray("Name=Arial\r\nSize=12\r\nItalic=True\r\nForeColor=255\r\n")
                                 << nameAndSize;

        ClockFontSettings all = nameAndSize;
        all.bold = true;
        all.italic = false;
        all.underline = true;
        all.strikeOut = false;
        all.foreColorBgr = 255;
        QTest::newRow("every key") << QByteArray("Name=Arial\r\nSize=12\r\nBold=True\r\nItalic=False\r\n"
                                                 "Underline=true\r\nFontStrikethru=False\r\nForeColor=255\r\n")
                                   << all;

        ClockFontSettings noName;
        noName.pointSize = 9.5;
        QTest::newRow("empty name is skipped") << QByteArray("Name=\r\nSize=9.5\r\nBold=yes\r\n") << noName;

        QTest::newRow("bad size ends at once") << QByteArray("Name=Arial\r\nSize=big\r\nBold=True\r\n")
                                               << ClockFontSettings{QStringLiteral("Arial"), {}, {}, {}, {}, {}, {}};

        ClockFontSettings badColour = all;
        badColour.foreColorBgr.reset();
        QTest::newRow("colour out of range") << QByteArray("Name=Arial\r\nSize=12\r\nBold=True\r\nItalic=False\r\n"
                                                           "Underline=True\r\nFontStrikethru=False\r\n"
                                                           "ForeColor=-5\r\n")
                                             << badColour;
        QTest::newRow("missing section") << QByteArray() << ClockFontSettings{};
    }
    void clockFontStopsAtFirstUnusableKey()
    {
        QFETCH(QByteArray, section);
        QFETCH(ClockFontSettings, font);
        TempProgramFolder folder;
        Class1 ini;
        ini.SpecifyIni(programFile(ControlIni::FileName));
        QVERIFY(ini.WriteString(QStringLiteral("other"), QStringLiteral("k"), QStringLiteral("v")));
        for (const QByteArray &line : section.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.isEmpty())
                continue;
            const qsizetype eq = trimmed.indexOf('=');
            QVERIFY(ini.WriteString(ControlIni::ClockFontSection, QString::fromUtf8(trimmed.left(eq)),
                                    QString::fromUtf8(trimmed.mid(eq + 1))));
        }
        OptionSettingsFile settings;
        QCOMPARE(settings.readClockFont(), font);
    }

    void workingPeriodWritesItsThreeKeysInOrder()
    {
        TempProgramFolder folder;
        OptionSettingsFile settings;
        QVERIFY(settings.writeWorkingPeriod(1, QTime(8, 0), QTime(17, 30, 5)));
        Class1 ini;
        ini.SpecifyIni(programFile(ControlIni::FileName));
        QCOMPARE(ini.ReadString(ControlIni::WorkingPeriodSection, ControlIni::WorkingPeriodOn), QStringLiteral("1"));
        QCOMPARE(ini.ReadString(ControlIni::WorkingPeriodSection, ControlIni::WorkingPeriodStart),
                 QStringLiteral("08:00:00"));
        QCOMPARE(ini.ReadString(ControlIni::WorkingPeriodSection, ControlIni::WorkingPeriodEnd),
                 QStringLiteral("17:30:05"));
        const QByteArray bytes = folder.readBytes(ControlIni::FileName);
        QVERIFY(bytes.indexOf("runPic=1") < bytes.indexOf("PicStartTime=08:00:00"));
        QVERIFY(bytes.indexOf("PicStartTime=08:00:00") < bytes.indexOf("PicEndTime=17:30:05"));
    }
};

// No widgets are used here, so a main without GUI is enough and the test runs without a display.
QTEST_GUILESS_MAIN(SettingsRulesTest)
#include "settingsrules_test.moc"
