// 【FILEBAK】.ini, the backup list: two text lines, read as a text file and
// split at its line breaks. Any bytes read; lines written read back whole.
#include "fuzzsupport.h"

#include "store/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QString> text = TextFile::read(Fuzz::inputFile(Fuzz::bytes(data, size)));
    if (!text)
        return 0;
    const QStringList lines = text->split(QStringLiteral("\r\n"));
    const QStringList folders{lines.value(0), lines.value(1)};
    if (folders.join(QString()).contains(QLatin1Char('\n')) || folders.join(QString()).contains(QLatin1Char('\r')))
        return 0; // a lone line break cannot be stored inside a line
    const QString copy = Fuzz::outputFile();
    if (!TextFile::writeLines(copy, folders))
        return 0;
    const std::optional<QString> back = TextFile::read(copy);
    if (!back || back->split(QStringLiteral("\r\n")).mid(0, 2) != folders)
        Fuzz::fail("the backup list reads back otherwise");
    return 0;
}
