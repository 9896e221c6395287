/*
 * Chooses the books folder the window opens on. BooksFolderAtStart tries FindBooksFolder with the
 * remembered folder and falls back to AskForBooksFolder, which repeats a folder dialog until a
 * folder with books is picked or the user cancels. The folder taken is stored under the user
 * setting booksFolder, so the next start finds it. BooksFolderPrompts lets tests replace both the
 * dialog and the warning box; an empty function selects the Qt default.
 */
#include "books_folder_choice.h"

#include <QFileDialog>
#include <QMessageBox>

#include "base_folder.h"
#include "user_settings.h"

namespace {

const QString kBooksFolderKey = QStringLiteral("booksFolder");

void Tell(const BooksFolderPrompts& prompts, QWidget* parent, const QString& message) {
    if (prompts.showMessage) {
        prompts.showMessage(parent, message);
    } else {
        QMessageBox::warning(parent, QStringLiteral("総勘定元帳"), message);
    }
}

}  // namespace

std::string RememberedBooksFolder() {
    // A missing setting gives an empty QString and so an empty string, which FindBooksFolder
    // passes over.
    return UserSetting(kBooksFolderKey).value_or(QString()).toStdString();
}

void RememberBooksFolder(const std::string& folder) {
    // A folder that cannot be remembered is still the one open in this run.
    SetUserSettings({{kBooksFolderKey, QString::fromStdString(folder)}});
}

QString NoBooksMessage(const std::string& folder) {
    return QStringLiteral(
               "「%1」には帳簿がありません。\n"
               "設定/勘定科目 か 振替伝票データ のあるフォルダを選んでください。")
        .arg(QString::fromStdString(folder));
}

std::optional<std::string> RunBooksFolderDialog(QWidget* parent) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent,
        QStringLiteral(
            "帳簿フォルダを開く（設定/勘定科目 か 振替伝票データ のあるフォルダを選んでください）"),
        QDir::homePath());
    // A cancelled dialog returns an empty name; it becomes nothing here, so AskForBooksFolder
    // stops asking.
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

std::optional<std::string> AskForBooksFolder(QWidget* parent, const BooksFolderPrompts& prompts) {
    // Repeats with no limit on tries; it ends only on a folder with books or when the chooser
    // returns nothing.
    for (;;) {
        const std::optional<std::string> folder =
            prompts.chooseFolder ? prompts.chooseFolder(parent) : RunBooksFolderDialog(parent);
        if (!folder) return std::nullopt;
        if (HoldsBooks(*folder)) {
            // What is remembered and returned is the normalised absolute path, not the text the
            // dialog gave.
            const std::string basicPath = BasicPathFor(*folder);
            RememberBooksFolder(basicPath);
            return basicPath;
        }
        Tell(prompts, parent, NoBooksMessage(*folder));
    }
}

std::optional<std::string> BooksFolderAtStart(const std::string& baseOption,
                                              const BooksFolderPrompts& prompts) {
    const std::optional<std::string> found =
        FindBooksFolder(baseOption, ExecutableFolder(), RememberedBooksFolder);
    // A folder that did not come from --base was already checked by FindBooksFolder and is taken
    // as it is; only a --base folder is checked for books here.
    if (found && (baseOption.empty() || HoldsBooks(*found))) return found;
    // A --base without books is told first, and then the user is asked as if nothing had been
    // found, with no parent widget.
    if (found) Tell(prompts, nullptr, NoBooksMessage(baseOption));
    return AskForBooksFolder(nullptr, prompts);
}
