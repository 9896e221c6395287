/*
 * Runs the appended outline update and turns its outcome into the text AppendPdfOutline returns:
 * empty when written, a fixed message otherwise, or qpdf's own error text.
 */
#include "pdf_outline.h"

#include "messages.h"
#include "pdf_outline_update.h"

std::string AppendPdfOutline(const std::string& file, const std::vector<OutlineEntry>& entries) {
    const OutlineUpdate update = WriteOutlineUpdate(file, entries);
    switch (update.outcome) {
        case OutlineUpdate::Written: return {};
        case OutlineUpdate::FileEndsBadly: return Say(Message::PdfEndsBadly);
        case OutlineUpdate::NoPages: return Say(Message::PdfHasNoPages);
        case OutlineUpdate::NotWritten: return Say(Message::OutlineNotWritten);
        case OutlineUpdate::LibraryFailed: return update.libraryError;
    }
    // Reached only when the outcome matches none of the cases above; it falls back to qpdf's text.
    return update.libraryError;
}
