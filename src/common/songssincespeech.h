#pragma once

// The songs of the main play list finished since the last speech, which a
// music-loop speech waits for. The station owns one and hands it to the play
// window, which counts the songs, to the after-speech control, which has the
// music move on first, and to the loop speech scheduler, which reads it and
// starts it again.
class SongsSinceSpeech {
public:
    int count() const { return m_count; }
    // The music is to move on to the next song before the count begins.
    bool movingOnFirst() const { return m_count == -1; }

    // A song finished; with `songsBetweenSpeeches` set the count stops one
    // past that number.
    void songFinished(int songsBetweenSpeeches)
    {
        if (songsBetweenSpeeches >= m_count)
            ++m_count;
    }
    // The music moves on to the next song before the songs count again.
    void moveOnFirst() { m_count = -1; }
    // The count begins again from none.
    void restart() { m_count = 0; }
    // One song less: a loop speech due under a busy speech waits one song.
    void stepBack() { --m_count; }

private:
    int m_count = 0;
};
