#pragma once

#include <QFont>
#include <QString>

class QLabel;

// Shows `text` in `label` in `font` when it fits the label's width, and
// otherwise in the largest smaller size of the same face that does, so that
// a long figure keeps every digit inside the label's box instead of being
// cut at its left edge. The label's geometry is never changed.
void ShowWholeFigure(QLabel& label, const QString& text, const QFont& font);

// The width `label` has for its text.
int TextRoom(const QLabel& label);
