#pragma once

#include <QImage>
#include <QRegion>

// The region of an image's pixels whose colour is not exactly key (alpha
// ignored): the parts of a colour-keyed surface that stay opaque.
QRegion opaqueRegion(const QImage &image, QRgb key);
