/*
 * Builds the program's one menu bar and keeps the enabled state of its items current. The
 * constructor makes each menu with AddMenu, which ties the menu's opening to UpdateMenuItems. It
 * fills the menus with AddItem, which gives every item an object name and an autoEnabled property;
 * handlers are later attached by looking those names up through Item. UpdateMenuItems disables
 * each named item whose property is false and then emits EnableMenuItems, so listeners enable
 * again only what they handle. A ShortcutWatcher installed on the application runs the same update
 * before Qt acts on a shortcut.
 */
#include "menu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>

namespace {

// Items that the program enables itself carry this property set to false.
constexpr const char* kAutoEnabled = "autoEnabled";

// Runs a menu update whenever a key is offered as a shortcut override. Qt
// looks shortcuts up only after that offer, so the update comes before any
// shortcut acts.
class ShortcutWatcher : public QObject {
  public:
    // The watcher is parented to the bar, so it is deleted with it, and menu_ points at a live bar
    // for as long as the filter exists.
    explicit ShortcutWatcher(Menu* menu) : QObject(menu), menu_(menu) {}

  protected:
    // The watcher only observes the event: returning false lets ShortcutOverride go on to its
    // target unchanged.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) menu_->UpdateMenuItems();
        return false;
    }

  private:
    Menu* menu_;
};

}  // namespace

// The bar is made without a parent. The QPointer turns null once the bar is destroyed, so the next
// call builds a fresh Menu instead of returning a dangling reference.
Menu& Menu::Instance() {
    static QPointer<Menu> instance;
    if (instance.isNull()) instance = new Menu;
    return *instance;
}

Menu::Menu() {
    AddMenu(QStringLiteral("UntitledMenu2"), QStringLiteral("ファイル"));
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileOpenBooks"),
            QStringLiteral("帳簿フォルダを開く..."), QKeySequence(Qt::CTRL | Qt::Key_O), false);
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FilePageSetup"),
            QStringLiteral("用紙設定..."), {}, false);
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileCompanyNames"),
            QStringLiteral("会社名..."), {}, false);
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("Print"), QStringLiteral("印刷..."),
            QKeySequence(Qt::CTRL | Qt::Key_P), false);
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileExportCsv"),
            QStringLiteral("CSV書き出し..."), {}, false);
    // Separators are named items with autoEnabled false, so UpdateMenuItems disables them like any
    // other item.
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("UntitledMenu3"), QStringLiteral("-"),
            {}, false);
    AddItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileQuit"), QStringLiteral("終了"),
            QKeySequence(Qt::CTRL | Qt::Key_Q), true);

    AddMenu(QStringLiteral("UntitledMenu0"), QStringLiteral("編集"));
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("EditUndo"), QStringLiteral("取り消し"),
            QKeySequence(Qt::CTRL | Qt::Key_Z), false);
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("UntitledMenu1"), QStringLiteral("-"),
            {}, false);
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("EditCut"), QStringLiteral("カット"),
            QKeySequence(Qt::CTRL | Qt::Key_X), false);
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("EditCopy"), QStringLiteral("コピー"),
            QKeySequence(Qt::CTRL | Qt::Key_C), false);
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("EditPaste"),
            QStringLiteral("ペースト"), QKeySequence(Qt::CTRL | Qt::Key_V), false);
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("EditClear"), QStringLiteral("クリア"),
            {}, false);
    AddItem(QStringLiteral("UntitledMenu0"), QStringLiteral("AppleU"),
            QStringLiteral("ミナセルについて..."), {}, false);

    AddMenu(QStringLiteral("ViewMenu"), QStringLiteral("表示"));
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewPreviousMonth"), QStringLiteral("前月"),
            QKeySequence(Qt::CTRL | Qt::Key_Left), false);
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewNextMonth"), QStringLiteral("翌月"),
            QKeySequence(Qt::CTRL | Qt::Key_Right), false);
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewPreviousAccount"),
            QStringLiteral("前の科目"), QKeySequence(Qt::CTRL | Qt::Key_Up), false);
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewNextAccount"),
            QStringLiteral("次の科目"), QKeySequence(Qt::CTRL | Qt::Key_Down), false);
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewSearch"), QStringLiteral("検索..."),
            QKeySequence(Qt::CTRL | Qt::Key_F), false);
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewPeriodLedger"),
            QStringLiteral("期間元帳..."), QKeySequence(Qt::CTRL | Qt::Key_L), false);
    AddItem(QStringLiteral("ViewMenu"), QStringLiteral("ViewTrialBalance"),
            QStringLiteral("残高試算表..."), QKeySequence(Qt::CTRL | Qt::Key_T), false);

    // 終了 is the only item built auto-enabled, so no update disables it, and it quits straight
    // through the application.
    connect(Item(QStringLiteral("FileQuit")), &QAction::triggered, qApp, &QApplication::quit);
    // Installed on the whole application, so every key's ShortcutOverride, whichever widget has
    // focus, passes through the watcher.
    qApp->installEventFilter(new ShortcutWatcher(this));
    // No listener can be connected yet, so this first update leaves every item except 終了 disabled
    // until a window connects to EnableMenuItems.
    UpdateMenuItems();
}

QMenu* Menu::AddMenu(const QString& name, const QString& caption) {
    QMenu* menu = addMenu(caption);
    menu->setObjectName(name);
    // Each time this menu is about to open, its items are disabled and then enabled again by the
    // listeners.
    connect(menu, &QMenu::aboutToShow, this, &Menu::UpdateMenuItems);
    return menu;
}

// A caption of "-" makes the item a separator.
void Menu::AddItem(const QString& menuName, const QString& name, const QString& caption,
                   const QKeySequence& shortcut, bool autoEnabled) {
    // Searches only the bar's direct child menus, so menuName must name a menu already made by
    // AddMenu.
    QMenu* menu = findChild<QMenu*>(menuName, Qt::FindDirectChildrenOnly);
    QAction* item = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    item->setProperty(kAutoEnabled, autoEnabled);
    // Only 終了 is passed true, so it alone gets QuitRole, which lets Qt place it where the platform
    // puts its quit item.
    if (autoEnabled) item->setMenuRole(QAction::QuitRole);
}

// findChild searches recursively by default, so items inside any menu are found. The names given
// in the constructor are distinct, so the first match is the only one.
QAction* Menu::Item(const QString& name) const { return findChild<QAction*>(name); }

void Menu::UpdateMenuItems() {
    for (QAction* item : findChildren<QAction*>()) {
        // Actions without an object name are left alone; only the items AddItem named are disabled
        // here.
        if (!item->objectName().isEmpty() && !item->property(kAutoEnabled).toBool()) {
            item->setEnabled(false);
        }
    }
    // Emitted after the disabling pass, so each handler enables its items over a state where
    // nothing else stays on from before.
    emit EnableMenuItems();
}
