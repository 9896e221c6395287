#include "company_heading.h"

#include "text_helpers.h"

namespace {

// The forms of company the companies act names, which lead a company's name
// when they do not follow it.
const char* const kLegalForms[] = {"株式会社", "有限会社", "合同会社", "合資会社", "合名会社"};

}  // namespace

CompanyHeading HeadingOf(const std::optional<CompanyNames>& names) {
    if (!names) return {"株式会社", "朝霧工房", "Asagiri Workshop Co.,Ltd."};
    for (const std::string form : kLegalForms) {
        const std::string rest =
            Trim(names->japanese.substr(std::min(form.size(), names->japanese.size())));
        if (names->japanese.starts_with(form) && !rest.empty()) return {form, rest, names->english};
    }
    return {"", names->japanese, names->english};
}
