#pragma once

#include <QObject>
#include <QString>

#include <memory>

class PcmBuffer;

// One media player of the station: it plays one address at a time and
// reports the play states of the media player control that the station was
// first built on, so every window can test them by number.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    enum PlayState {
        Undefined = 0,
        Stopped = 1,
        Paused = 2,
        Playing = 3,
        Transitioning = 9,
        Ready = 10, // a medium is set but does not play (it could not be opened)
    };
    enum OpenState {
        OpenUndefined = 0,
        MediaOpening = 12,
        MediaOpen = 13,
    };
    enum class Balance { Both, LeftOnly, RightOnly };

    explicit MediaPlayer(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    ~MediaPlayer() override = default;

    // A non-empty address starts playing at once; empty text closes the
    // medium. The address stays after stop, so play() plays it again.
    virtual void setUrl(const QString &url) = 0;
    virtual QString url() const = 0;
    // Plays 16-bit mono PCM at sampleRate while it is being made: the player
    // waits for what is not made yet and ends where the sound ends. Its
    // position counts from the first sample; title is its media name, and
    // the name its stream has on a sound server.
    virtual void playPcm(std::shared_ptr<PcmBuffer> pcm, int sampleRate, const QString &title) = 0;

    // Resumes a pause, or plays the address from its start after a stop or
    // a failure; does nothing while playing or opening.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    // Seconds into the current medium; 0 when nothing is open.
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    // Title of the current medium (its file name when it has no title tag).
    virtual QString mediaName() const = 0;
    // Seconds; 0 while unknown.
    virtual double duration() const = 0;

    // 0 to 100; values outside are clamped.
    virtual int volume() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual Balance balance() const = 0;
    virtual void setBalance(Balance balance) = 0;

    virtual int playState() const = 0;
    virtual int openState() const = 0;

    // "mm:ss", or "h:mm:ss" from one hour on.
    QString currentPositionString() const { return timeText(currentPosition()); }
    QString durationString() const { return timeText(duration()); }
    static QString timeText(double seconds);

Q_SIGNALS:
    void playStateChanged(int newState);
    void openStateChanged(int newState);
    void durationChanged(double seconds);
    void mediaNameChanged(const QString &name);
};
