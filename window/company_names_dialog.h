#pragma once

#include <QDialog>
#include <optional>

#include "company_names.h"

class QDialogButtonBox;
class QLineEdit;

// 会社名: the company's Japanese and English names for the open books, as
// their pages print them. The fields start with the names the books hold;
// OK stays disabled while the Japanese name is empty.
class CompanyNamesDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CompanyNamesDialog(const std::optional<CompanyNames>& current,
                                QWidget* parent = nullptr);

    // The names as typed, trimmed.
    CompanyNames Names() const;

    // Asks for the names over `parent`; nothing when the user cancels.
    static std::optional<CompanyNames> Ask(QWidget* parent,
                                           const std::optional<CompanyNames>& current);

    // Controls, in creation order.
    QLineEdit* JapaneseName = nullptr;
    QLineEdit* EnglishName = nullptr;
    QDialogButtonBox* Buttons = nullptr;

  private:
    void Names_Changed();
};
