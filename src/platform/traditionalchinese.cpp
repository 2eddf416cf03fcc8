#include "platform/traditionalchinese.h"

#include <opencc.h>

#include <QMutex>
#include <QMutexLocker>

namespace TraditionalChinese {

namespace {
// Opening the table loads its dictionaries, so it is opened once, on first
// use; a converter is not safe for two threads at a time.
class Converter {
public:
    Converter()
        : m_handle(opencc_open("s2t.json"))
    {
        if (!isOpen())
            m_error = QString::fromUtf8(opencc_error());
    }
    ~Converter()
    {
        if (isOpen())
            opencc_close(m_handle);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool isOpen() const { return m_handle != reinterpret_cast<opencc_t>(-1); }
    QString openError() const { return m_error; }

    // The converted text; the text unchanged when the conversion fails.
    QString convert(const QString &text, QString *error)
    {
        const QByteArray utf8 = text.toUtf8();
        QMutexLocker lock(&m_mutex);
        char *converted = opencc_convert_utf8(m_handle, utf8.constData(), size_t(utf8.size()));
        if (!converted) {
            if (error)
                *error = QString::fromUtf8(opencc_error());
            return text;
        }
        const QString result = QString::fromUtf8(converted);
        opencc_convert_utf8_free(converted);
        return result;
    }

private:
    opencc_t m_handle;
    QString m_error;
    QMutex m_mutex;
};
} // namespace

QString fromSimplified(const QString &text, QString *error)
{
    static Converter converter;
    if (error)
        *error = converter.openError();
    if (!converter.isOpen() || text.isEmpty())
        return text;
    return converter.convert(text, error);
}

} // namespace TraditionalChinese
