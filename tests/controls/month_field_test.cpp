/*
 * Drives a month field by key clicks and by its step methods. Stepping the month section must roll
 * the year over at December and back at January, and the year section must move only the year. A
 * step up then down must give back the same month and the same text. Each case builds a fresh
 * field, so no case sees another's state.
 */
#include "month_field.h"

#include <gtest/gtest.h>

#include <QTest>

#include "offscreen_app.h"

namespace {

// The month steps on across the year's end; the year's section steps the
// year.
TEST(MonthField, TheMonthStepsAcrossTheYearsEnd) {
    EnsureOffscreenApp();
    const struct {
        const char* name;
        YearMonth from;
        QDateTimeEdit::Section section;
        Qt::Key key;
        YearMonth expected;
    } cases[] = {
        {"December up", {2026, 12}, QDateTimeEdit::MonthSection, Qt::Key_Up, {2027, 1}},
        {"January down", {2027, 1}, QDateTimeEdit::MonthSection, Qt::Key_Down, {2026, 12}},
        {"within the year", {2026, 5}, QDateTimeEdit::MonthSection, Qt::Key_Up, {2026, 6}},
        {"the year's section", {2026, 12}, QDateTimeEdit::YearSection, Qt::Key_Up, {2027, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MonthField field(c.from, nullptr);
        // The section is chosen before the key goes in; the check after the click shows that the
        // key leaves that section selected.
        field.setCurrentSection(c.section);
        QTest::keyClick(&field, c.key);
        EXPECT_EQ(field.Month(), c.expected);
        EXPECT_EQ(field.currentSection(), c.section);
    }
}

// The arrows step the same way, December up and back down again.
TEST(MonthField, TheArrowsStepAcrossTheYearsEndAndBack) {
    EnsureOffscreenApp();
    for (const YearMonth month : {YearMonth{2026, 12}, YearMonth{2027, 1}}) {
        SCOPED_TRACE(month.month);
        MonthField field(month, nullptr);
        // From {2026, 12} the step up crosses into 2027 and the step down has to cross back.
        // {2027, 1} is the plain case just past the boundary.
        field.stepUp();
        field.stepDown();
        EXPECT_EQ(field.Month(), month);
        // The text is a four-digit year and a two-digit month with 年 and 月, so {2027, 1} must read
        // 2027年01月.
        EXPECT_EQ(field.text(), QString::asprintf("%04d年%02d月", month.year, month.month));
    }
}

}  // namespace
