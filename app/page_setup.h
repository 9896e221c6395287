#pragma once

#include <functional>
#include <optional>
#include <string>

class QPrinter;

// The user's page setup survives from one run to the next in the file
// 設定/元帳プリンター設定 beside the program: the whole file is the page
// setup's text (page_setup_text.h), with no line end and nothing else.

// Shows the page-setup dialog for `printer`; true when the user confirmed.
using PageSetupDialogFunction = std::function<bool(QPrinter& printer)>;

// Qt's page-setup dialog, shown without a parent window, its B papers named
// as in Japan (paper_names.h).
bool RunPageSetupDialog(QPrinter& printer);

// The saved page setup under `basicPath`, byte for byte; empty text when the
// file or its folder is missing, cannot be read, is no regular file or is
// longer than 64 KiB. Nothing is created: not even the settings folder.
std::string LoadPageSetup(const std::string& basicPath);

// The page-setup command. Runs `dialog` on a printer restored from
// `printSettings`; when the user confirms, `printSettings` takes the new
// setup and the file is replaced with it. The file is written to a temporary
// file that then takes its place, so a failed write keeps the earlier file
// whole; a link in the file's place is replaced, never written through.
// Returns what the user is to be told: that the setup could not be saved
// (it then holds in memory only, until the program ends), or that its paper
// is of a size no printer has (the earlier setup then stays, in memory and
// in the file). Nothing when all went well or the dialog was cancelled.
std::optional<std::string> FilePageSetup(const std::string& basicPath, std::string& printSettings,
                                         const PageSetupDialogFunction& dialog);
