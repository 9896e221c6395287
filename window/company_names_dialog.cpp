/*
 * Asks for the company's Japanese and English names in a modal dialog, starting from the names
 * given. Names_Changed runs on each edit of the Japanese field and once at construction, so OK
 * starts disabled when that name is empty. Ask runs the dialog and returns the trimmed names only
 * when the user accepts.
 */
#include "company_names_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 360;

QLineEdit* NameField(const std::string& name, const QString& placeholder) {
    auto* field = new QLineEdit(QString::fromStdString(name));
    field->setPlaceholderText(placeholder);
    field->setMinimumWidth(kFieldWidth);
    return field;
}

}  // namespace

CompanyNamesDialog::CompanyNamesDialog(const std::optional<CompanyNames>& current, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("会社名"));
    // An unset `current` fills the fields from a default-constructed CompanyNames.
    const CompanyNames names = current.value_or(CompanyNames{});
    // The placeholder is only shown while a field is empty, as an example of the form; Names never
    // returns it.
    JapaneseName = NameField(names.japanese, QStringLiteral("株式会社朝霧工房"));
    EnglishName = NameField(names.english, QStringLiteral("Asagiri Workshop Co.,Ltd."));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("会社名"), JapaneseName);
    fields->addRow(QStringLiteral("英語の会社名"), EnglishName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(
        "この帳簿の会社名です。元帳の見出しと下端に印刷し、帳簿の設定/会社名に保存します。")));
    layout->addLayout(fields);
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(JapaneseName, &QLineEdit::textChanged, this, &CompanyNamesDialog::Names_Changed);
    // The fields got their text before this connection was made, so this call sets OK's state for
    // the starting text.
    Names_Changed();
}

CompanyNames CompanyNamesDialog::Names() const {
    return {JapaneseName->text().trimmed().toStdString(),
            EnglishName->text().trimmed().toStdString()};
}

std::optional<CompanyNames> CompanyNamesDialog::Ask(QWidget* parent,
                                                    const std::optional<CompanyNames>& current) {
    CompanyNamesDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Names();
}

void CompanyNamesDialog::Names_Changed() {
    // Only the Japanese name is required, and whitespace alone counts as empty, as it does after
    // the trimming in Names.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(!JapaneseName->text().trimmed().isEmpty());
}
