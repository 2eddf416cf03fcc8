/*
 * Starts the program without waiting and turns its end into one call of done. The process has no
 * parent; the shared answer lambda schedules its deletion, and the shared flag drops a second
 * answer.
 */
#include "platform/clocksetter.h"

#include <QProcess>

#include <memory>

void ProgramClockSetter::setUtc(const QDateTime &utc, Done done)
{
    auto *process = new QProcess;
    process->setProgram(m_program);
    process->setArguments({utc.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // One answer only: errorOccurred may follow or replace finished.
    auto answered = std::make_shared<bool>(false);
    const auto answer = [process, done, answered](ClockSetter::Outcome outcome, const QString &detail) {
        if (*answered)
            return;
        *answered = true;
        // Deletion is deferred because this runs inside one of the process's own signals.
        process->deleteLater();
        done(outcome, detail);
    };
    QObject::connect(process, &QProcess::finished, process, [answer](int code, QProcess::ExitStatus status) {
        // A crash is refused whatever its code, since the exit code means something only after a
        // normal exit.
        if (status == QProcess::NormalExit && code == 0)
            answer(Outcome::Set, QString());
        else
            answer(Outcome::Refused, QStringLiteral("校时程序退出码 %1").arg(code));
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [answer, process](QProcess::ProcessError error) {
        // A program that never started emits no finished, so it is answered here. Other errors,
        // such as a crash, are left to finished.
        if (error == QProcess::FailedToStart)
            answer(Outcome::Refused, process->errorString());
    });
    process->start();
}
