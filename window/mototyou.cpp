/*
 * Builds the ledger window's fixed-size content, placing each control at a fixed position:
 * buttons, the grid with its hidden editor and scroll bar, the four total boxes, the account
 * buttons, the heading, the month frame and the captions. The Create steps assign the public
 * control pointers. The constructor then connects handlers, scroll keys, drill-down and the books
 * in force, in that order. Controls made later lie above earlier ones, so each total label is made
 * after its frame.
 */
#include "mototyou.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "alist.h"
#include "cellbutton.h"
#include "control_factory.h"
#include "departments.h"
#include "framed_rectangle.h"
#include "layout_fonts.h"
#include "screen_font.h"

namespace {

const QSize kContentSize(1114, 935);

const QColor kDarkGrey(0x59, 0x59, 0x59);
const QColor kTotalGrey(0xD8, 0xD8, 0xD8);
const QColor kFrameFill(0xF2, 0xF2, 0xF2);

}  // namespace

// No title-bar buttons: the window is never closed, minimised or maximised;
// 終了 ends the program.
Mototyou::Mototyou(MototyouEnvironment environment, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      environment_(std::move(environment)) {
    setWindowTitle(QStringLiteral("総勘定元帳"));
    content_ = new QWidget(this);
    content_->setFixedSize(kContentSize);
    setCentralWidget(content_);
    // The window follows its content's fixed size, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // activate() applies the fixed-size constraint at once instead of at the next layout pass.
    layout()->activate();
    CreateControls();
    // ConnectHandlers must follow CreateControls because it connects through the control pointers,
    // which are null until then.
    ConnectHandlers();
    CreateScrollKeys();
    ConnectDrillDown();
    ConnectBooksInForce();
}

void Mototyou::CreateControls() {
    CreateButtons();
    CreateGrid();
    CreateTotals();
    MainButton = new CellButton(content_);
    MainButton->setGeometry(20, 507, 1074, 408);
    // Without focus, clicks on the account buttons leave the keyboard with the window, whose
    // keyPressEvent moves the grid's cursor and drills down.
    MainButton->setFocusPolicy(Qt::NoFocus);
    CreateHeading();
    CreateMonthFrame();
    CreateTotalCaptions();
    CreateCheckMark();
}

void Mototyou::CreateButtons() {
    PushButton2 =
        MakePushButton(content_, {877, 14, 96, 32}, QStringLiteral("印刷"), kAnitoSmallL, 16);
    PushButton1 =
        MakePushButton(content_, {998, 14, 96, 32}, QStringLiteral("終了"), kAnitoSmallL, 16);
}

void Mototyou::CreateGrid() {
    MainList = new aList(content_);
    MainList->setGeometry(20, 58, 1058, 378);
    MainList->TextFont = kAnitoL;
    MainList->TextSize = 18;
    MainList->headerheight = 18;
    // The grid takes no focus either, so its keys also reach the window's keyPressEvent.
    MainList->setFocusPolicy(Qt::NoFocus);
    CreateGridEditor();
    CreateScrollBar();
}

// The grid's editor is never shown: the grid runs in row mode.
void Mototyou::CreateGridEditor() {
    MainListField = new QLineEdit(MainList);
    PlaceInContent(MainListField, content_, {20, 81, 80, 16});
    MainListField->setFont(ScreenFont(kOsakaMono, 12));
    QPalette palette = MainListField->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    MainListField->setPalette(palette);
    MainListField->setVisible(false);
    MainListField->setEnabled(false);
}

// The whole layout's range; the grid narrows it when it gets ready.
void Mototyou::CreateScrollBar() {
    MainListScrollBar = new QScrollBar(Qt::Vertical, content_);
    MainListScrollBar->setGeometry(1078, 58, 16, 378);
    MainListScrollBar->setRange(0, 2000);
    MainListScrollBar->setSingleStep(1);
    MainListScrollBar->setPageStep(10);
    MainListScrollBar->setValue(0);
    MainListScrollBar->setTracking(true);
}

// Cumulative totals in white boxes below the month's totals in grey ones;
// debit boxes on the left, credit boxes on the right.
void Mototyou::CreateTotals() {
    // Each box is made before its label, so the label lies above its frame, a few pixels inside
    // it; for example, a box at x 740 and width 142 has its label at x 743 and width 120. Credit
    // boxes stand at x 740 and debit boxes at x 599; the month's row is at y 448, 23 pixels above
    // the cumulative row at y 471.
    AllKasiTotal = CreateTotalBox(Rectangle2, {740, 471, 142, 24}, Qt::white, {743, 473, 120, 22});
    AllKariTotal = CreateTotalBox(Rectangle4, {599, 471, 142, 24}, Qt::white, {612, 473, 108, 22});
    KasiTotal = CreateTotalBox(Rectangle6, {740, 448, 142, 24}, kTotalGrey, {743, 450, 120, 22});
    KariTotal = CreateTotalBox(Rectangle8, {599, 448, 142, 24}, kTotalGrey, {612, 450, 108, 22});
}

QLabel* Mototyou::CreateTotalBox(FramedRectangle*& box, const QRect& boxRect, const QColor& fill,
                                 const QRect& labelRect) {
    box = new FramedRectangle(1, Qt::black, fill, content_);
    box->setGeometry(boxRect);
    return MakeLabel(box, content_, labelRect, {kAnitoL, kTotalTextSize, Qt::AlignRight});
}

void Mototyou::CreateHeading() {
    KamokuName = MakeLabel(content_, content_, {20, 16, 194, 34}, {kAnitoL, 32, Qt::AlignLeft});
    // The department selector is kept out of sight and out of reach of the
    // mouse, Tab and the keys: the window always reads the whole company.
    PopupMenu1 = new QComboBox(content_);
    PopupMenu1->setFocusPolicy(Qt::NoFocus);
    PopupMenu1->setEnabled(false);
    // A y of -56 puts the selector above the content's top edge, where it can be neither seen nor
    // clicked.
    PopupMenu1->setGeometry(234, -56, 128, 32);
    PopupMenu1->setFont(ScreenFont(kAnitoL, 16));
    // Items run from department 0 through kLastDepartment inclusive, so an item's index equals its
    // department index; the first item added, department 0 (the whole company), becomes the
    // current one.
    for (int department = 0; department <= kLastDepartment; ++department) {
        PopupMenu1->addItem(QString::fromStdString(DepartmentName(department)));
    }
}

void Mototyou::CreateMonthFrame() {
    Rectangle9 = new FramedRectangle(2, kDarkGrey, kFrameFill, content_);
    Rectangle9->setGeometry(425, 14, 265, 32);
    DateField =
        MakeLabel(Rectangle9, content_, {431, 19, 196, 26}, {kAnitoL, 24, Qt::AlignHCenter});
    // A frame of width 0 filled with dark grey forms the 変更 block, which covers the right end of
    // the month frame: x 629 to 690 within 425 to 690.
    Rectangle10 = new FramedRectangle(0, kDarkGrey, kDarkGrey, content_);
    Rectangle10->setGeometry(629, 14, 61, 32);
    Label1 = MakeLabel(Rectangle10, content_, {637, 20, 44, 20},
                       {kAnitoM, 16, Qt::AlignHCenter, Qt::white}, QStringLiteral("変更"));
}

void Mototyou::CreateTotalCaptions() {
    // Both captions share the same dark grey, right-aligned look and stand left of their rows of
    // boxes: 累計 at y 471 and 当月合計 at y 448.
    const LabelLook caption{kAnitoL, 18, Qt::AlignRight, kDarkGrey};
    StaticText1 =
        MakeLabel(content_, content_, {425, 471, 160, 24}, caption, QStringLiteral("累　　計"));
    StaticText5 =
        MakeLabel(content_, content_, {425, 448, 160, 24}, caption, QStringLiteral("当月合計"));
}

void Mototyou::ConnectHandlers() {
    connect(PushButton2, &QPushButton::clicked, this, &Mototyou::PushButton2_Action);
    connect(PushButton1, &QPushButton::clicked, this, &Mototyou::PushButton1_Action);
    connect(MainList, &aList::MouseWheel, this, &Mototyou::MainList_MouseWheel);
    // Tracking is on, so valueChanged fires at every step of a drag and not only on release.
    connect(MainListScrollBar, &QScrollBar::valueChanged, this,
            &Mototyou::MainListScrollBar_ValueChanged);
    connect(MainButton, &CellButton::MouseClick, this, &Mototyou::MainButton_MouseClick);
    connect(Rectangle10, &FramedRectangle::MouseDown, this, &Mototyou::Rectangle10_MouseDown);
}
