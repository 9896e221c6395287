/*
 * Writes the bytes through an OutputFile and commits only when opening and writing both succeeded;
 * the file's failure, if any, is returned.
 */
#include "whole_file.h"

std::optional<WriteFailure> ReplaceFileWhole(const std::string& path, const QByteArray& bytes,
                                             const OutputRules& rules) {
    OutputFile file(path, rules);
    if (!file.failure() &&
        file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        file.commit();
    }
    return file.failure();
}
