// The player's stream protocol for PCM from memory: mpv's reading thread
// opens the sound by its address and reads it while it is being made.
#include "platform/mpvplayer.h"

#include "platform/pcmbuffer.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <atomic>
#include <mutex>

namespace {
// One opening of a PCM medium, on mpv's reading thread.
struct PcmReader {
    std::shared_ptr<PcmBuffer> pcm;
    qint64 offset = 0;
    std::atomic_bool cancelled{false};
};

int64_t readPcm(void *cookie, char *data, uint64_t size)
{
    auto *reader = static_cast<PcmReader *>(cookie);
    const qint64 wanted = qint64(qMin<uint64_t>(size, 1 << 20));
    const qint64 count = reader->pcm->read(reader->offset, data, wanted, reader->cancelled);
    if (count > 0)
        reader->offset += count;
    return count;
}

int64_t seekPcm(void *cookie, int64_t offset)
{
    // A place not made yet is waited for by the next read.
    static_cast<PcmReader *>(cookie)->offset = offset;
    return offset;
}

int64_t pcmSize(void *cookie)
{
    const qint64 size = static_cast<PcmReader *>(cookie)->pcm->finishedSize();
    return size >= 0 ? size : int64_t(MPV_ERROR_UNSUPPORTED);
}

void cancelPcm(void *cookie)
{
    auto *reader = static_cast<PcmReader *>(cookie);
    reader->cancelled = true;
    reader->pcm->wakeReaders();
}

void closePcm(void *cookie)
{
    delete static_cast<PcmReader *>(cookie);
}
} // namespace

int MpvPlayer::openPcm(void *context, char *uri, mpv_stream_cb_info *info)
{
    // On mpv's reading thread: no call into mpv here.
    auto *self = static_cast<MpvPlayer *>(context);
    std::shared_ptr<PcmBuffer> pcm;
    {
        std::lock_guard lock(self->m_pcmMutex);
        if (self->m_pcmAddress == uri)
            pcm = self->m_pcm;
    }
    if (!pcm)
        return MPV_ERROR_LOADING_FAILED;
    info->cookie = new PcmReader{std::move(pcm)};
    info->read_fn = &readPcm;
    info->seek_fn = &seekPcm;
    info->size_fn = &pcmSize;
    info->close_fn = &closePcm;
    info->cancel_fn = &cancelPcm;
    return 0;
}
