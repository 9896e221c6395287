/*
 * Text drawing at the screen offset, and centring that uses the width of the leading two-byte run
 * as the text's height.
 */
#include "text_print.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>

#include "mac_japanese_length.h"
#include "screen_offset.h"

void OutPrint(QPainter& g, int x, int y, const QString& s) {
    g.drawText(QPointF(x + gScreenX, y + gScreenY), s);
}

QString FirstTwoBytes(const QString& s) {
    return QString::fromStdString(::FirstTwoBytes(s.toStdString()));
}

void CenterPrint(QPainter& g, const QString& s, int x1, int x2, int y1, int y2) {
    const QFontMetricsF metrics(g.font(), g.device());
    const int tw = static_cast<int>(metrics.horizontalAdvance(s));
    const int th = static_cast<int>(metrics.horizontalAdvance(FirstTwoBytes(s)));
    // With x1 = 0, x2 = 100 and a width of 40, x = 30.
    const int x = x1 + static_cast<int>((x2 - x1 - tw) / 2.0);
    const int y = y2 - static_cast<int>((y2 - y1 - th) / 2.0);
    OutPrint(g, x, y, s);
}
