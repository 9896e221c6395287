/*
 * Lays a trial balance out as the flat rows a Qt table view walks. SetTrialBalance keeps the trial
 * and its Summarize result, then MakeRows puts down, per group, a heading, its accounts and a
 * subtotal, followed by the end rows. Each Row pairs a kind with an index whose meaning the kind
 * decides: into summary_.groups, trial_.accounts or trial_.unbalancedSlips. trial_, summary_ and
 * rows_ are therefore replaced together. data answers each cell through Name, BreaksText, Figure
 * and IsRed, which all switch on the row's kind.
 */
#include "trial_balance_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "month_titles.h"

namespace {

const QColor kRed(0xb0, 0x00, 0x00);
const QColor kHeadingFill(0xe4, 0xe4, 0xe4);
const QColor kTotalFill(0xf2, 0xf2, 0xf2);

const char* const kHeaders[] = {"科目", "前期繰越", "借方", "貸方", "残高", "繰越の確認"};

// An empty Yen counts as not negative.
bool IsNegative(Yen yen) { return yen && *yen < 0; }

}  // namespace

QString TrialBalanceAmount(Yen yen) { return QString::fromStdString(YenTotal(yen)); }

TrialBalanceModel::TrialBalanceModel(QObject* parent) : QAbstractTableModel(parent) {}

void TrialBalanceModel::SetTrialBalance(TrialBalance trial) {
    beginResetModel();
    trial_ = std::move(trial);
    // The summary is taken from trial_ after the move, and the rows made next index into both.
    summary_ = Summarize(trial_);
    MakeRows();
    endResetModel();
}

void TrialBalanceModel::Clear() {
    beginResetModel();
    trial_ = {};
    summary_ = {};
    rows_.clear();
    endResetModel();
}

void TrialBalanceModel::MakeRows() {
    rows_.clear();
    for (std::size_t group = 0; group < summary_.groups.size(); ++group) AddGroupRows(group);
    AddEndRows();
}

void TrialBalanceModel::AddGroupRows(std::size_t group) {
    // Heading and subtotal carry the group's index, while account rows carry the account's place
    // in trial_.accounts.
    rows_.push_back({RowKind::Heading, group});
    for (const std::size_t account : summary_.groups[group].accounts) {
        rows_.push_back({RowKind::Account, account});
    }
    rows_.push_back({RowKind::Subtotal, group});
}

void TrialBalanceModel::AddEndRows() {
    // End rows other than slips carry no item, so their item stays 0 and is never read.
    rows_.push_back({RowKind::Totals});
    // When debit and credit totals match, neither the difference row nor any slip row is made,
    // even if trial_.unbalancedSlips is not empty.
    if (trial_.Difference() != Yen{0}) {
        rows_.push_back({RowKind::Difference});
        for (std::size_t slip = 0; slip < trial_.unbalancedSlips.size(); ++slip) {
            rows_.push_back({RowKind::UnbalancedSlip, slip});
        }
    }
    // These four check rows are always the last rows, whatever came before.
    for (const RowKind kind : {RowKind::Profit, RowKind::CheckAssets, RowKind::CheckOtherSide,
                               RowKind::CheckDifference}) {
        rows_.push_back({kind});
    }
}

const TrialBalanceAccount* TrialBalanceModel::AccountAt(int row) const {
    // An out-of-range row gives null here, where KindOf would throw through rows_.at.
    if (row < 0 || row >= rowCount()) return nullptr;
    const Row& shown = rows_[static_cast<std::size_t>(row)];
    if (shown.kind != RowKind::Account) return nullptr;
    return &trial_.accounts[shown.item];
}

int TrialBalanceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TrialBalanceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant TrialBalanceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            if (column == kName) return Name(row);
            if (column == kBreaks) return BreaksText(row);
            // kName and kBreaks are answered before Figure is reached. Figure indexes account and
            // subtotal figures by column - kOpening, so it must only see kOpening to kClosing.
            if (const std::optional<Yen> figure = Figure(row, column)) {
                return TrialBalanceAmount(*figure);
            }
            return QString();
        case Qt::ForegroundRole:
            if (IsRed(row, column)) return QBrush(kRed);
            return {};
        case Qt::BackgroundRole:
            // Headings get the darker fill. Every other row except accounts and slips gets the
            // lighter total fill.
            if (row.kind == RowKind::Heading) return QBrush(kHeadingFill);
            if (row.kind != RowKind::Account && row.kind != RowKind::UnbalancedSlip) {
                return QBrush(kTotalFill);
            }
            return {};
        case Qt::TextAlignmentRole:
            if (column == kName || column == kBreaks) {
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
            }
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TrialBalanceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // kColumnCount equals the six entries of kHeaders, so this bound keeps the read inside the
    // array.
    if (section < 0 || section >= kColumnCount) return {};
    return QString::fromUtf8(kHeaders[section]);
}

