#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures the station draws for itself, so it needs no image files.
namespace StationPictures {

QIcon trayIcon();
QPixmap minimisePicture();
QPixmap closePicture();
// The console's built-in background, 1024 x 768.
QImage consoleBackground();

} // namespace StationPictures
