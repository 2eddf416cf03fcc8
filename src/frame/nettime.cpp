/*
 * Asks the daytime servers for the time, has the clock set from the first reply that is accepted,
 * and shows the result in a small window. Form_Load starts a run: it asks the servers and starts
 * Timer2 as the time limit. Winsock1_DataArrival judges each reply, and one that needs
 * confirmation waits in confirmed until a second reply agrees. Tag becomes "ok" once a reply is
 * accepted, which shuts out later ones, and Timer3 hides the window after the result has been
 * shown.
 */
#include "frame/nettime.h"

#include "common/namedtimer.h"
#include "frame/nettimerules.h"
#include "platform/clock.h"
#include "platform/clocksetter.h"
#include "platform/daytimereply.h"
#include "store/messagelog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

netTime::netTime(TimeServerSource &servers, ClockSetter &setter, QDateTime built, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_serverSource(servers),
      m_setter(setter),
      m_built(std::move(built))
{
    setObjectName(QStringLiteral("netTime"));
    setWindowTitle(QStringLiteral("网络校时"));
    labTime = new QLabel(this);
    labTime->setObjectName(QStringLiteral("labTime"));
    labTime->setFrameShape(QFrame::Box);
    labTime->setAlignment(Qt::AlignCenter);
    labMsg = new QLabel(this);
    labMsg->setObjectName(QStringLiteral("labMsg"));
    labMsg->setWordWrap(true);
    labMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *clockRow = new QHBoxLayout;
    clockRow->addWidget(new QLabel(QStringLiteral("本机时间:"), this));
    clockRow->addWidget(labTime, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(clockRow);
    layout->addWidget(labMsg, 1);

    Timer1 = namedTimer(QStringLiteral("Timer1"), 1000, this);
    Timer2 = namedTimer(QStringLiteral("Timer2"), 10000, this);
    Timer3 = namedTimer(QStringLiteral("Timer3"), 5000, this);
    connect(Timer1, &QTimer::timeout, this, &netTime::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &netTime::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &netTime::Timer3_Timer);
}

netTime::~netTime() = default;

// Does nothing while the form is loaded, so showWindow can bring up the window without restarting
// a run.
void netTime::loadHidden()
{
    if (!m_loaded)
        Form_Load();
}

void netTime::showWindow()
{
    loadHidden();
    show();
    raise();
}

// raise lifts the window that many pixels above the centre. On a 1920 x 1080 screen the 220 x 113
// window goes to 849, 483 when raise is 0.
void netTime::placeCentred(int raise)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.center().x() - width() / 2, area.center().y() - height() / 2 - raise);
}

void netTime::Form_Load()
{
    setFixedSize(3300 / 15, 1700 / 15);
    placeCentred();
    m_loaded = true;
    // Numbers the runs, so that an answer from the clock setter can be matched to the run that
    // asked for it.
    ++m_load;
    Tag.clear();
    m_unconfirmed.clear();
    m_firstUnconfirmed = QDateTime();
    timeServers = m_serverSource.timeServers();
    m_client = new DaytimeClient(this);
    // Connected before the servers are asked, so no reply can be missed.
    connect(m_client, &DaytimeClient::replied, this, &netTime::Winsock1_DataArrival);
    labTime->setText(NetTimeRules::windowTimeText(appClock().now()));
    Timer1->start();
    connectTimeServers();
}

void netTime::connectTimeServers()
{
    m_client->ask(timeServers);
    Timer2->start();
    labMsg->setText(QStringLiteral("开始校时..."));
}

void netTime::Form_Unload()
{
    delete m_client;
    m_client = nullptr;
    timeServers.clear();
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    m_loaded = false;
}

