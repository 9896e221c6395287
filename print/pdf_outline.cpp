#include "pdf_outline.h"

#include <algorithm>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

using Handle = QPDFObjectHandle;

class OutlineBuilder {
  public:
    explicit OutlineBuilder(QPDF& pdf)
        : pdf_(pdf), pages_(QPDFPageDocumentHelper(pdf).getAllPages()) {}

    // Links the items of `entries` under `parent`; returns how many items
    // open below it.
    int AddChildren(Handle parent, const std::vector<OutlineEntry>& entries, bool folded) {
        Handle previous;
        for (const OutlineEntry& entry : entries) {
            Handle item = pdf_.makeIndirectObject(Handle::newDictionary());
            item.replaceKey("/Title", Handle::newUnicodeString(entry.title));
            item.replaceKey("/Parent", parent);
            item.replaceKey("/Dest", Destination(entry.page));
            if (!entry.children.empty()) {
                const int below = AddChildren(item, entry.children, false);
                item.replaceKey("/Count", Handle::newInteger(folded ? -below : below));
            }
            if (previous.isInitialized()) {
                previous.replaceKey("/Next", item);
                item.replaceKey("/Prev", previous);
            } else {
                parent.replaceKey("/First", item);
            }
            parent.replaceKey("/Last", item);
            previous = item;
        }
        return static_cast<int>(entries.size());
    }

  private:
    // The whole page, its top left corner at the window's.
    Handle Destination(int page) {
        const std::size_t index =
            static_cast<std::size_t>(std::clamp(page, 1, static_cast<int>(pages_.size())) - 1);
        Handle dest = Handle::newArray();
        dest.appendItem(pages_.at(index).getObjectHandle());
        dest.appendItem(Handle::newName("/Fit"));
        return dest;
    }

    QPDF& pdf_;
    std::vector<QPDFPageObjectHelper> pages_;
};

}  // namespace

std::string WritePdfOutline(const std::string& file, const std::string& output,
                            const std::vector<OutlineEntry>& entries) {
    try {
        QPDF pdf;
        pdf.processFile(file.c_str());
        if (QPDFPageDocumentHelper(pdf).getAllPages().empty()) return "the PDF has no pages";
        Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
        outlines.replaceKey("/Type", Handle::newName("/Outlines"));
        OutlineBuilder builder(pdf);
        const int shown = builder.AddChildren(outlines, entries, true);
        outlines.replaceKey("/Count", Handle::newInteger(shown));
        Handle root = pdf.getRoot();
        root.replaceKey("/Outlines", outlines);
        root.replaceKey("/PageMode", Handle::newName("/UseOutlines"));
        QPDFWriter writer(pdf, output.c_str());
        writer.write();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}
