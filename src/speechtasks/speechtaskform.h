#pragma once

#include "speechtasks/speechtask.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <functional>

// The fields of the speech task editor as plain values, with the editor's
// defaults, its save checks and the task they store.
struct SpeechTaskForm {
    QString name;
    QString content; // the words to speak or the path of a .wav file
    QDate dateStart;
    QDate dateEnd{2099, 12, 31};
    QTime timeStart{8, 0, 0};
    QTime timeEnd{23, 10, 0};
    QString interval = QStringLiteral("10");
    QString delay = QStringLiteral("0");
    std::array<bool, 7> week{true, true, true, true, true, true, true}; // Monday first
    QString priority = QStringLiteral("5");
    QString frequency = QStringLiteral("1");
    QString switchText = QStringLiteral("开");
    QString speaker;
    QString rate = QStringLiteral("0");
    QString volume = QStringLiteral("100");
    bool tone = true;
    QString bgVolume = QStringLiteral("10");
    QString bgMusic;

    // The weekdays' characters of the ticked boxes, Monday first.
    QString weekToStr() const;

    // Trims the name and the text, then runs the save checks in order and
    // gives the first refusal, empty when the form may be stored. A delay
    // out of its range becomes "0" without a refusal. nameFree tells whether
    // the trimmed name is taken by no other speech or media task.
    QString check(const std::function<bool(const QString &name)> &nameFree);

    // The last digit of the start time's seconds becomes the priority digit.
    void applyPriority();

    // The 17 values as stored in section number `section`.
    SpeechTask toTask(int section) const;
    // The fields of a stored task; values a field cannot take keep `base`'s.
    static SpeechTaskForm fromTask(const SpeechTask &task, SpeechTaskForm base);

    // True when the last 20 characters of the trimmed text, in lower case,
    // hold ".wav": the text names a sound file and is not typed.
    static bool namesWave(const QString &text);
    // "共：n字 （250字 / 分钟）" for the trimmed text.
    static QString lengthLabel(const QString &text);
};
