#include "platform/foldernames.h"

#include <QFile>

#include <dirent.h>

#include <algorithm>
#include <cstring>

QStringList folderNamesWhere(const QString &folder, const std::function<bool(QStringView name)> &keep)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        QString name = QFile::decodeName(entry->d_name);
        if (keep(name))
            names.append(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
