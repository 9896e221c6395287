#include "calendarwindow.h"

#include <QPushButton>

#include "screen_fit.h"
#include "screen_font.h"

namespace {

const QSize kWindowSize(960, 300);
const QRect kCalendarRect(96, 24, 768, 256);
constexpr int kPagingTop = 24;
constexpr int kPagingWidth = 64;
constexpr int kPagingHeight = 256;

}  // namespace

// No title-bar buttons: the picker closes only by picking a month.
CalendarWindow::CalendarWindow(MonthTarget& target, MonthCalendarClass::Clock today,
                               ScreenSizeFunction screenSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), target_(target) {
    setWindowTitle(QStringLiteral("カレンダー"));
    setFixedSize(kWindowSize);
    setModal(true);
    CreateControls(today);
    Event_Open(screenSize);
}

void CalendarWindow::CreateControls(const MonthCalendarClass::Clock& today) {
    Calendar = new MonthCalendarClass(kCalendarRect.size(), today, this);
    Calendar->move(kCalendarRect.topLeft());
    connect(Calendar, &MonthCalendarClass::MouseClick, this, &CalendarWindow::Calendar_MouseClick);
    PushButton1 = CreatePagingButton(QStringLiteral("◀"), 20);
    connect(PushButton1, &QPushButton::clicked, this, &CalendarWindow::PushButton1_Action);
    PushButton2 = CreatePagingButton(QStringLiteral("▶"), 876);
    connect(PushButton2, &QPushButton::clicked, this, &CalendarWindow::PushButton2_Action);
}

// Return must not page: neither button is a default button.
QPushButton* CalendarWindow::CreatePagingButton(const QString& caption, int left) {
    auto* button = new QPushButton(caption, this);
    button->setGeometry(left, kPagingTop, kPagingWidth, kPagingHeight);
    button->setFont(ScreenFont(QStringLiteral("Osaka"), 24));
    button->setAutoDefault(false);
    return button;
}

// The picker is placed by its content area, as the ledger window is, before
// it is shown, which also keeps the dialog from centring itself over its
// parent; on a screen too small for it, it goes to the top edge with its
// title bar inside (it is small enough never to need scrolling). Qt counts
// only a changed position as placed, so the position is marked explicit for
// (0, 0) too.
void CalendarWindow::Event_Open(const ScreenSizeFunction& screenSize) {
    // A screen size given for a test is a screen without panels.
    const QSize screen = screenSize ? screenSize() : MainScreenSize();
    const QRect area = screenSize ? QRect(QPoint(), screen) : MainScreenArea();
    const QPoint origin =
        PlaceOnScreen(screen, area, size(), size(), ExpectedFrame(*this), 0).origin;
    setGeometry(QRect(origin, size()));
    setAttribute(Qt::WA_Moved);
}

void CalendarWindow::reject() {}

void ShowPickedMonth(MonthTarget& target, YearMonth month) {
    target.SetMonth(month);
    target.MainListClear();
    target.RefreshMainList();
    target.ScrollToFirstRow();
    target.RepaintNow();
}

void CalendarWindow::Calendar_MouseClick() {
    ShowPickedMonth(target_, {Calendar->Year(), Calendar->Month()});
    accept();
}

void CalendarWindow::PushButton1_Action() {
    Calendar->DecMonth();
    Calendar->Redraw();
}

void CalendarWindow::PushButton2_Action() {
    Calendar->IncMonth();
    Calendar->Redraw();
}
