#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The account names of the plain-text journal (journal_writer.h), which
// ledger-cli and hledger must each read back as the one account it stands
// for. A name is written as the list names it, changed only where one of
// them would read it otherwise: a ":" (which parts an account from its
// parent) becomes "：", a control character or a space other than one
// ASCII space (two of them, a tab or an ideographic space end a name, and
// hledger reads any one space as an ASCII one) becomes an ASCII space, a
// run of them one space, and a first character that marks a posting
// ("(" and "[" virtual, "*" and "!" cleared or pending, ";" a comment) its
// full-width twin.
std::string JournalAccountName(const std::string& name);

// A text of the journal beside the names (a transaction's description, a
// tag's value): control characters become spaces, ";" (where hledger ends
// a description) becomes "；", and a first character that marks a
// transaction ("(" a code, "*" and "!" its state) its full-width twin.
std::string JournalText(const std::string& text);

// The journal's names of a list of accounts: JournalAccountName of each,
// and where that would give two accounts one name, the later one followed
// by "（2）", "（3）" and so on.
class JournalNames {
  public:
    explicit JournalNames(const std::vector<std::string>& names);

    // The journal's name of the account at `place` in the list.
    const std::string& operator[](std::size_t place) const { return names_[place]; }

    // A name the journal writes otherwise than the list, in list order.
    struct Change {
        std::string listed, written;
    };
    const std::vector<Change>& Changes() const { return changes_; }

  private:
    std::vector<std::string> names_;
    std::vector<Change> changes_;
};
