/*
 * Shared pieces of the command-line modes' one-line reports, each written on err after "mototyou:
 * ". They format counts, make paths absolute, pass texts through VisibleText, and turn an outcome
 * into exit status 2 on failure, else 0.
 */
#include "command_text.h"

#include <filesystem>
#include <system_error>

#include "base_folder.h"
#include "books.h"
#include "visible_text.h"

std::string Counted(int count, Message one, Message many) {
    // Only a count of 1 uses the singular message, which has no number; 0 and every other count
    // fill the plural, e.g. "3 ledgers".
    return count == 1 ? Say(one) : Say(many, {std::to_string(count)});
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // When absolute fails, the path is returned as given, so the report still names something.
    return error ? path : absolute.lexically_normal().string();
}

bool ReportUnreadable(const std::vector<std::string>& unreadable, std::ostream& err) {
    for (const std::string& line : unreadable) err << "mototyou: " << VisibleText(line) << '\n';
    return !unreadable.empty();
}

std::vector<std::string> BooksUnreadable(const Books& books, std::vector<std::string> months) {
    // months is taken by value and returned with the account list's error in front.
    if (!books.AccountListError().empty()) months.insert(months.begin(), books.AccountListError());
    return months;
}

int ReportOutcome(const std::string& failure, bool written, const std::string& done,
                  const std::string& nothing, std::ostream& err) {
    if (!failure.empty()) {
        err << "mototyou: " << VisibleText(failure) << '\n';
        return 2;
    }
    err << "mototyou: " << (written ? done : nothing) << '\n';
    return 0;
}

bool ReportNoBooks(const std::string& basicPath, std::ostream& err) {
    if (HoldsBooks(basicPath)) return false;
    // Only one closing "/" is dropped and a lone "/" is kept: "/home/u/books/" becomes
    // "/home/u/books".
    const std::string folder = basicPath.size() > 1 && basicPath.ends_with('/')
                                   ? basicPath.substr(0, basicPath.size() - 1)
                                   : basicPath;
    err << "mototyou: " << VisibleText(Say(Message::NoBooksIn, {folder})) << '\n';
    return true;
}
