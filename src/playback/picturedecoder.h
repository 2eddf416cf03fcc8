#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

// Decodes pictures on the thread pool, scaled once to the size they are
// shown at, so a twelve-megapixel photo never stalls the user-interface
// thread and no paint scales it again. The picture to come next can be
// decoded ahead, so it appears at once when its turn comes.
class PictureDecoder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The picture file stretched to size (a JPEG is decoded at a reduced
    // scale first); a null image when the file cannot be read as a picture.
    static QImage decode(const QString &path, const QSize &size);

    // The picture for the play window (size) and the preview (previewSize).
    // Only the latest request is answered by decoded(): at once when the
    // picture was decoded ahead, else when its decoding ends.
    void request(const QString &path, const QSize &size, const QSize &previewSize);
    // Decodes the picture ahead and keeps it (one picture) for its request.
    void prefetch(const QString &path, const QSize &size, const QSize &previewSize);

Q_SIGNALS:
    // Null images when the file could not be loaded.
    void decoded(const QString &path, const QImage &picture, const QImage &preview);

private:
    struct Job {
        QString path;
        QSize size;
        QSize previewSize;
        bool operator==(const Job &) const = default;
    };
    void start(const Job &job, bool ahead);
    void finished(const Job &job, bool ahead, quint64 ticket, const QImage &picture, const QImage &preview);

    quint64 m_latest = 0;   // ticket of the latest request
    bool m_waiting = false; // the latest request is not answered yet
    Job m_wanted;           // what it asked for
    Job m_ahead;            // decoding ahead now, or kept
    bool m_aheadDone = false;
    QImage m_aheadPicture;
    QImage m_aheadPreview;
};
