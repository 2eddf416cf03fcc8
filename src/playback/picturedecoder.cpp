#include "playback/picturedecoder.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>

QImage PictureDecoder::decode(const QString &path, const QSize &size)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    if (size.isValid() && full.isValid() && (full.width() > 2 * size.width() || full.height() > 2 * size.height())) {
        // The reader decodes at a reduced scale (JPEG's DCT scaling) first.
        reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
    }
    QImage image = reader.read();
    if (image.isNull() || !size.isValid() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PictureDecoder::request(const QString &path, const QSize &size, const QSize &previewSize)
{
    const quint64 ticket = ++m_latest;
    const QPointer<PictureDecoder> self(this);
    QThreadPool::globalInstance()->start([self, ticket, path, size, previewSize] {
        const QImage picture = decode(path, size);
        const QImage preview = picture.isNull() || !previewSize.isValid()
                                   ? QImage()
                                   : picture.scaled(previewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The pointer is only looked at on the object's own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ticket, path, picture, preview] {
                if (self && self->m_latest == ticket)
                    Q_EMIT self->decoded(path, picture, preview);
            },
            Qt::QueuedConnection);
    });
}
