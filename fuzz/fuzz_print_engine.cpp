// The print engine's text handling: any bytes as a table layout and a run of
// calls on the recording page context. That context makes no Qt object, so
// the harness runs without a display.
//
// The input is split at 0x00 bytes into fields. The first eight are the
// layout (missing ones are empty):
//   1    "W;X;Y": the page width and OpenPrint's two offsets, decimal
//   2-8  OpenPrint's top offsets, line capacities, column widths, captions,
//        alignments, font name and font size, passed as they stand
// Every later field is one call, chosen by its first byte, with the rest of
// the field as the call's text:
//   A line          AddPrint(line)
//   C text          CenterPrintP over the table, in its caption row
//   O code TAB text OutPrintP with that alignment code at the table's top left
//   L count         ListPrint(count)
//   W span TAB text wDrawString over that span
//   R text          rDrawString at the table's right
// A field that starts with another byte is skipped.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "glyph_spacing.h"
#include "print_engine.h"
#include "recording_page_context.h"
#include "screen_offset.h"
#include "text_helpers.h"

namespace {

using Integer = PrintEngine::Integer;

constexpr std::size_t kLayoutFields = 8;

std::vector<std::string> SplitAtZeroBytes(std::string_view bytes) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes.find('\0', start);
        fields.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// Field n (from 0) of `text` split at `separator`; empty beyond the last.
std::string Part(std::string_view text, int n, char separator) {
    for (int i = 0; i < n; ++i) {
        const std::size_t next = text.find(separator);
        if (next == std::string_view::npos) return {};
        text.remove_prefix(next + 1);
    }
    return std::string(text.substr(0, text.find(separator)));
}

// A number of the input, finite and within ±1e15, so that a coordinate that
// is not finite can only come from the engine's own arithmetic.
double Number(const std::string& text) {
    const double value = ParseLeadingNumber(text);
    return std::isnan(value) ? 0 : std::clamp(value, -1e15, 1e15);
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// One document: the layout opened on a fresh page context, then the calls,
// each followed by checks of what it drew and of the page counts.
class EngineRun {
  public:
    explicit EngineRun(const std::vector<std::string>& layout)
        : page_(Number(Part(layout[0], 0, ';'))) {
        engine_.OpenPrint(page_, static_cast<Integer>(Number(Part(layout[0], 1, ';'))),
                          static_cast<Integer>(Number(Part(layout[0], 2, ';'))), layout[1],
                          layout[2], layout[3], layout[4], layout[5], layout[6], layout[7]);
        CheckNewDrawing();
    }

    void Call(const std::string& field) {
        if (field.empty()) return;
        const std::string rest = field.substr(1);
        const std::string beforeTab = Part(rest, 0, '\t');
        const std::string afterTab = rest.substr(std::min(rest.size(), beforeTab.size() + 1));
        const double left = Data(PrintEngine::kTableLeft);
        const double top = Data(PrintEngine::kTableTop);
        const double right = Data(PrintEngine::kTableRight);
        const double lineHeight = Data(PrintEngine::kLineHeight);
        switch (field[0]) {
            case 'A':
                Add(rest);
                return;
            case 'C':
                engine_.CenterPrintP(page_, rest, left, right, top, top + lineHeight - 2);
                CheckDrawsExactly(rest, "CenterPrintP drew another text than it was given");
                return;
            case 'O':
                engine_.OutPrintP(page_, left, top, afterTab, beforeTab);
                CheckDrawsExactly(afterTab, "OutPrintP drew another text than it was given");
                return;
            case 'L':
                engine_.ListPrint(page_, static_cast<Integer>(Number(rest)));
                CheckNewDrawing();
                return;
            case 'W':
                wDrawString(page_, afterTab, left, top, Number(beforeTab));
                CheckDrawsExactly(afterTab, "wDrawString drew another text than it was given");
                return;
            case 'R':
                rDrawString(page_, rest, right, top);
                CheckDrawsExactly(rest, "rDrawString drew another text than it was given");
                return;
            default:
                return;
        }
    }

  private:
    double Data(int index) const { return static_cast<double>(engine_.lPrintData[index]); }

    // A page holds lines up to its capacity, and at least one below the
    // caption row.
    Integer Capacity() const {
        return std::max<Integer>(engine_.lMaxPage[engine_.lPageLineNumber[0] == 1 ? 0 : 1], 2);
    }

    void Add(const std::string& line) {
        const Integer placedOn = engine_.AddPrint(page_, line);
        Check(placedOn == engine_.lPageLineNumber[0], "AddPrint names another page than its own");
        const Integer lineOnPage = engine_.lPageLineNumber[1];
        Check(lineOnPage >= 2 && lineOnPage <= Capacity(),
              "a table line lies outside its page's body");
        CheckNewDrawing();
    }

    // A call that draws one text draws exactly that text, whole or character
    // by character, in order.
    void CheckDrawsExactly(const std::string& text, const char* failure) {
        const std::size_t first = textsSeen_;
        CheckNewDrawing();
        std::string drawn;
        for (std::size_t i = first; i < page_.texts().size(); ++i) drawn += page_.texts()[i].text;
        Check(drawn == text, failure);
    }

    // Everything drawn since the last check has finite coordinates and lies
    // on a page the context has started, no earlier than what came before it;
    // pages are only ever added, and the engine's page is the one being
    // drawn on or, before its first drawing, the next.
    void CheckNewDrawing() {
        const int pages = page_.PagesDrawn();
        for (; textsSeen_ < page_.texts().size(); ++textsSeen_) {
            const auto& text = page_.texts()[textsSeen_];
            Check(Finite(text.x, text.y), "a text at a coordinate that is not finite");
            CheckPageOfDrawing(text.page, pages, lastTextPage_);
        }
        for (; linesSeen_ < page_.lines().size(); ++linesSeen_) {
            const auto& line = page_.lines()[linesSeen_];
            Check(Finite(line.x1, line.y1) && Finite(line.x2, line.y2),
                  "a line at a coordinate that is not finite");
            CheckPageOfDrawing(line.page, pages, lastLinePage_);
        }
        Check(pages >= pagesBefore_, "the page count went down");
        Check(engine_.lPageLineNumber[0] >= enginePageBefore_, "the engine's page went back");
        Check(pages == engine_.lPageLineNumber[0] || pages == engine_.lPageLineNumber[0] - 1,
              "the engine's page and the pages drawn differ by more than the page being begun");
        pagesBefore_ = pages;
        enginePageBefore_ = engine_.lPageLineNumber[0];
    }

    // Texts and lines are recorded apart, so each keeps its own last page.
    static void CheckPageOfDrawing(int page, int pages, int& lastPage) {
        Check(page >= 1 && page <= pages, "a drawing on a page that was never started");
        Check(page >= lastPage, "a drawing on an earlier page than the one before it");
        lastPage = page;
    }

    RecordingPageContext page_;
    PrintEngine engine_;
    std::size_t textsSeen_ = 0;
    std::size_t linesSeen_ = 0;
    int pagesBefore_ = 0;
    Integer enginePageBefore_ = 1;
    int lastTextPage_ = 1;
    int lastLinePage_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields = SplitAtZeroBytes(InputBytes(data, size));
    if (fields.size() < kLayoutFields) fields.resize(kLayoutFields);
    {
        EngineRun run(fields);
        for (std::size_t i = kLayoutFields; i < fields.size(); ++i) run.Call(fields[i]);
    }
    Check(gScreenX == 0 && gScreenY == 0, "the print offsets outlived the engine");
    return 0;
}
