#include "print_engine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "glyph_spacing.h"
#include "mac_japanese_length.h"
#include "page_context.h"
#include "text_helpers.h"

namespace {

using Integer = PrintEngine::Integer;

constexpr char kTab = '\t';
// Layout figures beyond this magnitude mean nothing on paper; clamping them
// keeps every sum and product of the layout far from overflowing.
constexpr double kLargestFigure = 1e12;
// Table lines have one font, whatever the layout names.
constexpr const char* kTableFont = "ヒラギノ明朝 Pro W3";
constexpr double kTableFontSize = 10;
// A page holds at least one table line below its caption row.
constexpr Integer kSmallestCapacity = 2;
constexpr int kLastWidthField = 255;

// Truncation toward zero; NaN reads as 0.
Integer ToInteger(double value) {
    // NaN is caught first because std::clamp passes it through unchanged. Otherwise, for example,
    // -2.7 becomes -2 and 3e15 becomes 1e12.
    if (std::isnan(value)) return 0;
    return static_cast<Integer>(std::trunc(std::clamp(value, -kLargestFigure, kLargestFigure)));
}

Integer Val(const std::string& text) { return ToInteger(ParseLeadingNumber(text)); }

// Field n (from 1) of `text` split at `separator`; empty beyond the last.
std::string NthField(std::string_view text, int n, char separator) {
    // An n of 1 or less gives the first field. NthField("12;30", 2, ';') is "30", while n 3 finds
    // no second separator and gives an empty string.
    std::size_t start = 0;
    for (int field = 1; field < n; ++field) {
        const std::size_t next = text.find(separator, start);
        if (next == std::string_view::npos) return {};
        start = next + 1;
    }
    const std::size_t end = text.find(separator, start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

// The first kFieldCount fields of a table line, and one empty field more for
// the column the drawing loop reaches beyond them; later fields are ignored.
std::vector<std::string> LineFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < PrintEngine::kFieldCount) {
        const std::size_t end = line.find(kTab, start);
        fields.push_back(line.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Padding to kFieldCount + 1 entries gives AddPrint's loop, which runs up to kFieldCount
    // inclusive, a field at every index; "a\tb" yields "a", "b" and 49 empty strings.
    fields.resize(PrintEngine::kFieldCount + 1);
    return fields;
}

int ToOffset(Integer value) {
    // Clamped to half the int range, so two such values add without overflowing int.
    return static_cast<int>(std::clamp<Integer>(value, INT_MIN / 2, INT_MAX / 2));
}

}  // namespace

void PrintEngine::OpenPrint(PageContext& page, Integer offsetX, Integer offsetY,
                            const std::string& topOffsets, const std::string& lineCapacities,
                            const std::string& columnWidths, const std::string& columnCaptions,
                            const std::string& columnAlignments, const std::string& fontName,
                            const std::string& fontSize) {
    offsets_.Set(ToOffset(offsetX), ToOffset(offsetY));
    // In this file, offset [0] places the table on page 1 and offset [2] places it on later pages
    // (ClosePage).
    for (int k = 0; k < 4; ++k) lHeadFootLine[k] = Val(NthField(topOffsets, k + 1, ';'));
    for (int k = 0; k < 2; ++k) lMaxPage[k] = Val(NthField(lineCapacities, k + 1, ';'));
    lPageLineNumber = {1, 1};
    ReadColumns(columnWidths, columnCaptions, columnAlignments);
    lPrintFont = {fontName, fontSize};
    // The font must be set before MeasureFont, which measures text in it. MeasureFont must run
    // before ComputeColumnGeometry, which scales the widths by the cell unit.
    page.SetFont(fontName, static_cast<double>(Val(fontSize)), false);
    MeasureFont(page);
    ComputeColumnGeometry();
    lPrintData[kTableTop] = lHeadFootLine[0] + 20;
}

// Tables are emptied first, so that a layout with fewer columns than the
// previous one shows none of its captions or codes.
void PrintEngine::ReadColumns(const std::string& columnWidths, const std::string& columnCaptions,
                              const std::string& columnAlignments) {
    lSegmentSizeBuffer.fill(0);
    lSegmentString.fill({});
    lSegmentPosition.fill({});
    int i = 0;
    // The last slot is kept free: lSegmentSize(lSegmentNumber) is the width.
    for (; i < kLastSlot; ++i) {
        const std::string width = NthField(columnWidths, i + 1, ';');
        if (width.empty()) break;
        lSegmentSizeBuffer[i] = Val(width);
        lSegmentString[i] = NthField(columnCaptions, i + 1, kTab);
        lSegmentPosition[i] = NthField(columnAlignments, i + 1, ';');
    }
    lSegmentNumber = i;
}

void PrintEngine::MeasureFont(PageContext& page) {
    lPrintData[kPageWidth] = ToInteger(page.PageWidth());
    // The cell unit is half the width of the full-square glyph plus one, truncated: a glyph 10
    // units wide gives 6.
    lPrintData[kCellUnit] = ToInteger(page.TextWidth("■") / 2 + 1);
    lPrintData[kLineHeight] = ToInteger(page.LineHeight());
}

// Every column is drawn two cells wider than its nominal width; the first
// width that is not positive ends the geometry.
void PrintEngine::ComputeColumnGeometry() {
    // Example: nominal widths 10;8 with cell unit 6 give drawn widths 72 and 60, lCellSegment
    // "72;60" and lSegmentSize 0, 72, 132; on a 600-wide page the table left is 234.
    lCellSegment.clear();
    lSegmentSize.fill(0);
    const double unit = static_cast<double>(lPrintData[kCellUnit]);
    Integer sum = 0;
    for (int j = 0; j < kFieldCount; ++j) {
        if (lSegmentSizeBuffer[j] <= 0) {
            // Drops the ';' left after the last width.
            if (!lCellSegment.empty()) lCellSegment.pop_back();
            break;
        }
        const Integer width = ToInteger((static_cast<double>(lSegmentSizeBuffer[j]) + 2) * unit);
        lCellSegment += std::to_string(width) + ";";
        sum = ToInteger(static_cast<double>(sum) + static_cast<double>(width));
        // lSegmentSize[j] is thus column j's left offset from the table's left edge, and
        // lSegmentSize[j + 1] is its right offset.
        lSegmentSize[j + 1] = sum;
    }
    const double pageWidth = static_cast<double>(lPrintData[kPageWidth]);
    lPrintData[kTableLeft] = ToInteger((pageWidth - static_cast<double>(sum)) / 2);
    // In the example, with both columns in the geometry, the table right is 600 - (600 - 132) / 2
    // = 366.
    lPrintData[kTableRight] =
        ToInteger(pageWidth - (pageWidth - static_cast<double>(lSegmentSize[lSegmentNumber])) / 2);
}

PrintEngine::Integer PrintEngine::Capacity() const {
    return TableLinesOfPage(lPageLineNumber[0]) + 1;
}

PrintEngine::Integer PrintEngine::TableLinesOfPage(Integer pageNumber) const {
    // A capacity below 2 counts as 2. With capacities "30;40", page 1 holds 29 table lines and
    // later pages hold 39.
    return std::max(pageNumber == 1 ? lMaxPage[0] : lMaxPage[1], kSmallestCapacity) - 1;
}

void PrintEngine::ClosePage(PageContext& page) {
    // The frame is drawn only when the page is left, using the line count reached, so its body
    // covers the rows written.
    ListPrint(page, lPageLineNumber[1]);
    page.NextPage();
    ++lPageLineNumber[0];
    lPageLineNumber[1] = 1;
    lPrintData[kTableTop] = lHeadFootLine[2] + 20;
}

PrintEngine::Integer PrintEngine::AddPrint(PageContext& page, const std::string& line) {
    if (lPageLineNumber[1] >= Capacity()) ClosePage(page);
    const std::vector<std::string> fields = LineFields(line);
    ++lPageLineNumber[1];
    // The table font is set again on each line because ListPrint, run when a page closes, switches
    // to the layout font.
    page.SetFont(kTableFont, kTableFontSize, false);
    const double y =
        static_cast<double>(lPrintData[kTableTop]) +
        static_cast<double>(lPageLineNumber[1]) * static_cast<double>(lPrintData[kLineHeight]) - 2;
    for (int i = 0; i <= kFieldCount; ++i) {
        if (lSegmentPosition[i].empty()) break;
        DrawField(page, lSegmentPosition[i], lPrintData[kTableLeft] + lSegmentSize[i], y,
                  fields[i]);
    }
    return lPageLineNumber[0];
}

// The codes are compared as they stand: a code with spaces around it, or
// any other, leaves its column empty.
void PrintEngine::DrawField(PageContext& page, const std::string& code, Integer columnLeft,
                            double y, const std::string& field) {
    const double x0 = static_cast<double>(columnLeft);
    if (code == "L") {
        // The insets differ by code: 4 units for L, 3 for M, and none for R, whose anchor
        // OutPrintP moves right.
        OutPrintP(page, x0 + 4, y, field, "L");
    } else if (code == "M") {
        OutPrintP(page, x0 + 3, y, field, "M");
    } else if (code == "R") {
        OutPrintP(page, x0, y, field, "R");
    }
}

void PrintEngine::ListPrint(PageContext& page, Integer lineCount) {
    // The frame and captions use the layout's own font, not the table font.
    page.SetFont(lPrintFont[0], static_cast<double>(Val(lPrintFont[1])), false);
    const double left = static_cast<double>(lPrintData[kTableLeft]);
    const double top = static_cast<double>(lPrintData[kTableTop]);
    const double height = static_cast<double>(lPrintData[kLineHeight]);
    // The right edge mirrors the left edge across the page, one unit further in.
    const double right = static_cast<double>(lPrintData[kPageWidth]) - left - 1;
    // The caption row is boxed on its own. The body is boxed from the row below it down to the
    // bottom of row lineCount, each box with the column rules of lCellSegment.
    gsPrintV(page, left, top, right, top + height, lCellSegment);
    gsPrintV(page, left, top + height, right, top + static_cast<double>(lineCount) * height,
             lCellSegment);
    for (int i = 0; i <= kFieldCount; ++i) {
        const std::string& caption = lSegmentString[i];
        // The first empty caption ends the captions, so a blank caption also hides the captions
        // after it.
        if (caption.empty()) break;
        // Each caption is centred from its column's left to 4 units past the next column's left, 2
        // units above the caption row's bottom.
        CenterPrintP(page, caption, left + static_cast<double>(lSegmentSize[i]),
                     left + static_cast<double>(lSegmentSize[i + 1]) + 4, top, top + height - 2);
    }
    ++lPageLineNumber[1];
}

void PrintEngine::gsPrintV(PageContext& page, double x1, double y1, double x2, double y2,
                           const std::string& widths) {
    // Three sides are drawn here; the rule after the last width stands at the right.
    OutPlotP(page, x1, y1, x2, y1);
    OutPlotP(page, x1, y2, x2, y2);
    OutPlotP(page, x1, y1, x1, y2);
    double x = x1;
    // At most 255 widths are read, and the first empty field ends the rules.
    for (int i = 1; i <= kLastWidthField; ++i) {
        const std::string width = NthField(widths, i, ';');
        if (width.empty()) break;
        x += static_cast<double>(Val(width));
        OutPlotP(page, x, y1, x, y2);
    }
}

void PrintEngine::OutPlotP(PageContext& page, double x1, double y1, double x2, double y2) {
    // Every line is shifted by the screen offsets, with x moved kLeftShift further.
    const double dx = gScreenX + kLeftShift;
    page.DrawLine(x1 + dx, y1 + gScreenY, x2 + dx, y2 + gScreenY);
}

void PrintEngine::OutPrintP(PageContext& page, double x, double y, const std::string& text,
                            const std::string& alignment) {
    // Trimmed here, unlike DrawField's exact match, so a " M " passed straight in draws as M.
    const std::string code = Trim(alignment);
    const double left = x + gScreenX + kLeftShift;
    const double baseline = y + gScreenY;
    if (code == "M") {
        wDrawString(page, text, left, baseline, 60);
    } else if (code == "R") {
        // The right anchor lies 80 units right of the ordinary left position.
        rDrawString(page, text, left + 80, baseline);
    } else {
        page.DrawText(text, left, baseline);
    }
}

void PrintEngine::CenterPrintP(PageContext& page, const std::string& text, double left,
                               double right, double top, double bottom) {
    const double width = std::trunc(page.TextWidth(text));
    const double glyphHeight = std::trunc(page.TextWidth(FirstTwoBytes(text)));
    // Example: left 234, right 310 and text 40 wide give x = 234 + 18 = 252; top 100, bottom 118
    // and a glyph height of 12 give y = 118 - 3 = 115.
    const double x = left + std::trunc((right - left - width) / 2);
    const double y = bottom - std::trunc((bottom - top - glyphHeight) / 2);
    // Passed as L, so OutPrintP adds only the screen offsets.
    OutPrintP(page, x, y, text, "L");
}
