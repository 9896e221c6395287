#pragma once

#include <string>

// The folder part of `path` ("." for a bare name, "/" for a name in the
// root) and its last name, split at the last "/".
std::string FolderOfPath(const std::string& path);
std::string NameInPath(const std::string& path);
