#include "platform/graphicsdriverhold.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {
// Mesa's drivers: ".../dri/<name>_dri.so".
bool isGlDriver(const char *path)
{
    const char suffix[] = "_dri.so";
    const std::size_t length = std::strlen(path);
    return std::strstr(path, "/dri/") && length >= sizeof suffix - 1 &&
           std::strcmp(path + length - (sizeof suffix - 1), suffix) == 0;
}

int collectDriver(dl_phdr_info *info, std::size_t, void *data)
{
    if (info->dlpi_name && isGlDriver(info->dlpi_name))
        static_cast<std::vector<std::string> *>(data)->emplace_back(info->dlpi_name);
    // Zero continues the walk; another value would end it at this object.
    return 0;
}
} // namespace

std::vector<std::string> GraphicsDriverHold::loadedDrivers()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(collectDriver, &drivers);
    return drivers;
}

void GraphicsDriverHold::holdLoadedDrivers()
{
    // RTLD_NOLOAD only finds a loaded one; RTLD_NODELETE keeps it past every dlclose.
    for (const std::string &driver : loadedDrivers())
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
