#pragma once

#include "platform/streamaddress.h"

#include <QString>

// Rules on play-list entries: full paths of local files or stream addresses
// (isStreamAddress and isAudioItem are the station's one test of each).

// An entry the players may be given: an existing file or a stream address.
// Anything else (a missing file, another scheme) never reaches a player.
bool isPlayableEntry(const QString &entry);

// An entry that begins "mms" (any letter case): a stream that is stopped
// instead of paused and whose end does not move the list on.
bool beginsWithMms(const QString &entry);
