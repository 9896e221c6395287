/*
 * A spin field for a month whose date is always the first of that month, so stepping the month
 * section through addMonths carries over into the year, bounded by the field's minimum and maximum
 * dates.
 */
#include "month_field.h"

namespace {

QDate FirstDayOf(YearMonth month) { return QDate(month.year, month.month, 1); }

}  // namespace

MonthField::MonthField(YearMonth month, QWidget* parent) : QDateEdit(FirstDayOf(month), parent) {
    setDisplayFormat(QStringLiteral("yyyy年MM月"));
    setCurrentSection(QDateTimeEdit::MonthSection);
}

YearMonth MonthField::Month() const { return {date().year(), date().month()}; }

void MonthField::SetMonth(YearMonth month) { setDate(FirstDayOf(month)); }

// The month section moves the whole date by months; the year's section steps
// as it always does.
void MonthField::stepBy(int steps) {
    if (currentSection() != QDateTimeEdit::MonthSection) {
        QDateEdit::stepBy(steps);
        return;
    }
    const QDate stepped = date().addMonths(steps);
    // A step that would leave the range is dropped whole, not clamped. stepEnabled applies the
    // same test to each arrow.
    if (stepped < minimumDate() || stepped > maximumDate()) return;
    setDate(stepped);
    // Keeps later arrow, key and wheel steps on the month section.
    setSelectedSection(QDateTimeEdit::MonthSection);
}

QAbstractSpinBox::StepEnabled MonthField::stepEnabled() const {
    if (currentSection() != QDateTimeEdit::MonthSection) return QDateEdit::stepEnabled();
    StepEnabled enabled = StepNone;
    if (date().addMonths(1) <= maximumDate()) enabled |= StepUpEnabled;
    if (date().addMonths(-1) >= minimumDate()) enabled |= StepDownEnabled;
    return enabled;
}
