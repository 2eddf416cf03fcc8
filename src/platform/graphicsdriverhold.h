#pragma once

#include <string>
#include <vector>

// Keeps the GL drivers that mpv's GPU video output has loaded in the process
// until it ends. The output loads its driver when a video starts and unloads
// it when the video ends; each unload loses the few hundred bytes the
// driver had allocated and kept in its own globals, which over weeks of
// videos is steady growth. Held loaded, the driver is set up once.
class GraphicsDriverHold final {
public:
    // Marks every loaded GL driver to stay; call once a video output is up.
    static void holdLoadedDrivers();

    // The paths of the GL drivers loaded now.
    static std::vector<std::string> loadedDrivers();
};
