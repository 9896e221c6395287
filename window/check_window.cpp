/*
 * Lists the month check's findings, one item for each kept finding, plus a last item counting
 * those left out. A click on a finding becomes a request for its slip or its account's ledger.
 * ShowFindings keeps a copy of the findings, so a clicked row maps back to its finding; the count
 * item lies past their end and maps to nothing.
 */
#include "check_window.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <map>

#include "layout_fonts.h"
#include "screen_font.h"

namespace {

constexpr int kTextSize = 14;
const QSize kListSize(760, 360);

QString KindText(const std::string& kind) {
    // A kind missing from this table is shown as its raw kind string, so a kind added elsewhere
    // still appears in the list.
    static const std::map<std::string, const char*> kTexts{
        // Slips are told apart where they balance, so one that does not
        // runs on to the end of the file.
        {kUnbalancedSlip, "ファイルの終わりで伝票が途切れています"},
        {kDateOutsideMonth, "月の外の日付"},
        {kDayOutOfRange, "日が1〜31でない日付"},
        {kUnknownAccount, "勘定科目にない科目"},
        {kBeyondButtons, "ボタンに並ばない科目"},
        {kDuplicateAccount, "二度ある科目名"},
        {kCarryForwardMismatch, "前月の累計と違う繰越"},
        {kNoBooks, "帳簿のない月"},
        {kNoSlipFile, "振替伝票のない月"},
        {kUnreadableFile, "読めないファイル"},
    };
    const auto text = kTexts.find(kind);
    return QString::fromUtf8(text == kTexts.end() ? kind.c_str() : text->second);
}

}  // namespace

QString FindingText(const Finding& finding) {
    // A full-width space separates the kind from the place, and the detail goes on a second line
    // indented by another full-width space.
    return KindText(finding.kind) + QStringLiteral("　") + QString::fromStdString(finding.where) +
           QStringLiteral("\n　") + QString::fromStdString(finding.detail);
}

CheckWindow::CheckWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("データの点検"));
    setFont(ScreenFont(kOsakaMono, kTextSize));
    Heading = new QLabel(QStringLiteral("この月のデータに次の点があります。"), this);
    FindingList = new QListWidget(this);
    FindingList->setFixedSize(kListSize);
    FindingList->setWordWrap(true);
    FindingList->setAlternatingRowColors(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(FindingList);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(FindingList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { FindingList_Clicked(FindingList->row(item)); });
}

void CheckWindow::ShowFindings(const KeptFindings& findings) {
    findings_ = findings.first;
    FindingList->clear();
    for (const Finding& finding : findings_) {
        auto* item = new QListWidgetItem(FindingText(finding), FindingList);
        // A finding with both a slip and an account ends up with the ledger hint, since that
        // tooltip is set last, although a click emits both requests.
        if (finding.slip) item->setToolTip(QStringLiteral("クリックで伝票を表示します"));
        if (finding.account) {
            item->setToolTip(QStringLiteral("クリックでこの科目のこの月の元帳を表示します"));
        }
    }
    // For example, a count of 25 with 20 findings kept adds "ほか 5 件" as the last item.
    if (findings.count > findings_.size()) {
        new QListWidgetItem(QStringLiteral("ほか %1 件").arg(findings.count - findings_.size()),
                            FindingList);
    }
}

void CheckWindow::FindingList_Clicked(int row) {
    // Rows past the kept findings, such as the ほか item, do nothing when clicked.
    if (row < 0 || row >= static_cast<int>(findings_.size())) return;
    const Finding& finding = findings_[row];
    if (finding.slip) emit SlipRequested(*finding.slip);
    if (finding.account) emit LedgerRequested(QString::fromStdString(*finding.account));
}
