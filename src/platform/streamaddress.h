#pragma once

#include <QString>

// Tests on the entries of the play lists, the same for every window.

// True when the entry, blanks trimmed and letter case ignored, is an address
// "scheme://..." of a scheme the players may open: mms, mmsh, mmst, http,
// https, rtsp or rtmp. A list entry that is not an existing file must pass
// this test to be kept or played.
bool isStreamAddress(const QString &text);

// True when a play-list entry counts as audio: empty, beginning with "mms:",
// or ending in .mid, .mp3, .wav, .wma, .flac, .ape or .cue, letter case
// ignored. Every other entry is video.
bool isAudioItem(const QString &text);
