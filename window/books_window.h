#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "books_in_force.h"
#include "csv_export.h"
#include "print_environment.h"
#include "print_work.h"

class QBoxLayout;
class QPushButton;

// What a window that prints and writes files takes from its surroundings
// besides the print environment: where its PDF goes (a save dialog when
// empty; an empty path cancels), and where and in which encoding its CSV goes
// (the CSV save dialog when empty; nothing cancels).
struct ExportEnvironment {
    using CsvChoice =
        std::function<std::optional<CsvTarget>(QWidget* parent, const QString& suggested)>;
    PrintEnvironment print;
    std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>
        chooseFile;
    CsvChoice chooseCsvFile;
};

// A window of its own over the books in force, read for one department: it
// closes when another books folder is opened (what it shows belongs to the
// books left behind), and prints, previews and writes PDF and CSV files as
// every window does: the print dialog's job with the page setup as saved
// when it prints, files whole or not at all, failures told in a message.
class BooksWindow : public QDialog {
    Q_OBJECT
  public:
    // The buttons at the window's foot (AddExportButtons).
    QPushButton* PrintButton = nullptr;    // 印刷...
    QPushButton* PreviewButton = nullptr;  // プレビュー...
    QPushButton* PdfButton = nullptr;      // PDF...
    QPushButton* CsvButton = nullptr;      // CSV...

    BooksWindow(QWidget* parent, BooksInForce& books, int departmentIndex,
                ExportEnvironment environment);

    // The department whose books the window shows (0 = the whole company).
    int DepartmentIndex() const { return departmentIndex_; }

  protected:
    struct ExportActions {
        std::function<void()> print, preview, pdf, csv;
    };
    // Adds the four buttons at the right of a row below `layout`, each
    // calling its action.
    void AddExportButtons(QBoxLayout& layout, const ExportActions& actions);
    void EnableExportButtons(bool enabled);

    void PrintInDialog(PrintWork work);
    void PreviewInDialog(PrintWork work);
    // Asks where the PDF goes, offering `suggested`, and writes `work` there.
    void WritePdfFile(PrintWork work, const QString& suggested);
    // Asks where the CSV goes, offering `suggested`; the choice is kept for
    // the next CSV file even when the writing fails, the user having chosen
    // the folder.
    std::optional<CsvTarget> ChooseCsv(const QString& suggested);
    // Tells the user `error` unless it is empty.
    void TellFailure(const std::string& error);
    // The path Qt names a chosen file with, as the file system takes it.
    static std::string PathOf(const QString& file);

    BooksInForce& books_;
    int departmentIndex_;
    ExportEnvironment environment_;
};
