/*
 * Builds the small books the hostile runs use (two accounts, one May slip, one carry-forward),
 * names the paths of their files and runs the program on them from a run folder beside the base
 * folder. RunFolder creates that folder on every call, so the helpers need no call order.
 * OpenToEveryone loosens modes so another user can read the books and write the run folder.
 */
#include "hostile_run_books.h"

#include <fstream>

namespace fs = std::filesystem;

void WriteSmallBooks(const TempBooks& books) {
    books.accounts({{"現金", "0", ""}, {"売上", "1", ""}});
    books.slips(kMonth, {Line("2014/05/12", "10,000", "現金", "売上入金", "売上", "10,000")});
    books.carryForwards(kMonth, {{"現金", "5000", "0"}});
}

fs::path AccountList(const TempBooks& books) { return books.base() / "設定" / "勘定科目"; }
fs::path SlipFile(const TempBooks& books) { return books.yearFolder(kMonth) / ("振伝" + kMonth); }
fs::path CarryForwardFile(const TempBooks& books) {
    return books.yearFolder(kMonth) / ("繰越" + kMonth);
}
fs::path PageSetupFile(const TempBooks& books) {
    return books.base() / "設定" / "元帳プリンター設定";
}

fs::path RunFolder(const TempBooks& books) {
    const fs::path folder = books.base().parent_path() / "run";
    // Creating a folder that already exists is no error, so repeated calls are harmless.
    fs::create_directories(folder);
    return folder;
}

ProgramResult RunOn(const TempBooks& books, std::vector<std::string> arguments,
                    ProgramSetup setup) {
    // The base comes first, so {"--accounts"} becomes {"--base", <base>, "--accounts"}.
    arguments.insert(arguments.begin(), {"--base", books.base().string()});
    setup.arguments = arguments;
    setup.folder = RunFolder(books);
    // No display unless the setup names one: its variables come after these.
    setup.environment.insert(setup.environment.begin(),
                             {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    return RunProgram(setup);
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Beginning(const std::string& mode) {
    if (mode == "--journal") return "2014-05-01 ";
    return mode == "--pdf" ? "%PDF" : "\xEF\xBB\xBF";
}

void OpenToEveryone(const TempBooks& books) {
    fs::permissions(books.base().parent_path(), fs::perms(0755));
    fs::permissions(books.base(), fs::perms(0755));
    for (const auto& entry : fs::recursive_directory_iterator(books.base())) {
        // Folders get 0777 so another user may create files anywhere in the books, not only read
        // them.
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0777) : fs::perms(0644));
    }
    fs::permissions(RunFolder(books), fs::perms(0777));
}
