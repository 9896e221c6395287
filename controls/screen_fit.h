#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a top-level window's client area goes, and how large it is.
struct ScreenPlacement {
    QPoint origin;
    QSize size;
    // The window did not fit: its content scrolls inside `size`.
    bool scrolls = false;
    bool operator==(const ScreenPlacement&) const = default;
};

// The main screen's area without panels and docks.
QRect MainScreenArea();

// The frame round `window` as far as it can be known before the window is
// first shown: what the platform already reports for it, else (a window
// manager tells only once the window is mapped) room for a title bar and
// thin borders, a little more than common themes take, so that the title
// bar is sure to lie inside the screen.
QMargins ExpectedFrame(QWidget& window);

// A window whose client area is `window`, with `frame` round it, on a screen
// of `screen` size whose usable part is `area`. When it fits in the area it is
// centred on the screen as before (CentredOrigin of `centred`, the size the
// centring counts) and keeps its size. Otherwise its frame goes to the top of
// the area (centred across when it is narrow enough), its client area shrinks
// to the room left, and its content scrolls, `scrollBar` pixels wider or
// higher for each scroll bar that needs room.
ScreenPlacement PlaceOnScreen(QSize screen, QRect area, QSize window, QSize centred, QMargins frame,
                              int scrollBar);
