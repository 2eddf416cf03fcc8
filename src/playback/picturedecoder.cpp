/*
 * Decodes on the global thread pool and hands results back through the application's event queue,
 * so the members are not touched by the pool's threads. request and prefetch both go through start
 * and come back in finished, which drops a result that is no longer wanted. A request that matches
 * the picture being decoded ahead starts no second decoding.
 */
#include "playback/picturedecoder.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

QImage PictureDecoder::decode(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader scales while it decodes (a JPEG at a reduced DCT scale first).
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image = reader.read();
    // A picture turned on load by its orientation comes out with width and height swapped: asked
    // for 1920 by 1080, it is 1080 by 1920 here and is stretched again.
    if (image.isNull() || !size.isValid() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureDecoder::request(const QString &path, const QSize &size, const QSize &previewSize)
{
    const Job job{path, size, previewSize};
    ++m_latest;
    m_wanted = job;
    m_waiting = true;
    if (job == m_ahead && m_aheadDone) {
        m_waiting = false;
        Q_EMIT decoded(path, m_aheadPicture, m_aheadPreview);
    } else if (!(job == m_ahead)) {
        start(job, false);
    } // else the decoding ahead answers it when it ends
}

void PictureDecoder::prefetch(const QString &path, const QSize &size, const QSize &previewSize)
{
    const Job job{path, size, previewSize};
    if (job == m_ahead)
        return;
    m_ahead = job;
    m_aheadDone = false;
    m_aheadPicture = m_aheadPreview = QImage();
    start(job, true);
}

void PictureDecoder::start(const Job &job, bool ahead)
{
    // Taken at the start, so finished can tell whether a newer request has come since; it is not
    // looked at for a picture decoded ahead.
    const quint64 ticket = m_latest;
    const QPointer<PictureDecoder> self(this);
    // The work uses copies and a static function, as the object may be deleted during the
    // decoding. For the same reason the application, not this object, receives the queued call.
    QThreadPool::globalInstance()->start([self, job, ahead, ticket] {
        const QImage picture = decode(job.path, job.size);
        const QImage preview = picture.isNull() || !job.previewSize.isValid()
                                   ? QImage()
                                   : picture.scaled(job.previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The pointer is only looked at on the object's own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, job, ahead, ticket, picture, preview] {
                if (self)
                    self->finished(job, ahead, ticket, picture, preview);
            },
            Qt::QueuedConnection);
    });
}

void PictureDecoder::finished(const Job &job, bool ahead, quint64 ticket, const QImage &picture, const QImage &preview)
{
    if (ahead) {
        if (!(job == m_ahead))
            return; // another picture is decoded ahead by now
        m_aheadDone = true;
        m_aheadPicture = picture;
        m_aheadPreview = preview;
        if (m_waiting && job == m_wanted) {
            m_waiting = false;
            Q_EMIT decoded(job.path, picture, preview);
        }
        return;
    }
    if (m_waiting && ticket == m_latest) {
        m_waiting = false;
        Q_EMIT decoded(job.path, picture, preview);
    }
}
