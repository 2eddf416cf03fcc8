// 【IMAGE】.ini, the media advert: any bytes load; what is saved loads back
// as the same pictures, music and settings.
#include "fuzzsupport.h"

#include "playback/advertfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const AdvertFile advert = AdvertFile::load(Fuzz::inputFile(Fuzz::bytes(data, size)));
    const QString copy = Fuzz::outputFile();
    if (!advert.save(copy))
        return 0;
    const AdvertFile back = AdvertFile::load(copy);
    if (back.pictures != advert.pictures || back.music != advert.music || back.volume != advert.volume ||
        back.switchTime != advert.switchTime || back.noDateMute != advert.noDateMute)
        Fuzz::fail("the advert reads back otherwise");
    return 0;
}
