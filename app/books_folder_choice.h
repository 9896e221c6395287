#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// The books folder the user chose last, kept in the user's settings
// (user_settings.h); empty when none was ever chosen, or the settings cannot
// be read.
std::string RememberedBooksFolder();
void RememberBooksFolder(const std::string& folder);

// The message for a folder that holds no books, naming it and saying what to
// choose instead.
QString NoBooksMessage(const std::string& folder);

// What asking for a folder shows a person; tests answer at once instead.
struct BooksFolderPrompts {
    // Shows a folder dialog; nothing when the user cancels. Qt's own when empty.
    std::function<std::optional<std::string>(QWidget* parent)> chooseFolder;
    // Tells the user something. A warning QMessageBox when empty.
    std::function<void(QWidget* parent, const QString& message)> showMessage;
};

// Qt's folder dialog, titled with what it looks for.
std::optional<std::string> RunBooksFolderDialog(QWidget* parent);

// Asks for a books folder until the user picks one that holds books or
// cancels; a folder without books is told and asked again. The folder taken
// is remembered for the next start and returned as the base path (absolute,
// ending in "/").
std::optional<std::string> AskForBooksFolder(QWidget* parent, const BooksFolderPrompts& prompts);

// The books folder the window starts on: the one FindBooksFolder finds with
// the remembered folder, else the one the user is asked for. A folder --base
// names that holds no books is told before asking. Nothing when the user
// cancels.
std::optional<std::string> BooksFolderAtStart(const std::string& baseOption,
                                              const BooksFolderPrompts& prompts);
