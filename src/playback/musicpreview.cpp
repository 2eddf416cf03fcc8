#include "playback/musicpreview.h"

#include "platform/mediaplayer.h"

MusicPreview::MusicPreview(PlayerFactory makePlayer)
    : m_makePlayer(std::move(makePlayer))
{
}

MusicPreview::~MusicPreview() = default;

void MusicPreview::play(WId videoWindow, const QString &url)
{
    if (!m_wmpMas && m_makePlayer)
        m_wmpMas = m_makePlayer(videoWindow);
    if (!m_wmpMas)
        return;
    m_wmpMas->setUrl(url);
    m_wmpMas->play();
}

void MusicPreview::stop()
{
    if (m_wmpMas)
        m_wmpMas->stop();
}
