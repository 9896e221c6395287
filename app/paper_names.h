#pragma once

class QPageSetupDialog;

// Names the B papers in the page-setup dialog as Japanese offices and
// printers name them: JIS B4 and JIS B5 are "B4" and "B5", and ISO's B4 and
// B5, which Qt lists as "B4" and "B5", are "ISO B4" and "ISO B5". The list
// keeps Qt's order, and the paper shown stays the one chosen.
void NamePapersForJapan(QPageSetupDialog& dialog);
