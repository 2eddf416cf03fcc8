// 【SCROLL】.ini, the captions: any bytes read; the captions written read
// back as the same captions.
#include "fuzzsupport.h"

#include "captions/captionlistfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const CaptionListRead read = CaptionListFile::read(Fuzz::inputFile(Fuzz::bytes(data, size)));
    const QString copy = Fuzz::outputFile();
    if (!read.readable || !CaptionListFile::write(copy, read.items))
        return 0;
    if (CaptionListFile::read(copy).items != read.items)
        Fuzz::fail("captions read back otherwise");
    return 0;
}
