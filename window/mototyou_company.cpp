// The company the open books name: 会社名... sets it, and the title shows it.
#include "company_names_dialog.h"
#include "mototyou.h"

void Mototyou::_FileCompanyNames_Action() {
    const std::shared_ptr<Books>& books = booksInForce_->books();
    const auto ask =
        environment_.askCompanyNames ? environment_.askCompanyNames : CompanyNamesDialog::Ask;
    const std::optional<CompanyNames> names = ask(this, books->Company());
    if (!names) return;
    if (const std::optional<WriteFailure> failure = WriteCompanyNames(books->basicPath(), *names)) {
        Tell(QString::fromStdString("会社名を「" + CompanyNamesFile(books->basicPath()) +
                                    "」に保存できませんでした" + WriteFailureReason(*failure) +
                                    "。会社名は前のままです。"));
        return;
    }
    books->SetCompany(*names);
    ShowTitle();
}

// With two companies' books opened one after the other, the title tells
// them apart; books that name no company keep the plain title.
void Mototyou::ShowTitle() {
    const std::optional<CompanyNames> company = booksInForce_->books()->Company();
    setWindowTitle(company
                       ? QStringLiteral("総勘定元帳 — ") + QString::fromStdString(company->japanese)
                       : QStringLiteral("総勘定元帳"));
}
