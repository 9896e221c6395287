#include "pdf_outline_update.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <regex>

namespace {

using Handle = QPDFObjectHandle;

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

// How a destination shows its page: from a point at the reader's zoom
// (null), or fitted whole.
std::string View(const std::optional<PdfPoint>& at) {
    if (!at) return "/Fit";
    char view[64];
    std::snprintf(view, sizeof view, "/XYZ %.2f %.2f null", at->x, at->y);
    return view;
}

// The objects of the update, numbered from the file's next free number in
// the order they are written.
class OutlineObjects {
  public:
    OutlineObjects(std::vector<std::string> pages, int firstNumber)
        : pages_(std::move(pages)), next_(firstNumber) {}

    // The outline dictionary's number; its object and every item's are in
    // Objects().
    int Build(const std::vector<OutlineEntry>& entries) {
        const int outlines = next_++;
        const auto [first, last] = Items(outlines, entries, true);
        objects_[outlines] = "<< /Type /Outlines /First " + Reference(first) + " /Last " +
                             Reference(last) + " /Count " + std::to_string(entries.size()) + " >>";
        return outlines;
    }

    const std::map<int, std::string>& Objects() const { return objects_; }

  private:
    // Numbers and writes the items of `entries` under `parent`; returns the
    // first and last item's numbers.
    std::pair<int, int> Items(int parent, const std::vector<OutlineEntry>& entries, bool folded) {
        std::vector<int> numbers;
        for (std::size_t i = 0; i < entries.size(); ++i) numbers.push_back(next_++);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const OutlineEntry& entry = entries[i];
            std::string item = "<< /Title " + Handle::newUnicodeString(entry.title).unparse() +
                               " /Parent " + Reference(parent) + " /Dest [" + PageOf(entry.page) +
                               " " + View(entry.at) + "]";
            if (i > 0) item += " /Prev " + Reference(numbers[i - 1]);
            if (i + 1 < entries.size()) item += " /Next " + Reference(numbers[i + 1]);
            if (!entry.children.empty()) {
                const auto [first, last] = Items(numbers[i], entry.children, false);
                const int count = static_cast<int>(entry.children.size());
                item += " /First " + Reference(first) + " /Last " + Reference(last) + " /Count " +
                        std::to_string(folded ? -count : count);
            }
            objects_[numbers[i]] = item + " >>";
        }
        return {numbers.front(), numbers.back()};
    }

    std::string PageOf(int page) {
        const std::size_t index =
            static_cast<std::size_t>(std::clamp(page, 1, static_cast<int>(pages_.size())) - 1);
        return pages_.at(index);
    }

    std::vector<std::string> pages_;  // references to the pages, in order
    int next_;
    std::map<int, std::string> objects_;
};

// References to the pages in order. A page tree of one level, as the
// PDF writer makes it, gives them from its /Kids without reading a page;
// any other tree is walked whole.
std::vector<std::string> PageReferences(QPDF& pdf) {
    Handle tree = pdf.getRoot().getKey("/Pages");
    Handle kids = tree.getKey("/Kids");
    std::vector<std::string> pages;
    if (kids.isArray() && tree.getKey("/Count").isInteger() &&
        tree.getKey("/Count").getIntValue() == kids.getArrayNItems()) {
        for (int i = 0; i < kids.getArrayNItems(); ++i) {
            pages.push_back(kids.getArrayItem(i).unparse());
        }
        return pages;
    }
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        pages.push_back(page.getObjectHandle().unparse());
    }
    return pages;
}

// Where the file's last cross-reference section starts.
long long LastCrossReference(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(0, std::ios::end);
    const long long size = in.tellg();
    const long long tail = std::min<long long>(size, 64);
    in.seekg(size - tail);
    std::string text(static_cast<std::size_t>(tail), '\0');
    in.read(text.data(), tail);
    static const std::regex kTail(R"(startxref\s+(\d+)\s+%%EOF\s*$)");
    std::smatch match;
    if (!std::regex_search(text, match, kTail)) return -1;
    return std::stoll(match[1].str());
}

// A cross-reference entry: ten digits of offset, the generation, "n", and a
// two-character line end, 20 bytes in all.
std::string CrossReferenceEntry(long long offset) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010lld 00000 n\r\n", offset);
    return entry;
}

}  // namespace

OutlineUpdate WriteOutlineUpdate(const std::string& file, const std::vector<OutlineEntry>& entries) {
    try {
        const long long previous = LastCrossReference(file);
        if (previous < 0) return {OutlineUpdate::FileEndsBadly, {}};
        QPDF pdf;
        pdf.processFile(file.c_str());
        std::vector<std::string> pages = PageReferences(pdf);
        if (pages.empty() || entries.empty()) return {OutlineUpdate::NoPages, {}};
        Handle trailer = pdf.getTrailer();
        Handle root = pdf.getRoot();
        const int rootNumber = root.getObjectID();
        OutlineObjects outline(std::move(pages), trailer.getKey("/Size").getIntValueAsInt());
        const int outlines = outline.Build(entries);
        // The catalogue names an object that only the update holds, which
        // qpdf's own objects cannot refer to: it is written out as text.
        root.removeKey("/Outlines");
        root.replaceKey("/PageMode", Handle::newName("/UseOutlines"));

        std::ofstream out(file, std::ios::binary | std::ios::app);
        out.seekp(0, std::ios::end);
        long long offset = out.tellp();
        std::map<int, long long> offsets;
        const auto write = [&](int number, const std::string& body) {
            const std::string object =
                "\n" + std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
            offsets[number] = offset + 1;
            out << object;
            offset += static_cast<long long>(object.size());
        };
        std::string catalogue = root.unparseResolved();
        catalogue.insert(catalogue.rfind(">>"), "/Outlines " + Reference(outlines) + " ");
        write(rootNumber, catalogue);
        for (const auto& [number, body] : outline.Objects()) write(number, body);

        std::string table = "xref\n" + std::to_string(rootNumber) + " 1\n" +
                            CrossReferenceEntry(offsets[rootNumber]);
        const int first = outline.Objects().begin()->first;
        table += std::to_string(first) + " " + std::to_string(outline.Objects().size()) + "\n";
        for (const auto& [number, body] : outline.Objects())
            table += CrossReferenceEntry(offsets[number]);
        trailer.replaceKey("/Size", Handle::newInteger(outline.Objects().rbegin()->first + 1));
        trailer.replaceKey("/Prev", Handle::newInteger(previous));
        table += "trailer\n" + trailer.unparseResolved() + "\nstartxref\n" +
                 std::to_string(offset) + "\n%%EOF\n";
        out << table;
        if (!out.flush()) return {OutlineUpdate::NotWritten, {}};
        return {OutlineUpdate::Written, {}};
    } catch (const std::exception& error) {
        return {OutlineUpdate::LibraryFailed, error.what()};
    }
}
