#pragma once

#include <QString>

#include <optional>

// The test a task name passes before any path is built from it, whether it
// was typed or read back from a list file: not empty, no control character,
// no path separator, not one of the station's own 【...】 file names, and the
// list file it names lies in the program folder.
namespace TaskNameCheck {

// Why the name cannot name a file; "" when it can. The name is taken trimmed.
QString problem(const QString &name);

// The task's own list file (trimmed name + ".ini" in the program folder);
// nullopt, with the reason, when the name fails the test.
std::optional<QString> listFilePath(const QString &name, QString *reason = nullptr);

} // namespace TaskNameCheck
