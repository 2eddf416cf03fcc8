#pragma once

#include <QWidget>

class MediaPlayer;

// The seek bar Picture1: a white bar whose blue line lineFront shows the
// played part of the current medium. A click while playing jumps there.
class SeekBar : public QWidget {
    Q_OBJECT
public:
    SeekBar(MediaPlayer &player, QWidget *parent = nullptr);

    // Length of lineFront as a part of the bar, 0 to 1 (the housekeeping tick draws it).
    void setPlayedPart(double part);
    double playedPart() const { return m_playedPart; }

    void Picture1_MouseDown(double x);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    MediaPlayer &m_player;
    double m_playedPart = 0;
};
