#pragma once

#include <optional>
#include <string>

#include "company_names.h"

// The company's names as a ledger page prints them: the Japanese name in the
// heading, a leading legal form ("株式会社") apart in a smaller size before
// the rest, as the pages always printed 株式会社 朝霧工房, and the English name
// in the footer.
struct CompanyHeading {
    std::string form;     // empty when the name starts with no legal form
    std::string name;     // the rest, or the whole name
    std::string english;  // the footer; may be empty
    bool operator==(const CompanyHeading&) const = default;
};

// The heading for the books' names; books without names print 株式会社,
// 朝霧工房 and "Asagiri Workshop Co.,Ltd.", as they always did.
CompanyHeading HeadingOf(const std::optional<CompanyNames>& names);
