#pragma once

// How the station's allocator keeps its memory over weeks of playing.
//
// glibc gives each thread that allocates an arena of its own, up to eight a
// core, and keeps what is freed there. The players' decoder, demuxer and
// output threads come and go with every item, so freed memory piles up in
// ever more arenas though nothing leaks. The station bounds the arenas,
// sends large buffers (video frames) back to the system when freed, and
// hands free pages back shortly after each item ends.
namespace MemoryPolicy {

// Sets the allocator's limits; call first thing in main, before any thread starts.
void configureAllocator();

// Gives free memory back to the system a little later, once for a burst of
// calls (the end of an item, of a video, of a speech). Needs an event loop.
void releaseFreedMemorySoon();

} // namespace MemoryPolicy
