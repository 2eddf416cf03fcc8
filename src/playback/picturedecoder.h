#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

// Decodes pictures on the thread pool, scaled once to the size they are
// shown at, so a twelve-megapixel photo never stalls the user-interface
// thread and no paint scales it again.
class PictureDecoder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The picture file stretched to size (a JPEG is decoded at a reduced
    // scale first); a null image when the file cannot be read as a picture.
    static QImage decode(const QString &path, const QSize &size);

    // Starts decoding the picture for the play window (size) and the
    // preview (previewSize). Only the latest request is answered: decoded()
    // follows on this object's thread, unless a newer request came first.
    void request(const QString &path, const QSize &size, const QSize &previewSize);

Q_SIGNALS:
    // Null images when the file could not be loaded.
    void decoded(const QString &path, const QImage &picture, const QImage &preview);

private:
    quint64 m_latest = 0;
};
