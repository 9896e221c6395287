#pragma once

// The outline of a PDF file as qpdf reads it, for tests that print one.

#include <string>

#include "shell_command.h"

// A line per entry at the outline's top: its title, a space, and the titles
// of the entries under it joined by `joiner`.
inline std::string OutlineLines(const std::string& pdf, const std::string& joiner) {
    return Output("qpdf --json --json-key=outlines " + Quoted(pdf) +
                  " | jq -r '.outlines[] | .title + \" \" + ([.kids[].title] | join(\"" + joiner +
                  "\"))'");
}
