#include "month_fields.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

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

PeriodFields AddPeriodFields(QWidget* parent, QHBoxLayout& row) {
    const PeriodFields fields{MonthField(parent, {2000, 4}), MonthField(parent, {2000, 4}),
                              new QLabel(parent)};
    row.addWidget(fields.first);
    row.addWidget(new QLabel(QStringLiteral("〜"), parent));
    row.addWidget(fields.last);
    fields.problem->setStyleSheet(QStringLiteral("color: #b00000"));
    row.addWidget(fields.problem, 1);
    return fields;
}

void MakeRowList(QTableView& table) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height let the view place any row without measuring the
    // ones above it.
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.verticalHeader()->hide();
}
