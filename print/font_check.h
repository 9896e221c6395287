#pragma once

// The ledgers are Japanese text: without a face that can draw it, Qt draws
// boxes, and with a Latin face alone the figures overlap.

// The packages the program's set-up installs for the faces it draws with.
inline constexpr char kJapaneseFontPackages[] = "fonts-ipafont-mincho fonts-ipafont-gothic";

// What the window tells, at start and when printing, when no face can draw
// the ledgers.
inline constexpr char kNoJapaneseFontMessage[] =
    "日本語を描けるフォントが入っていないため、元帳を印刷できません。\n"
    "fonts-ipafont-mincho と fonts-ipafont-gothic を入れてください。";

// True when an installed face can draw the characters of every ledger page.
// Needs an application object.
bool JapaneseFontInstalled();
