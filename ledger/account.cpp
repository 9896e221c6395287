/*
 * Compares account names after trimming both, and tells which account classes keep their balance
 * on the credit side.
 */
#include "account.h"

#include "text_helpers.h"

bool SameAccount(const std::string& accountName, const std::string& otherName) {
    return AccountMatch(accountName).Names(Trim(otherName));
}

AccountMatch::AccountMatch(const std::string& accountName) : name_(Trim(accountName)) {}

bool IsCreditSideClass(int accountClass) {
    return accountClass == 2 || accountClass == 3 || accountClass == 5 || accountClass == 7;
}
