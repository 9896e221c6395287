#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "write_failure.h"

// The user's own settings (the books folder chosen last, the CSV folder and
// encoding): the file mototyou/mototyou.ini in the user's configuration
// folder (XDG_CONFIG_HOME, else ~/.config), in the INI format of Qt's
// settings class, so that the file of an earlier version keeps its values
// and either can read what the other wrote. A key "csv/folder" is the entry
// folder of section [csv]; a key without "/" lies in [General].
//
// The file is read only when a value is asked for, and only when it is a
// regular file of at most 64 KiB: anything else in its place (a FIFO, a
// device, a folder, a file of a gigabyte) reads as no settings, without
// waiting on it or taking its size in memory.

// The text of `key`; nothing when the settings hold none, or hold something
// else than a text there (a list).
std::optional<QString> UserSetting(const QString& key);

// Gives each key its text and replaces the file whole, the other entries kept
// as they were. A symbolic link in the file's place is replaced by the file,
// never written through. Why the file could not be written; nothing when it
// was.
std::optional<WriteFailure> SetUserSettings(
    const std::vector<std::pair<QString, QString>>& settings);
