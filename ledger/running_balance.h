#pragma once

#include "ledger.h"

// The running figures of one account's ledger over a period: the balance
// after every posting, each month's sums and the cumulative totals. Every
// ledger is figured by it, a month's as a period of one.
//
// Within a month the balance is worked out as the month's own ledger works
// it: from the month's carry-forward, in doubles from the amounts as their
// cells show them (a filed fraction counted exactly), rounded to whole yen
// after every posting; an unknown figure makes every balance after it in the
// month unknown. In the period's first month the period's figures are the
// month's. Each later month moves the period's balance on by as much as it
// moves its own month's balance, so that its rounding and its exact sums
// carry over, and by the posting's debit and credit where the month's own
// balance is unknown (its carry-forward cannot be read, say); its sums add
// to the cumulative totals. Later carry-forwards are compared with the
// totals reached (FollowsOn), never read into the running figures.
class RunningBalance {
  public:
    explicit RunningBalance(int accountClass);

    // Opens the next month with the debit and credit of its carry-forward
    // row; the first month opened opens the period at their balance.
    void OpenMonth(const CarryForwardRow& carried);

    // The period's balance so far.
    Yen Balance() const { return balance_; }

    // Moves on by a posting of `debit` and `credit` (the figures its cells
    // show, NaN when unknown) and gives the period's balance after it.
    Yen Post(double debit, double credit);

    // Whether the month opened last carries forward the cumulative totals
    // the period had reached before it; the first month always does.
    bool FollowsOn() const { return followsOn_; }
    // The sums of the month opened last.
    LedgerTotals MonthTotals() const;
    // The first carry-forward plus every month's sums through the month
    // opened last.
    LedgerTotals CumulativeTotals() const;

  private:
    // The balance after a posting of `debit` and `credit`, signed in the
    // account's direction.
    double Next(double balance, double debit, double credit) const;

    bool creditSide_;
    bool opened_ = false;
    bool firstMonth_ = true;
    bool followsOn_ = true;
    // The month's own figures.
    double monthBalance_ = 0;
    Yen monthBalanceShown_ = 0;
    double carriedDebit_ = 0, carriedCredit_ = 0;
    double monthDebit_ = 0, monthCredit_ = 0;
    // The period's.
    Yen balance_ = 0;
    LedgerTotals cumulativeBefore_;
};
