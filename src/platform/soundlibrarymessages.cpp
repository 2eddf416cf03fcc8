/*
 * Formats each alsa-lib error into one line and, under a mutex, prints, holds or drops it by a
 * three-way device state. setDevicePresent() moves that state out of Unknown and nothing moves it
 * back, so lines are held only before its first call.
 */
#include "platform/soundlibrarymessages.h"

#include <alsa/asoundlib.h>

#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {
enum class Device { Unknown, Present, Missing };

// Lines beyond this, held while the device is unknown, are dropped.
constexpr std::size_t MaxHeldLines = 200;

std::mutex guard;
Device device = Device::Unknown;
std::vector<std::string> held;

// Called on the players' threads.
void routeAlsaError(const char *file, int line, const char *function, int error, const char *format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    // A longer text is cut to the buffer and still terminated. Formatting comes before the lock,
    // so other threads wait only for the output or the append.
    char text[1400];
    std::snprintf(text, sizeof text, "ALSA lib %s:%i:(%s) %s%s%s\n", file, line, function, message, error ? ": " : "",
                  error ? snd_strerror(error) : "");
    const std::lock_guard<std::mutex> lock(guard);
    if (device == Device::Present)
        std::fputs(text, stderr);
    else if (device == Device::Unknown && held.size() < MaxHeldLines)
        held.emplace_back(text);
}
} // namespace

void SoundLibraryMessages::install()
{
    snd_lib_error_set_handler(routeAlsaError);
    // Read by libpipewire when a player first tries a PipeWire output.
    setenv("PIPEWIRE_DEBUG", "0", 0);
}

void SoundLibraryMessages::setDevicePresent(bool present)
{
    const std::lock_guard<std::mutex> lock(guard);
    device = present ? Device::Present : Device::Missing;
    // Printed under the lock that guards the state change, so a line from another thread cannot
    // come out ahead of the held ones.
    if (present) {
        for (const std::string &line : held)
            std::fputs(line.c_str(), stderr);
    }
    held.clear();
}
