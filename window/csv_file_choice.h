#pragma once

#include <QString>
#include <optional>

#include "csv_export.h"

class QWidget;

// The folder and encoding of the last CSV file the user chose, kept in the
// user's settings (user_settings.h) so
// that the next CSV書き出し opens where the last one was written. The home
// folder and UTF-8 before any choice.
CsvTarget LastCsvChoice();
void RememberCsvChoice(const CsvTarget& target);

// A save dialog opening in the last folder with the last encoding's file
// type chosen, offering `suggested`; its file type chooses the encoding.
// Nothing when the user cancels.
std::optional<CsvTarget> ChooseCsvFileInDialog(QWidget* parent, const QString& suggested);