void netTime::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void netTime::Winsock1_DataArrival(int, const QByteArray &reply)
{
    const DaytimeReply::Reading reading = DaytimeReply::read(reply, true);
    if (reading.status != DaytimeReply::Status::Healthy || Tag == QLatin1String("ok"))
        return;
    const QDateTime now = appClock().now();
    const NetTimeRules::Verdict verdict = NetTimeRules::judge(reading.utc, now, m_built);
    // Comes before the logging, so a reply still waiting for confirmation leaves no line in the
    // log. A rejected one is logged below and the run goes on with the other servers.
    if (verdict.accept && NetTimeRules::needsConfirmation(reading.utc, now, m_built) && !confirmed(reading.utc, now))
        return;
    for (const QString &line : verdict.logLines)
        addMessage(line);
    if (!verdict.accept)
        return;
    // Set before the clock is touched, so a reply arriving meanwhile cannot set it a second time.
    Tag = QStringLiteral("ok");
    // The answer may come after the window is gone; the guarded pointer is then null and the
    // answer is dropped.
    QPointer<netTime> self(this);
    const int load = m_load;
    m_setter.setUtc(reading.utc, [self, load](ClockSetter::Outcome outcome, const QString &detail) {
        if (self)
            self->clockAnswered(load, int(outcome), detail);
    });
}

// Compares offsets from the local clock, not the times themselves, because replies arrive at
// different moments. A reply of 12:05:00 at 12:00:00 and one of 12:05:02 at 12:00:02 both give 300
// seconds. An offset that agrees with no earlier one is kept for later replies to match.
bool netTime::confirmed(const QDateTime &replyUtc, const QDateTime &now)
{
    const qint64 offset = now.secsTo(replyUtc);
    for (const qint64 earlier : std::as_const(m_unconfirmed)) {
        if (NetTimeRules::agree(offset, earlier))
            return true;
    }
    m_unconfirmed.append(offset);
    if (m_firstUnconfirmed.isNull())
        m_firstUnconfirmed = replyUtc;
    if (timeServers.size() < 2) {
        // No second server can ever confirm it.
        refuseLargeStep(now, true);
        showResult();
    }
    return false;
}

void netTime::refuseLargeStep(const QDateTime &now, bool singleServer)
{
    appendMessage(NetTimeRules::refusedText());
    logLine(NetTimeRules::refusalLine(m_firstUnconfirmed, now, singleServer));
}

void netTime::clockAnswered(int load, int outcome, const QString &detail)
{
    // An answer that belongs to an earlier run, or comes after the unload, must not write into the
    // present window.
    if (load != m_load || !m_loaded)
        return;
    switch (ClockSetter::Outcome(outcome)) {
    case ClockSetter::Outcome::Set: appendMessage(successText()); break;
    case ClockSetter::Outcome::SynchronisedBySystem:
        appendMessage(comparedOnlyText());
        logLine(QStringLiteral("网络校时：系统已开启自动时间同步，只比较未改动本机时间"));
        break;
    case ClockSetter::Outcome::Refused:
        appendMessage(failureText());
        logLine(QStringLiteral("网络校时不成功：无法设置系统时间（") + detail + QStringLiteral("）"));
        break;
    }
    // The clock may just have been changed, so the new time is shown at once and not at the next
    // tick.
    labTime->setText(NetTimeRules::windowTimeText(appClock().now()));
    showResult();
}

void netTime::appendMessage(const QString &line)
{
    labMsg->setText(labMsg->text() + line + QLatin1Char('\n'));
}

// Ends the time limit, so it cannot overwrite the result with a failure, and starts the delay
// before the window hides.
void netTime::showResult()
{
    Timer2->stop();
    Timer3->start();
}

void netTime::Timer1_Timer()
{
    labTime->setText(NetTimeRules::windowTimeText(appClock().now()));
}

void netTime::Timer2_Timer()
{
    Timer2->stop();
    if (Tag == QLatin1String("ok"))
        return; // the accepted reply's result is on its way
    // Replaces the text shown so far; refuseLargeStep below then appends its reason to it.
    labMsg->setText(failureText() + QLatin1Char('\n'));
    if (m_firstUnconfirmed.isNull() || timeServers.size() < 2)
        logLine(QStringLiteral("网络校时不成功：没有时间服务器给出可用的回复"));
    else
        refuseLargeStep(appClock().now(), false);
    showResult();
}

// Only hides the window; unloading is left to Form_Unload.
void netTime::Timer3_Timer()
{
    Timer3->stop();
    hide();
}
