#include "books_window.h"

#include <QFile>
#include <QFileDialog>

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
    connect(&books_, &BooksInForce::Replaced, this, &QWidget::close);
}

void BooksWindow::Print(PrintWork work) {
    PrintThroughDialog(std::move(work), environment_.print, this);
}

void BooksWindow::Preview(PrintWork work) {
    PreviewThroughDialog(std::move(work), environment_.print, this);
}

void BooksWindow::WritePdfFile(PrintWork work, const QString& suggested) {
    const QString filter = QStringLiteral("PDF (*.pdf)");
    const QString path = environment_.chooseFile
                             ? environment_.chooseFile(this, suggested, filter)
                             : QFileDialog::getSaveFileName(this, QString(), suggested, filter);
    if (path.isEmpty()) return;
    TellFailure(PrintToPdf(PathOf(path), Grobal::gPrintSettings, std::move(work),
                           books_.books()->basicPath())
                    .error);
}

std::optional<CsvTarget> BooksWindow::ChooseCsv(const QString& suggested) {
    const auto choose =
        environment_.chooseCsvFile ? environment_.chooseCsvFile : ChooseCsvFileInDialog;
    std::optional<CsvTarget> target = choose(this, suggested);
    if (target) RememberCsvChoice(*target);
    return target;
}

void BooksWindow::TellFailure(const std::string& error) {
    if (!error.empty()) ShowMessage(environment_.print, this, QString::fromStdString(error));
}

std::string BooksWindow::PathOf(const QString& file) {
    return QFile::encodeName(file).toStdString();
}
