#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class MediaPlayer;

// The advert editor's music preview wmpMas: a player of its own, made on
// its first use, that plays one entry of the music list in the editor.
class MusicPreview {
public:
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>(WId videoWindow)>;

    explicit MusicPreview(PlayerFactory makePlayer);
    ~MusicPreview();

    void play(WId videoWindow, const QString &url);
    void stop();

private:
    PlayerFactory m_makePlayer;
    std::unique_ptr<MediaPlayer> m_wmpMas;
};
