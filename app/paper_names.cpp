#include "paper_names.h"

#include <QComboBox>
#include <QPageSetupDialog>
#include <QPageSize>

namespace {

struct PaperName {
    QPageSize::PageSizeId paper;
    const char* name;
};

constexpr PaperName kPaperNames[] = {
    {QPageSize::JisB4, "B4"},
    {QPageSize::JisB5, "B5"},
    {QPageSize::B4, "ISO B4"},
    {QPageSize::B5, "ISO B5"},
};

}  // namespace

void NamePapersForJapan(QPageSetupDialog& dialog) {
    // The paper list of Qt's own page-setup widget, whose items carry their
    // QPageSize; a platform's native dialog has none.
    auto* papers = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    if (papers == nullptr) return;
    for (const PaperName& paper : kPaperNames) {
        const int item = papers->findData(QVariant::fromValue(QPageSize(paper.paper)));
        if (item >= 0) papers->setItemText(item, QString::fromLatin1(paper.name));
    }
}
