/*
 * Holds a sliding window of a growing byte stream, with one mutex over all its state. Offsets
 * count from the first byte ever appended and m_base is that of the first byte still held, so
 * releasing bytes shifts no reader's position. Each change a reader may wait for is followed by a
 * notify, outside the lock.
 */
#include "platform/pcmbuffer.h"

#include <cstring>

void PcmBuffer::append(const char *data, qsizetype size)
{
    {
        std::lock_guard lock(m_mutex);
        // Late sound is dropped, so the size reported after finish() stays final.
        if (m_finished || m_closed)
            return;
        m_data.append(data, size);
    }
    m_grown.notify_all();
}

void PcmBuffer::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_grown.notify_all();
}

void PcmBuffer::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_grown.notify_all();
}

void PcmBuffer::wakeReaders()
{
    // Taken and left, so a reader between its test and its wait is not missed.
    {
        std::lock_guard lock(m_mutex);
    }
    m_grown.notify_all();
}

qint64 PcmBuffer::read(qint64 offset, char *data, qint64 size, const std::atomic_bool &stop, qint64 atLeast)
{
    std::unique_lock lock(m_mutex);
    const auto end = [this] { return m_base + m_data.size(); };
    // Capped at size: asking for 100 bytes with atLeast 500 waits for 100.
    const qint64 wanted = qBound<qint64>(1, atLeast, size);
    m_grown.wait(lock, [&] { return m_closed || stop || m_finished || end() - offset >= wanted; });
    // Being finished is no reason to fail here: the bytes left are still handed out first.
    if (m_closed || stop || offset < m_base)
        return -1;
    const qint64 count = qMin(size, end() - offset);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_data.constData() + (offset - m_base), size_t(count));
    return count;
}

qint64 PcmBuffer::read(qint64 offset, char *data, qint64 size, qint64 atLeast)
{
    const std::atomic_bool never{false};
    return read(offset, data, size, never, atLeast);
}

QByteArray PcmBuffer::peek(qint64 offset, qint64 size) const
{
    std::lock_guard lock(m_mutex);
    // With m_base 100, a peek at 80 for 50 bytes gives only bytes 100 to 129.
    const qint64 from = qMax(offset, m_base) - m_base;
    const qint64 count = qMin(size - (from + m_base - offset), m_data.size() - from);
    return count > 0 ? m_data.mid(from, count) : QByteArray();
}

void PcmBuffer::releaseBefore(qint64 offset)
{
    std::lock_guard lock(m_mutex);
    const qint64 count = qBound<qint64>(0, offset - m_base, m_data.size());
    m_data.remove(0, count);
    m_base += count;
}

qint64 PcmBuffer::size() const
{
    std::lock_guard lock(m_mutex);
    return m_base + m_data.size();
}

bool PcmBuffer::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

qint64 PcmBuffer::finishedSize() const
{
    std::lock_guard lock(m_mutex);
    return m_finished ? m_base + m_data.size() : -1;
}
