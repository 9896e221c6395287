#pragma once

#include <QPageLayout>
#include <optional>
#include <string>

class QPrinter;

// The saved page setup: one line of text naming the paper (its id and its
// size in points), the orientation, the units and the margins in those units,
// for example
//   paper=A4;size=595.276x841.89;orientation=portrait;units=mm;margins=10,10,10,10
// Reading back a text this program wrote gives the same page layout, and
// writing that layout again gives the same text.

// The sides of paper a printer takes, in points: from half an inch (the
// narrowest label tape) to 200 inches (the largest page a PDF can hold, and
// beyond the longest sheet a roll printer cuts).
inline constexpr double kShortestPaperSide = 36;
inline constexpr double kLongestPaperSide = 14400;

// True when no printer has paper of `page`'s size: a side shorter or longer
// than those above.
bool NoPrinterHasPaper(const QPageSize& page);

// The text for `layout`.
std::string PageSetupText(const QPageLayout& layout);

// The layout a text describes; nothing when the text was not written by
// PageSetupText (edited by hand, cut short, from another program) or names
// paper no printer has. A trailing line end is tolerated.
std::optional<QPageLayout> PageLayoutFromText(const std::string& text);

// A4 portrait with 10 mm margins: the paper a Japanese company files its
// ledgers on, whatever the machine's locale prefers.
QPageLayout DefaultPageLayout();

// Gives `printer` the layout `settings` describe, or the default layout when
// they cannot be read (an empty text included).
void RestorePageSetup(QPrinter& printer, const std::string& settings);

// Qt's print dialog on a system print queue hands the job the queue's
// default paper, whatever the printer held before. When the job's paper is
// that default while `saved` names another, the saved paper and margins are
// put back; the orientation chosen in the dialog stays.
void KeepSavedPaper(QPrinter& printer, const QPageLayout& saved, const QPageSize& queueDefault);
