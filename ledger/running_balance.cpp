#include "running_balance.h"

#include "account.h"
#include "amount_text.h"

RunningBalance::RunningBalance(int accountClass) : creditSide_(IsCreditSideClass(accountClass)) {}

// Balances are carried signed, in the direction the account keeps them:
// debits minus credits, or credits minus debits for a credit-side account,
// which shows the magnitude. Carrying the shown magnitude instead would turn a
// credit-side balance that crosses zero into figures that match no real
// balance.
double RunningBalance::Next(double balance, double debit, double credit) const {
    return creditSide_ ? balance + credit - debit : balance + debit - credit;
}

void RunningBalance::OpenMonth(const CarryForwardRow& carried) {
    if (opened_) {
        cumulativeBefore_ = CumulativeTotals();
        firstMonth_ = false;
    } else {
        cumulativeBefore_ = {carried.debit, carried.credit};
    }
    followsOn_ = cumulativeBefore_ == LedgerTotals{carried.debit, carried.credit};
    carriedDebit_ = YenValue(carried.debit);
    carriedCredit_ = YenValue(carried.credit);
    monthBalance_ = Next(0, carriedDebit_, carriedCredit_);
    monthBalanceShown_ = YenOf(monthBalance_);
    monthDebit_ = monthCredit_ = 0;
    if (!opened_) balance_ = monthBalanceShown_;
    opened_ = true;
}

Yen RunningBalance::Post(double debit, double credit) {
    monthBalance_ = WholeYen(Next(monthBalance_, debit, credit));
    monthDebit_ += debit;
    monthCredit_ += credit;
    const Yen shown = YenOf(monthBalance_);
    if (firstMonth_) {
        balance_ = shown;
    } else {
        Yen step = YenDifference(shown, monthBalanceShown_);
        if (!step) {
            step = creditSide_ ? YenDifference(YenOf(credit), YenOf(debit))
                               : YenDifference(YenOf(debit), YenOf(credit));
        }
        balance_ = YenSum(balance_, step);
    }
    monthBalanceShown_ = shown;
    return balance_;
}

LedgerTotals RunningBalance::MonthTotals() const {
    return {YenOf(monthDebit_), YenOf(monthCredit_)};
}

LedgerTotals RunningBalance::CumulativeTotals() const {
    if (firstMonth_) {
        return {YenOf(carriedDebit_ + monthDebit_), YenOf(carriedCredit_ + monthCredit_)};
    }
    const LedgerTotals month = MonthTotals();
    return {YenSum(cumulativeBefore_.debit, month.debit),
            YenSum(cumulativeBefore_.credit, month.credit)};
}
