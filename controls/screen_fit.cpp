/*
 * Places top-level windows on the main screen, given the usable area and the frame expected before
 * the first show.
 */
#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "screen_centre.h"

QRect MainScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QMargins ExpectedFrame(QWidget& window) {
    // Creating the native window makes windowHandle non-null, so the frame query below can run.
    window.winId();
    const QMargins known = window.windowHandle()->frameMargins();
    // Null margins mean the frame is not yet known, so a guessed frame is used instead.
    return known.isNull() ? QMargins(4, 32, 4, 4) : known;
}

ScreenPlacement PlaceOnScreen(QSize screen, QRect area, QSize window, QSize centred, QMargins frame,
                              int scrollBar) {
    const QSize framed = window.grownBy(frame);
    if (framed.width() <= area.width() && framed.height() <= area.height()) {
        return {CentredOrigin(screen, centred), window, false};
    }
    // For an 800x600 area, a frame of (4,32,4,4), a 960x300 window and a 16-pixel scroll bar, the
    // room is 792x564. Only wide is true, so the size is 960x316, bounded to 792x316, and the
    // origin is (4,32).
    const QSize room = area.size().shrunkBy(frame);
    const bool tall = window.height() > room.height();
    const bool wide = window.width() > room.width();
    const QSize size =
        QSize(window.width() + (tall ? scrollBar : 0), window.height() + (wide ? scrollBar : 0))
            .boundedTo(room);
    const int across = std::max(0, (room.width() - size.width()) / 2);
    return {QPoint(area.left() + frame.left() + across, area.top() + frame.top()), size, true};
}
