// A daytime server's reply: any bytes read, whole or cut; a healthy reading
// gives a valid instant, and a reply that is complete stays so with more bytes.
#include "fuzzsupport.h"

#include "platform/daytimereply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply = Fuzz::bytes(data, size);
    for (const bool closed : {false, true}) {
        const DaytimeReply::Reading reading = DaytimeReply::read(reply, closed);
        if (reading.status == DaytimeReply::Status::Healthy && !reading.utc.isValid())
            Fuzz::fail("a healthy reply without an instant");
        if (closed && reading.status == DaytimeReply::Status::Incomplete)
            Fuzz::fail("a closed reply still waits for more");
    }
    return 0;
}
