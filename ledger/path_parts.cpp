/*
 * Splits a path at its last "/": "/a/b" gives folder "/a" and name "b", and "/b" gives "/" and
 * "b".
 */
#include "path_parts.h"

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameInPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
