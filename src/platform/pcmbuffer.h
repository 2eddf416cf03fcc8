#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Sound made on one thread and read on others while it grows: a synthesis
// appends, a player or a file writer reads at its own offset and waits for
// what is not made yet. A reader that has what it needs lets go of the bytes
// before an offset, so a long text is never held whole.
class PcmBuffer {
public:
    // The maker's side.
    void append(const char *data, qsizetype size);
    void finish();

    // Copies up to size bytes from offset into data; waits while fewer than
    // atLeast are there and the sound goes on. The bytes copied, 0 at the end
    // of the sound, -1 when the offset was let go of, when the buffer is
    // closed or once stop is set (a reader sets it from another thread, then
    // calls wakeReaders()).
    qint64 read(qint64 offset, char *data, qint64 size, const std::atomic_bool &stop, qint64 atLeast = 1);
    qint64 read(qint64 offset, char *data, qint64 size, qint64 atLeast = 1);
    // What is there now from offset, up to size bytes; never waits.
    QByteArray peek(qint64 offset, qint64 size) const;
    // Lets go of the bytes before offset.
    void releaseBefore(qint64 offset);

    // Every waiting and later read returns at once.
    void close();
    void wakeReaders();

    qint64 size() const;         // every byte made so far, let go of or not
    bool finished() const;       // no more will be made
    qint64 finishedSize() const; // the whole size once finished, else -1

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_grown;
    QByteArray m_data; // the bytes from m_base on
    qint64 m_base = 0;
    bool m_finished = false;
    bool m_closed = false;
};
