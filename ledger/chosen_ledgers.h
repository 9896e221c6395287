#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "company_names.h"
#include "ledger.h"
#include "ledger_selection.h"
#include "ledger_walk.h"

class Books;

// How a job lays a ledger out. A ledger of one month can take either form;
// the caller chooses, as the user chose the month or a period.
enum class LedgerForm {
    Month,   // the month's page: 当月合計 and 累計 (a ledger of one month only)
    Period,  // per month 月計 and 累計, the period's running balance, page numbers
};

// The ledgers a job prints, previews, writes as PDF or CSV, or sends to a
// print queue, and the form it lays them out in: the ledgers a selection
// walks in the books (LedgerWalk), or ledgers already built, as they stand,
// read again from nothing: the ledger on show, or several. The pages name the
// company the books name (Books::Company).
class ChosenLedgers {
  public:
    ChosenLedgers(Books& books, LedgerSelection selection, LedgerForm form);
    // The ledger on show: a job prints it alone on its page. `company`: the
    // names of the books it was read from.
    ChosenLedgers(Ledger onShow, LedgerForm form, std::optional<CompanyNames> company = {});
    // Ledgers built beforehand, taken in their order as a walk gives them.
    ChosenLedgers(std::vector<Ledger> ledgers, LedgerForm form,
                  std::optional<CompanyNames> company = {});

    LedgerForm form() const { return form_; }
    // The company's names the pages print; nothing for books that name none.
    const std::optional<CompanyNames>& company() const { return company_; }
    const Period& period() const;
    // True for the ledger on show.
    bool OnShow() const { return onShow_; }

    // "cannot read FILE: REASON" for each file of the walked months that is
    // there but could not be read; none for the ledger on show.
    const std::vector<std::string>& Unreadable();

    // Gives each chosen ledger to `visit` until it returns false; false when
    // the books changed under the walk (LedgerWalk::ForEach).
    [[nodiscard]] bool ForEach(const std::function<bool(const Ledger&)>& visit);

    // Whether anything is chosen at all, without reading the books where
    // the buttons tell: the ledger on show, any account for All, the named
    // account for One, any account over a period for Posted; only the
    // posted accounts of one month are looked for, the walk stopping at the
    // first.
    bool Any();

  private:
    std::optional<LedgerWalk> walk_;
    std::vector<Ledger> built_;
    bool onShow_ = false;
    LedgerForm form_;
    std::optional<CompanyNames> company_;
};
