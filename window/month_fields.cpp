/*
 * Builds the controls that windows over a period share: a pair of month fields with a red label
 * for a period that does not make sense, and the setup that turns a table view into a read-only
 * list chosen one row at a time.
 */
#include "month_fields.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

PeriodFields AddPeriodFields(QWidget* parent, QHBoxLayout& row) {
    const PeriodFields fields{new MonthField({2000, 4}, parent), new MonthField({2000, 4}, parent),
                              new QLabel(parent)};
    row.addWidget(fields.first);
    row.addWidget(new QLabel(QStringLiteral("〜"), parent));
    row.addWidget(fields.last);
    fields.problem->setStyleSheet(QStringLiteral("color: #b00000"));
    // A stretch of 1 gives the problem label the row's spare width, so the month fields keep their
    // own size.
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
    // Six pixels added to the font's height leave a margin around each row's text.
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.verticalHeader()->hide();
}
