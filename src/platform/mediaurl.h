#pragma once

#include <QString>

// Rules on play-list entries: full paths of local files or stream addresses.

// An address of a stream: mms, mmsh, mmst, http, https, rtsp or rtmp
// followed by "://", letter case ignored.
bool isStreamAddress(const QString &entry);

// An entry the players may be given: an existing file or a stream address.
// Anything else (a missing file, another scheme) never reaches a player.
bool isPlayableEntry(const QString &entry);

// An entry that begins "mms" (any letter case): a stream that is stopped
// instead of paused and whose end does not move the list on.
bool beginsWithMms(const QString &entry);

// An entry played as sound only: empty text, a "mms:" address, or a name
// ending .mid .mp3 .wav .wma .flac .ape .cue (letter case ignored). Every
// other entry is video.
bool isAudioItem(const QString &entry);
