#pragma once

#include <string>
#include <vector>

#include "pdf_outline.h"

// The outline written onto the end of a PDF with qpdf, and how that ended.
// This part holds every use of qpdf and nothing newer than C++17: qpdf's
// headers do not compile as C++20 with clang and libstdc++ 12 (the fuzzing
// build's compiler), so the build compiles this file alone as C++17 there.
struct OutlineUpdate {
    enum Outcome { Written, FileEndsBadly, NoPages, NotWritten, LibraryFailed };
    Outcome outcome = Written;
    std::string libraryError;  // qpdf's own words, when it failed
};

// Gives the PDF at `file` the outline `entries` as AppendPdfOutline says.
OutlineUpdate WriteOutlineUpdate(const std::string& file, const std::vector<OutlineEntry>& entries);
