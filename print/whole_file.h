#pragma once

#include <QByteArray>
#include <optional>
#include <string>

#include "output_file.h"
#include "write_failure.h"

// Replaces the file at `path` (bytes, as the file system takes them) with
// `bytes`, or leaves it as it was: the bytes go to a temporary file beside it,
// which takes its place only once every byte has been written. Only a regular
// file is replaced, under `rules` (output_file.h). Returns nothing when the
// file was replaced, else why it was not.
std::optional<WriteFailure> ReplaceFileWhole(const std::string& path, const QByteArray& bytes,
                                             const OutputRules& rules);
