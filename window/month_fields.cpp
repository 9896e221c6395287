#include "month_fields.h"

#include <QDateEdit>

namespace {

constexpr const char* kMonthFormat = "yyyy年MM月";

}  // namespace

QDate DateOf(YearMonth month) { return QDate(month.year, month.month, 1); }

YearMonth MonthOf(const QDateEdit& field) { return {field.date().year(), field.date().month()}; }

QString PeriodProblemText(PeriodProblem problem) {
    switch (problem) {
        case PeriodProblem::None:
            return {};
        case PeriodProblem::LastBeforeFirst:
            return QStringLiteral("終わりの月が始めの月より前です。");
        case PeriodProblem::CrossesFiscalYear:
            return QStringLiteral("期間は一つの会計年度（4月〜翌年3月）の中で選んでください。");
    }
    return {};
}

QDateEdit* MonthField(QWidget* parent, YearMonth month) {
    auto* field = new QDateEdit(DateOf(month), parent);
    field->setDisplayFormat(QString::fromUtf8(kMonthFormat));
    field->setCurrentSection(QDateTimeEdit::MonthSection);
    return field;
}
