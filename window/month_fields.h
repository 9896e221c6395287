#pragma once

#include <QDate>
#include <QString>

#include "calendar.h"
#include "period.h"

class QDateEdit;
class QWidget;

// The month fields of the windows over a period: a date field that shows
// and steps months ("2026年04月"), and what the window says when two of them
// make no period.

// A month field showing `month`.
QDateEdit* MonthField(QWidget* parent, YearMonth month);

// The first day of `month`, as a month field holds it.
QDate DateOf(YearMonth month);

// The month a month field shows.
YearMonth MonthOf(const QDateEdit& field);

// Why the months make no period, as the window says it; empty when they do.
QString PeriodProblemText(PeriodProblem problem);
