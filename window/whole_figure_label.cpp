#include "whole_figure_label.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

// Below this a figure is no longer read comfortably; a wider text is still
// shown at it, its ends cut.
constexpr int kSmallestPixelSize = 8;

bool Fits(const QFont& font, const QString& text, int room) {
    return QFontMetrics(font).horizontalAdvance(text) <= room;
}

}  // namespace

int TextRoom(const QLabel& label) { return label.contentsRect().width() - 2 * label.margin(); }

void ShowWholeFigure(QLabel& label, const QString& text, const QFont& font) {
    const int room = TextRoom(label);
    QFont fitted = font;
    for (int size = font.pixelSize(); size > kSmallestPixelSize && !Fits(fitted, text, room);) {
        fitted.setPixelSize(--size);
    }
    label.setFont(fitted);
    label.setText(text);
}
