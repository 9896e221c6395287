#include "slip_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <string>

#include "layout_fonts.h"
#include "screen_font.h"
#include "slip_totals.h"

namespace {

// The ledger grid's and its totals' size.
constexpr int kTextSize = 18;
// Taller slips scroll inside the table.
constexpr int kMostLinesInView = 16;
// Space above and below the text of a line, and on either side of the text
// of a cell, so that neither a left- nor a right-aligned text meets a rule.
constexpr int kLinePadding = 8;
constexpr int kCellPadding = 8;
// A total label is at least as wide as the ledger's amount cells, and wider
// for a wider figure.
const QString kTypicalWidestTotal = QStringLiteral("9,999,999,999");

// Totals that do not agree.
const QColor kUnbalancedText(0xCC, 0x00, 0x00);

QPalette RedText(QPalette palette) {
    palette.setColor(QPalette::WindowText, kUnbalancedText);
    return palette;
}

// The ledger grid's cursor row: the line behind the ledger row reads the same.
const QColor kHighlightFill(0, 0, 64);
const QColor kHighlightText(255, 255, 255);

struct SlipColumn {
    const char* header;
    SlipField field;
    Qt::Alignment alignment;
};

const SlipColumn kColumns[] = {
    {"日付", SlipField::Date, Qt::AlignLeft},
    {"借方科目", SlipField::DebitAccount, Qt::AlignLeft},
    {"借方金額", SlipField::DebitAmount, Qt::AlignRight},
    {"摘要", SlipField::Description, Qt::AlignLeft},
    {"補助", SlipField::Supplement, Qt::AlignLeft},
    {"貸方科目", SlipField::CreditAccount, Qt::AlignLeft},
    {"貸方金額", SlipField::CreditAmount, Qt::AlignRight},
    {"部門", SlipField::DepartmentCode, Qt::AlignLeft},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// Draws a cell's text kCellPadding in from either side; its background
// still fills the whole cell.
class PaddedCells : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>()) {
            painter->fillRect(option.rect, background.value<QBrush>());
        }
        QStyleOptionViewItem inner(option);
        inner.rect.adjust(kCellPadding, 0, -kCellPadding, 0);
        QStyledItemDelegate::paint(painter, inner, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * kCellPadding, 0);
    }
};

}  // namespace

SlipWindow::SlipWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("振替伝票"));
    // Every control inherits the ledger's monospaced face.
    setFont(ScreenFont(kAnitoL, kTextSize));
    CreateLineTable();
    DebitTotal = CreateTotalLabel();
    CreditTotal = CreateTotalLabel();
    Difference = new QLabel(this);
    Difference->setPalette(RedText(Difference->palette()));
    Difference->hide();

    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("借方合計"), this));
    totals->addWidget(DebitTotal);
    totals->addSpacing(24);
    totals->addWidget(new QLabel(QStringLiteral("貸方合計"), this));
    totals->addWidget(CreditTotal);
    totals->addSpacing(24);
    totals->addWidget(Difference);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LineTable);
    layout->addLayout(totals);
    // The window follows the table, which ShowSlip fits to the slip.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Nothing in the table can be edited, selected or focused: it only shows.
void SlipWindow::CreateLineTable() {
    LineTable = new QTableWidget(0, kColumnCount, this);
    QStringList headers;
    for (const SlipColumn& column : kColumns) headers << QString::fromUtf8(column.header);
    LineTable->setHorizontalHeaderLabels(headers);
    LineTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LineTable->setSelectionMode(QAbstractItemView::NoSelection);
    LineTable->setFocusPolicy(Qt::NoFocus);
    LineTable->setWordWrap(false);
    LineTable->setItemDelegate(new PaddedCells(LineTable));
    LineTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LineTable->verticalHeader()->hide();
    LineTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LineTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kLinePadding);
    LineTable->horizontalHeader()->setSectionsClickable(false);
    LineTable->horizontalHeader()->setHighlightSections(false);
}

QLabel* SlipWindow::CreateTotalLabel() {
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(kTypicalWidestTotal) +
                           2 * kCellPadding);
    return label;
}

void SlipWindow::ShowSlip(const std::vector<SlipLine>& lines, std::size_t highlighted) {
    LineTable->setRowCount(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FillLine(static_cast<int>(i), lines[i], i == highlighted);
    }
    ShowTotals(lines);
    FitTableToLines();
    if (highlighted < lines.size()) {
        LineTable->scrollToItem(LineTable->item(static_cast<int>(highlighted), 0));
    }
}

void SlipWindow::FillLine(int row, const SlipLine& line, bool highlighted) {
    for (int column = 0; column < kColumnCount; ++column) {
        const SlipColumn& look = kColumns[column];
        auto* item = new QTableWidgetItem(QString::fromStdString(SlipFieldText(line, look.field)));
        item->setFlags(Qt::ItemIsEnabled);
        item->setTextAlignment(look.alignment | Qt::AlignVCenter);
        if (highlighted) {
            item->setBackground(kHighlightFill);
            item->setForeground(kHighlightText);
        }
        LineTable->setItem(row, column, item);
    }
}

// Every column as wide as its widest text or header, and up to
// kMostLinesInView lines without scrolling.
void SlipWindow::FitTableToLines() {
    LineTable->resizeColumnsToContents();
    const int frame = 2 * LineTable->frameWidth();
    int width = frame;
    for (int column = 0; column < kColumnCount; ++column) width += LineTable->columnWidth(column);
    const int linesInView = std::min(LineTable->rowCount(), kMostLinesInView);
    if (LineTable->rowCount() > linesInView) {
        width += LineTable->verticalScrollBar()->sizeHint().width();
    }
    const int height = frame + LineTable->horizontalHeader()->sizeHint().height() +
                       linesInView * LineTable->verticalHeader()->defaultSectionSize();
    LineTable->setFixedSize(width, height);
}

// An unbalanced slip's totals are red, and its difference shows beside them.
void SlipWindow::ShowTotals(const std::vector<SlipLine>& lines) {
    const SlipTotals totals = TotalsOf(lines);
    DebitTotal->setText(QString::fromStdString(totals.debit));
    CreditTotal->setText(QString::fromStdString(totals.credit));
    const std::string difference = SlipDifference(lines);
    const QPalette look = difference.empty() ? palette() : RedText(palette());
    DebitTotal->setPalette(look);
    CreditTotal->setPalette(look);
    Difference->setText(QStringLiteral("差額 ") + QString::fromStdString(difference));
    Difference->setVisible(!difference.empty());
}
