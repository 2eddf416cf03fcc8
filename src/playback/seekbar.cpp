/*
 * Draws the played part it was last given and turns a mouse press into a jump of the player; the
 * line itself moves only with the next setPlayedPart.
 */
#include "playback/seekbar.h"

#include "common/twips.h"
#include "platform/mediaplayer.h"
#include "playback/volumerules.h"

#include <QMouseEvent>
#include <QPainter>

SeekBar::SeekBar(MediaPlayer &player, QWidget *parent)
    : QWidget(parent),
      m_player(player)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(twips(4755), twips(115));
}

void SeekBar::setPlayedPart(double part)
{
    // A part of 1.2 is drawn as a full bar.
    m_playedPart = qBound(0.0, part, 1.0);
    update();
}

void SeekBar::Picture1_MouseDown(double x)
{
    // No value means there is nowhere to jump, and the player's position stays untouched.
    const std::optional<double> seconds =
        VolumeRules::seekSeconds(m_player.playState(), x, width(), m_player.duration());
    if (seconds)
        m_player.setCurrentPosition(*seconds);
}

void SeekBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // &H00D89200 in the stored BGR form.
    painter.fillRect(QRectF(0, 0, width() * m_playedPart, height()), QColor(0x00, 0x92, 0xD8));
}

void SeekBar::mousePressEvent(QMouseEvent *event)
{
    Picture1_MouseDown(event->position().x());
}
