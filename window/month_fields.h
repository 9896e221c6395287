#pragma once

#include "month_field.h"

class QHBoxLayout;
class QLabel;
class QTableView;
class QWidget;

// What the windows over a period share: the month fields that choose it, the
// label that says when two of them make no period, and the list their rows
// show in.

// The period's controls on a row of a window: the first month's field, "〜",
// the last month's field and a label in red for why they make no period, which
// takes the rest of the row.
struct PeriodFields {
    MonthField* first;
    MonthField* last;
    QLabel* problem;
};
PeriodFields AddPeriodFields(QWidget* parent, QHBoxLayout& row);

// Makes `table` a read-only list of rows of one height, chosen one row at a
// time, without row numbers.
void MakeRowList(QTableView& table);
