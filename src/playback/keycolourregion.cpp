#include "playback/keycolourregion.h"

#include <QList>

namespace {
// The opaque runs of one line as (start, width) pairs, left to right.
QList<QPair<int, int>> opaqueRuns(const QRgb *line, int width, QRgb keyRgb)
{
    QList<QPair<int, int>> runs;
    int x = 0;
    while (x < width) {
        while (x < width && (line[x] & RGB_MASK) == keyRgb)
            ++x;
        const int start = x;
        while (x < width && (line[x] & RGB_MASK) != keyRgb)
            ++x;
        if (x > start)
            runs.append({start, x - start});
    }
    return runs;
}
} // namespace

QRegion opaqueRegion(const QImage &image, QRgb key)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb keyRgb = key & RGB_MASK;
    // Lines with the same runs share one band, so a tall picture gives few
    // rectangles; the list stays in the banded order QRegion::setRects needs.
    QList<QRect> rects;
    QList<QPair<int, int>> bandRuns;
    qsizetype bandFirst = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto runs = opaqueRuns(reinterpret_cast<const QRgb *>(pixels.constScanLine(y)), pixels.width(), keyRgb);
        if (y > 0 && runs == bandRuns) {
            for (qsizetype i = bandFirst; i < rects.size(); ++i)
                rects[i].setHeight(rects[i].height() + 1);
            continue;
        }
        bandRuns = runs;
        bandFirst = rects.size();
        for (const auto &run : runs)
            rects.append(QRect(run.first, y, run.second, 1));
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}
