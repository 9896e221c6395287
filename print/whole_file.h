#pragma once

#include <QByteArray>
#include <string>

// Replaces the file at `path` (bytes, as the file system takes them) with
// `bytes`, or leaves it as it was: the bytes go to a temporary file beside it,
// which takes its place only once every byte has been written. Only a regular
// file is replaced (output_file.h). Returns an empty text when the file was
// replaced, else why it was not.
std::string ReplaceFileWhole(const std::string& path, const QByteArray& bytes);
