// The ledger window's start-up sequence.
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "account_list.h"
#include "alist.h"
#include "cellbutton.h"
#include "grobal.h"
#include "layout_fonts.h"
#include "month_titles.h"
#include "mototyou.h"
#include "screen_fit.h"
#include "text_helpers.h"

namespace {

constexpr int kHiddenTop = -100;
// What is brought into view keeps this much room round it where it can.
constexpr int kViewMargin = 8;

}  // namespace

void Mototyou::Event_Open() {
    CentreOnScreen();
    show();
    // gBasicPath is already set: main takes it from --base or the executable's
    // folder before the window exists, and every file below is found from it.
    // The page setup (gPrintSettings) and the version text (gVersionString)
    // come from whoever made the window, before this.
    MakeFolder(Grobal::gBasicPath + "設定");
    Grobal::gCompanyType = "朝霧工房";
    booksInForce_->Open(Grobal::gBasicPath);
    state_.UseBooks(booksInForce_->books());
    const QDate today = environment_.today ? environment_.today() : QDate::currentDate();
    state_.SetMonth({today.year(), today.month()});
    ShowMonth();
    ConfigureMainList();
    ConfigureMainButton();
    ReadKamoku();
    if (const std::string& error = state_.books()->AccountListError(); !error.empty()) {
        ShowMessage(
            environment_.print, this,
            QStringLiteral("勘定科目を読めませんでした。\n") + QString::fromStdString(error));
    }
    PopupMenu1->setCurrentIndex(0);
    MainList->MoveCell(1, 1);
    MainListField->move(MainListField->x(), kHiddenTop);
    // Every run begins with the user confirming or choosing the month.
    ShowMonthPicker();
}

// The window is placed by its content area, menu bar included, before it is
// shown, so that a window manager's frame does not move it; the rule counts
// the content's layout size only. On a screen too small for it (a laptop's
// 1366 x 768) the window instead fills the screen's usable height from its
// top edge, title and menu bar inside, and its content scrolls: every
// control keeps its size and place and stays crisp, where shrinking the whole
// window would blur its text and shrink the account buttons under the mouse.
void Mototyou::CentreOnScreen() {
    const QSize screen = environment_.screenSize ? environment_.screenSize() : MainScreenSize();
    const QRect area = environment_.screenSize ? QRect(QPoint(), screen) : MainScreenArea();
    const ScreenPlacement placement =
        PlaceOnScreen(screen, area, size(), content_->size(), ExpectedFrame(*this),
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (placement.scrolls) ScrollContent(placement.size);
    setGeometry(QRect(placement.origin, placement.size));
    // Qt counts only a changed position as placed: without this a window
    // centred at (0, 0) would be left for the platform to place.
    setAttribute(Qt::WA_Moved);
}

// The content goes into a scroll area of the given size; the window keeps
// that size, menu bar included.
void Mototyou::ScrollContent(QSize clientSize) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(takeCentralWidget());
    setCentralWidget(scroller);
    setFixedSize(clientSize);
}

// Tab needs nothing of this: the scroll area brings the control it focuses
// into view itself.
void Mototyou::BringIntoView(const QWidget& control, const QRect& area) {
    auto* scroller = qobject_cast<QScrollArea*>(centralWidget());
    if (scroller == nullptr) return;
    const QRect shown(control.mapTo(scroller->widget(), area.topLeft()), area.size());
    scroller->ensureVisible(shown.center().x(), shown.center().y(),
                            shown.width() / 2 + kViewMargin, shown.height() / 2 + kViewMargin);
}

// The mask and draw lists have seven entries for eight columns; the grid
// treats the missing eighth as empty.
void Mototyou::ConfigureMainList() {
    MainList->ColumnCount = 8;
    MainList->RowCount = 11;
    MainList->ColumnWidths(QStringLiteral("5,12,1,29,6,13,13,13"));
    MainList->ColumnHeaders(QStringLiteral("日付,科目,,摘　　　要,,借方,貸方,残高"));
    MainList->ColumnMasks(QStringLiteral("@,@,@,@,@,@,@"));
    MainList->DrawUp(QStringLiteral("r0,l,l,l,l,l,r0"));
    MainList->TextField = MainListField;
    MainList->ScrollBar = MainListScrollBar;
    // Row mode: the grid never opens its editor.
    MainList->EditMode = 1;
    MainList->GetReady();
    readyScrollMaximum_ = MainListScrollBar->maximum();
}

// 135 buttons of 119 x 27 pixels: the control's size shared out, truncated.
void Mototyou::ConfigureMainButton() {
    ButtonTables& tables = MainButton->Tables();
    tables.ColCount = 9;
    tables.RowCount = 15;
    MainButton->TextFont = kAnitoL;
    MainButton->TextSize = 18;
    MainButton->CellWidth =
        static_cast<int>(MainButton->width() / static_cast<double>(tables.ColCount));
    MainButton->CellHeight =
        static_cast<int>(MainButton->height() / static_cast<double>(tables.RowCount));
    MainButton->ButtonType = CellButton::kOneOfMany;
    // Buttons with this name cannot be pressed.
    MainButton->BadName = kInertAccountName;
}

// A new picker every time: it keeps nothing between showings.
void Mototyou::ShowMonthPicker() {
    CalendarWindow picker(*this, environment_.today, environment_.screenSize, this);
    if (environment_.runPicker) {
        environment_.runPicker(picker);
    } else {
        picker.exec();
    }
}
