#include "ledger_window_shell.h"

#include <QAction>
#include <QLayout>

#include "aboutwindow.h"
#include "grobal.h"
#include "menu.h"
#include "version.h"

namespace {

// The items the window handles, each enabled at every menu update.
void ConnectItem(Menu& menu, const char* name, Mototyou& window, void (Mototyou::*command)()) {
    QObject::connect(menu.Item(QString::fromLatin1(name)), &QAction::triggered, &window, command);
}

void EnableItems(Menu& menu, const Mototyou& window) {
    for (const char* name : {"AppleU", "FilePageSetup", "FileCompanyNames", "Print",
                             "ViewPreviousMonth", "ViewNextMonth", "ViewPreviousAccount",
                             "ViewNextAccount", "ViewSearch", "ViewTrialBalance"}) {
        menu.Item(QString::fromLatin1(name))->setEnabled(true);
    }
    // CSV書き出し writes the ledger on show; before an account is chosen, and
    // after a month change, there is none.
    menu.Item(QStringLiteral("FileExportCsv"))->setEnabled(window.ShowsLedger());
    menu.Item(QStringLiteral("FileOpenBooks"))->setEnabled(window.CanOpenBooks());
    // The period ledger shows the account on show.
    menu.Item(QStringLiteral("ViewPeriodLedger"))->setEnabled(window.ShowsLedger());
}

}  // namespace

void AttachLedgerWindow(Mototyou& window, PageSetupDialogFunction runPageSetup) {
    Grobal::gPrintSettings = LoadPageSetup(Grobal::gBasicPath);
    Grobal::gVersionString = VersionText();

    Menu& menu = Menu::Instance();
    window.setMenuBar(&menu);
    // The window's size is fixed to its content: laid out again, it takes in
    // the bar above the content.
    window.layout()->invalidate();
    window.layout()->activate();
    ConnectItem(menu, "Print", window, &Mototyou::_Print_Action);
    ConnectItem(menu, "FileExportCsv", window, &Mototyou::_FileExportCsv_Action);
    ConnectItem(menu, "FileOpenBooks", window, &Mototyou::_FileOpenBooks_Action);
    ConnectItem(menu, "FileCompanyNames", window, &Mototyou::_FileCompanyNames_Action);
    // The page setup belongs to the books: it lies in their 設定.
    QObject::connect(&window, &Mototyou::BooksOpened, &window,
                     [] { Grobal::gPrintSettings = LoadPageSetup(Grobal::gBasicPath); });
    ConnectItem(menu, "ViewPreviousMonth", window, &Mototyou::_ViewPreviousMonth_Action);
    ConnectItem(menu, "ViewNextMonth", window, &Mototyou::_ViewNextMonth_Action);
    ConnectItem(menu, "ViewPreviousAccount", window, &Mototyou::_ViewPreviousAccount_Action);
    ConnectItem(menu, "ViewNextAccount", window, &Mototyou::_ViewNextAccount_Action);
    ConnectItem(menu, "ViewSearch", window, &Mototyou::_ViewSearch_Action);
    ConnectItem(menu, "ViewPeriodLedger", window, &Mototyou::_ViewPeriodLedger_Action);
    ConnectItem(menu, "ViewTrialBalance", window, &Mototyou::_ViewTrialBalance_Action);
    // The box shows itself and goes away when closed; nothing waits for it.
    QObject::connect(menu.Item(QStringLiteral("AppleU")), &QAction::triggered, &window,
                     [&window] { new AboutWindow(&window); });
    QObject::connect(menu.Item(QStringLiteral("FilePageSetup")), &QAction::triggered, &window,
                     [&window, runPageSetup = std::move(runPageSetup)] {
                         if (const std::optional<std::string> told =
                                 FilePageSetup(Grobal::gBasicPath, Grobal::gPrintSettings,
                                               runPageSetup ? runPageSetup : RunPageSetupDialog)) {
                             window.Tell(QString::fromStdString(*told));
                         }
                     });
    QObject::connect(&menu, &Menu::EnableMenuItems, &window,
                     [&menu, &window] { EnableItems(menu, window); });
    menu.UpdateMenuItems();
}
