#include "whole_file.h"

#include "output_file.h"

std::string ReplaceFileWhole(const std::string& path, const QByteArray& bytes) {
    OutputFile file(path);
    if (!file.error().empty()) return file.error();
    if (!file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return file.error();
    }
    if (!file.commit()) return file.error();
    return {};
}
