#pragma once

#include <string>
#include <vector>

// An entry of a PDF's outline (the bookmarks a reader shows in its side
// panel): its title, the page it opens (counted from 1) and the entries
// under it.
struct OutlineEntry {
    std::string title;
    int page = 1;
    std::vector<OutlineEntry> children;
};

// Gives the PDF at `file` the outline `entries`, top entries shown with
// their children folded, and has readers open it with the outline shown.
// The file is rewritten into `output`; the pages and their text stay as they
// are. Returns why it could not, empty when done.
std::string WritePdfOutline(const std::string& file, const std::string& output,
                            const std::vector<OutlineEntry>& entries);
