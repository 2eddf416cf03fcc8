#include "fakes/tempprogramfolder.h"
#include "frame/machinesettings.h"
#include "platform/textcodec.h"

#include <QTest>

class MachineSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsWithoutTheFile()
    {
        TempProgramFolder folder;
        QCOMPARE(MachineSettings::audioDevice(), QStringLiteral("auto"));
        const ShutdownCommand command = MachineSettings::shutdownCommand();
        QCOMPARE(command.program, QStringLiteral("shutdown"));
        QCOMPARE(command.scheduleArguments, (QStringList{"-h", "+1"}));
        QCOMPARE(command.cancelArguments, QStringList{"-c"});
    }

    void storedValuesReplaceTheDefaults()
    {
        TempProgramFolder folder;
        folder.writeBytes(
            QStringLiteral("【CONTROL】.ini"),
            TextCodec::encode(QStringLiteral("[音频输出]\r\nDevice=alsa/hdmi\r\n[关机命令]\r\n"
                                             "Program=/usr/bin/systemctl\r\nSchedule=poweroff  --when=+60\r\n")));
        QCOMPARE(MachineSettings::audioDevice(), QStringLiteral("alsa/hdmi"));
        const ShutdownCommand command = MachineSettings::shutdownCommand();
        QCOMPARE(command.program, QStringLiteral("/usr/bin/systemctl"));
        QCOMPARE(command.scheduleArguments, (QStringList{"poweroff", "--when=+60"}));
        QCOMPARE(command.cancelArguments, QStringList{"-c"});
    }
};

QTEST_GUILESS_MAIN(MachineSettingsTest)
#include "machinesettings_test.moc"
