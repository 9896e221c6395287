#pragma once

#include <QDate>
#include <QString>

#include "calendar.h"
#include "period.h"

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QTableView;
class QWidget;

// What the windows over a period share: the month fields that choose it (a
// date field that shows and steps months, "2026年04月"), what the window
// says when two of them make no period, and the list their rows show in.

// A month field showing `month`.
QDateEdit* MonthField(QWidget* parent, YearMonth month);

// The first day of `month`, as a month field holds it.
QDate DateOf(YearMonth month);

// The month a month field shows.
YearMonth MonthOf(const QDateEdit& field);

// Why the months make no period, as the window says it; empty when they do.
QString PeriodProblemText(PeriodProblem problem);

// The period's controls on a row of a window: the first month's field, "〜",
// the last month's field and a label in red for PeriodProblemText, which
// takes the rest of the row.
struct PeriodFields {
    QDateEdit* first;
    QDateEdit* last;
    QLabel* problem;
};
PeriodFields AddPeriodFields(QWidget* parent, QHBoxLayout& row);

// Makes `table` a read-only list of rows of one height, chosen one row at a
// time, without row numbers.
void MakeRowList(QTableView& table);
