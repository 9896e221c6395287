#pragma once

#include <optional>
#include <string>
#include <vector>

// A point of a PDF page in its user space: points right of and above the
// page's lower left corner.
struct PdfPoint {
    double x = 0;
    double y = 0;
};

// An entry of a PDF's outline (the bookmarks a reader shows in its side
// panel): its title, the page it opens (counted from 1), the entries under
// it, and where the page opens: with `at` at the window's top left corner
// and the reader's zoom kept, or fitted whole to the window when not given.
struct OutlineEntry {
    std::string title;
    int page = 1;
    std::vector<OutlineEntry> children;
    std::optional<PdfPoint> at;
};

// Gives the PDF at `file` the outline `entries`, top entries shown with
// their children folded, and has readers open it with the outline shown.
// The outline goes on the end of the file as an update of it (new objects,
// the catalogue again, a cross-reference section of their own), so that the
// pages are neither read nor written again and the memory taken does not
// grow with them. Returns why it could not, empty when done.
std::string AppendPdfOutline(const std::string& file, const std::vector<OutlineEntry>& entries);
