/*
 * Base dialog for the windows that show the books, giving them a shared row of export buttons and
 * the print, preview, PDF and CSV steps behind it. The window closes itself when BooksInForce
 * replaces the books. ExportEnvironment lets callers supply their own file choosers; when one is
 * unset, the Qt save dialog or ChooseCsvFileInDialog is used. AddExportButtons has to run before
 * EnableExportButtons, which works through the button pointers it sets.
 */
#include "books_window.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include "csv_file_choice.h"
#include "dialog_print_job.h"
#include "grobal.h"
#include "pdf_export.h"

BooksWindow::BooksWindow(QWidget* parent, BooksInForce& books, int departmentIndex,
                         ExportEnvironment environment)
    : QDialog(parent),
      books_(books),
      departmentIndex_(departmentIndex),
      environment_(std::move(environment)) {
    // Another books folder makes what this window shows out of date, so the window is closed.
    connect(&books_, &BooksInForce::Replaced, this, &QWidget::close);
}

void BooksWindow::AddExportButtons(QBoxLayout& layout, const ExportActions& actions) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const auto add = [this, row](const QString& caption, const std::function<void()>& action) {
        auto* button = new QPushButton(caption, this);
        // The buttons are not auto-default, so pressing Enter in the dialog does not press an
        // export button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
        return button;
    };
    PrintButton = add(QStringLiteral("印刷..."), actions.print);
    PreviewButton = add(QStringLiteral("プレビュー..."), actions.preview);
    PdfButton = add(QStringLiteral("PDF..."), actions.pdf);
    CsvButton = add(QStringLiteral("CSV..."), actions.csv);
    layout.addLayout(row);
}

void BooksWindow::EnableExportButtons(bool enabled) {
    // Goes through the four pointers set by AddExportButtons, so it has to come after that call.
    for (QPushButton* button : {PrintButton, PreviewButton, PdfButton, CsvButton}) {
        button->setEnabled(enabled);
    }
}

void BooksWindow::PrintInDialog(PrintWork work) {
    PrintThroughDialog(std::move(work), environment_.print, this);
}

void BooksWindow::PreviewInDialog(PrintWork work) {
    PreviewThroughDialog(std::move(work), environment_.print, this);
}

void BooksWindow::WritePdfFile(PrintWork work, const QString& suggested) {
    const QString filter = QStringLiteral("PDF (*.pdf)");
    const QString path = environment_.chooseFile
                             ? environment_.chooseFile(this, suggested, filter)
                             : QFileDialog::getSaveFileName(this, QString(), suggested, filter);
    // An empty path means the choice was cancelled, and nothing is written.
    if (path.isEmpty()) return;
    // The PDF is written with the global print settings and the books' base path; only a non-empty
    // error is shown.
    TellFailure(PrintToPdf(PathOf(path), Grobal::gPrintSettings, std::move(work),
                           books_.books()->basicPath())
                    .error);
}

std::optional<CsvTarget> BooksWindow::ChooseCsv(const QString& suggested) {
    const auto choose =
        environment_.chooseCsvFile ? environment_.chooseCsvFile : ChooseCsvFileInDialog;
    std::optional<CsvTarget> target = choose(this, suggested);
    // A cancelled choice leaves the remembered choice as it was.
    if (target) RememberCsvChoice(*target);
    return target;
}

void BooksWindow::TellFailure(const std::string& error) {
    if (!error.empty()) ShowMessage(environment_.print, this, QString::fromStdString(error));
}

std::string BooksWindow::PathOf(const QString& file) {
    // encodeName gives the file name in the byte encoding Qt uses for file-system paths.
    return QFile::encodeName(file).toStdString();
}
