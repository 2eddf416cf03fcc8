#pragma once

#include "platform/daytimeclient.h"

#include <QDateTime>
#include <QWidget>

class ClockSetter;
class QLabel;
class QTimer;

// Where the network-time window finds its daytime servers.
class TimeServerSource {
public:
    virtual ~TimeServerSource() = default;
    virtual QList<DaytimeServer> timeServers() = 0;
};

// The network-time window ("网络校时"). Each load is one synchronisation: it
// asks every daytime server at once; the first healthy reply that is not
// dated before the program's build sets the system clock through the clock
// setter (one that moves a plausible clock by more than a day only when a
// second server agrees within 10 seconds; else the step is refused), and its mismatches with the station's clock go to the message log.
// 10 seconds without such a reply show the failure; 5 seconds after the
// result the window hides, staying loaded (so showing it again shows the
// result) until the operator closes it, which unloads it.
class netTime : public QWidget {
    Q_OBJECT
public:
    // servers is read at each load; servers and setter must outlive the window.
    netTime(TimeServerSource &servers, ClockSetter &setter, QDateTime built, QWidget *parent = nullptr);
    ~netTime() override;

    bool isLoadedForm() const { return m_loaded; }
    // Loads the window hidden when it is not loaded (which synchronises).
    void loadHidden();
    // Loads it when needed, then shows it.
    void showWindow();
    // Places the window centred on the screen, its top raise pixels higher.
    void placeCentred(int raise = 0);

    // Whether a reply was accepted during this load.
    bool replyAccepted() const { return Tag == QLatin1String("ok"); }

    static QString successText() { return QStringLiteral("网络校时已成功! "); }
    static QString failureText() { return QStringLiteral("网络校时不成功"); }
    static QString comparedOnlyText() { return QStringLiteral("系统已自动同步时间，本机时间未改动"); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void connectTimeServers();
    void Winsock1_DataArrival(int index, const QByteArray &reply);
    // For a reply that moves the clock by more than a day: true when an
    // earlier reply of this load agrees with it; else it is kept for a later
    // one, and refused at once when no second server is configured.
    bool confirmed(const QDateTime &replyUtc, const QDateTime &now);
    void refuseLargeStep(const QDateTime &now, bool singleServer);
    void clockAnswered(int load, int outcome, const QString &detail);
    void appendMessage(const QString &line);
    void showResult();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    QLabel *labTime = nullptr;
    QLabel *labMsg = nullptr;
    QTimer *Timer1 = nullptr; // 1000 ms: refreshes labTime
    QTimer *Timer2 = nullptr; // 10000 ms: the failure timeout
    QTimer *Timer3 = nullptr; // 5000 ms: hides the window
    // "ok" once a reply was accepted during this load.
    QString Tag;
    TimeServerSource &m_serverSource;
    ClockSetter &m_setter;
    QDateTime m_built;
    QList<DaytimeServer> timeServers;
    DaytimeClient *m_client = nullptr;
    bool m_loaded = false;
    QList<qint64> m_unconfirmed;  // offsets (s) of this load's large steps, in arrival order
    QDateTime m_firstUnconfirmed; // the first of them, named when it is refused
    int m_load = 0;               // counts the loads, so an answer of an earlier load is dropped
};
