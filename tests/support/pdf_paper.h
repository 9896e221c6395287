#pragma once

// The paper of a PDF that Qt's writer made, as its pages state it.

#include <QFile>
#include <QPageLayout>
#include <QString>

// Whether the pages of the PDF at `path` have `layout`'s full paper as their
// media box, in whole points as Qt writes it.
inline bool HasPaperOf(const QString& path, const QPageLayout& layout) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString content = QString::fromLatin1(file.readAll());
    const QSize points = layout.fullRectPoints().size();
    return content.contains(QStringLiteral("/MediaBox [0 0 %1.000000 %2.000000")
                                .arg(points.width())
                                .arg(points.height()));
}