QString TrialBalanceModel::Name(const Row& row) const {
    switch (row.kind) {
        case RowKind::Heading:
            return QString::fromStdString(
                ClassGroupHeading(summary_.groups[row.item].accountClass));
        case RowKind::Account:
            return QString::fromStdString(trial_.accounts[row.item].account.name);
        case RowKind::Subtotal:
            // The subtotal's name is the class name followed by a full-width space and 計.
            return QString::fromUtf8(ClassGroupName(summary_.groups[row.item].accountClass)) +
                   QStringLiteral("　計");
        case RowKind::Totals:
            return QStringLiteral("合計");
        case RowKind::Difference:
            return QStringLiteral("貸借差額");
        case RowKind::UnbalancedSlip:
            // A leading full-width space indents each slip under the 貸借差額 row.
            return QStringLiteral("　") +
                   QString::fromStdString(SlipNameText(trial_.unbalancedSlips[row.item]));
        case RowKind::Profit:
            return QStringLiteral("当期損益");
        case RowKind::CheckAssets:
            return QStringLiteral("資産");
        case RowKind::CheckOtherSide:
            return QStringLiteral("負債 + 純資産 + 当期損益");
        case RowKind::CheckDifference:
            return QStringLiteral("差額（資産 − 負債 − 純資産 − 当期損益）");
    }
    return {};
}

QString TrialBalanceModel::BreaksText(const Row& row) const {
    if (row.kind != RowKind::Account) return {};
    QStringList months;
    // Each month the account's Breaks gives is listed by its title, joined with 、 after the
    // warning sign. An account with no breaks shows blank.
    for (const YearMonth month : trial_.accounts[row.item].Breaks()) {
        months << QString::fromStdString(PeriodMonthTitle(month));
    }
    if (months.isEmpty()) return {};
    return QStringLiteral("⚠ ") + months.join(QStringLiteral("、"));
}

std::optional<Yen> TrialBalanceModel::Figure(const Row& row, int column) const {
    if (row.kind == RowKind::Account) {
        const TrialBalanceAccount& account = trial_.accounts[row.item];
        const Yen figures[] = {account.opening, account.period.debit, account.period.credit,
                               account.closing};
        // column - kOpening maps kOpening to kClosing onto 0 to 3; for example, kCredit (3) gives
        // 2, the period's credit.
        return figures[column - kOpening];
    }
    if (row.kind == RowKind::Subtotal) {
        const TrialBalanceGroup& group = summary_.groups[row.item];
        const Yen figures[] = {group.opening, group.period.debit, group.period.credit,
                               group.closing};
        return figures[column - kOpening];
    }
    return EndFigure(row, column);
}

std::optional<Yen> TrialBalanceModel::EndFigure(const Row& row, int column) const {
    const BalanceCheck& check = summary_.check;
    switch (row.kind) {
        case RowKind::Totals:
            // Totals show only in the debit and credit columns.
            if (column == kDebit) return trial_.totals.debit;
            if (column == kCredit) return trial_.totals.credit;
            return std::nullopt;
        case RowKind::UnbalancedSlip: {
            const UnbalancedSlip& slip = trial_.unbalancedSlips[row.item];
            if (column == kDebit) return slip.counted.debit;
            if (column == kCredit) return slip.counted.credit;
            // A slip's own difference goes in the closing column, beside its counted debit and
            // credit.
            if (column == kClosing) return slip.Difference();
            return std::nullopt;
        }
        default:
            break;
    }
    // Every remaining end row shows its single figure in the closing column only.
    if (column != kClosing) return std::nullopt;
    switch (row.kind) {
        case RowKind::Difference:
            return trial_.Difference();
        case RowKind::Profit:
            return check.profit;
        case RowKind::CheckAssets:
            return check.assets;
        case RowKind::CheckOtherSide:
            // Sums liabilities and net assets first, then adds the profit.
            return YenSum(YenSum(check.liabilities, check.netAssets), check.profit);
        case RowKind::CheckDifference:
            return check.Difference();
        default:
            return std::nullopt;
    }
}

bool TrialBalanceModel::IsRed(const Row& row, int column) const {
    switch (row.kind) {
        // Difference and slip rows are red whatever their figures.
        case RowKind::Difference:
        case RowKind::UnbalancedSlip:
            return true;
        case RowKind::CheckDifference:
            // The check difference turns red only when it is not zero.
            return summary_.check.Difference() != Yen{0};
        case RowKind::Account:
        case RowKind::Subtotal:
            // Accounts and subtotals are red only for negative opening or closing balances, never
            // for a debit or credit. Profit is red wherever it is negative, and it shows only in
            // kClosing.
            if (column != kOpening && column != kClosing) return false;
            break;
        case RowKind::Profit:
            break;
        default:
            return false;
    }
    const std::optional<Yen> figure = Figure(row, column);
    return figure && IsNegative(*figure);
}
