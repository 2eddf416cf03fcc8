#pragma once

#include <QString>

// The tray icon's tooltip: the product name, " v" and the version as
// major.minor.revision. A four-part version (5.2.0.147) drops its third
// part; a three-part one (1.0.3) is taken as it is.
QString trayTipText(const QString &version);
