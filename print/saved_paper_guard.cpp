/*
 * An event filter on the whole application sees every Show event. For each window shown, it finds
 * Qt's paper-size lists and selects the saved paper in each one once, marking the list with a
 * dynamic property. The filter always returns false, so every event still reaches its widget.
 */
#include "saved_paper_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

// Qt's page-setup widget names its paper list so.
const char* const kPaperListName = "pageSizeCombo";
// Marks a list this guard has already set.
const char* const kPaperSet = "mototyouSavedPaperSet";

// Selects the first item whose data is an equivalent QPageSize; with no match the list keeps its
// selection.
void SelectPaper(QComboBox& list, const QPageSize& paper) {
    for (int i = 0; i < list.count(); ++i) {
        const QVariant data = list.itemData(i);
        if (data.canConvert<QPageSize>() && data.value<QPageSize>().isEquivalentTo(paper)) {
            list.setCurrentIndex(i);
            return;
        }
    }
}

}  // namespace

SavedPaperGuard::SavedPaperGuard(QPageSize paper) : paper_(std::move(paper)) {
    qApp->installEventFilter(this);
}

SavedPaperGuard::~SavedPaperGuard() { qApp->removeEventFilter(this); }

bool SavedPaperGuard::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    // Only windows are searched; findChildren finds lists at any depth below them.
    if (event->type() != QEvent::Show || window == nullptr || !window->isWindow()) return false;
    for (QComboBox* list : window->findChildren<QComboBox*>(QLatin1String(kPaperListName))) {
        if (list->property(kPaperSet).toBool()) continue;
        // The mark goes on before the selection, so a later Show leaves the user's choice alone.
        list->setProperty(kPaperSet, true);
        SelectPaper(*list, paper_);
    }
    return false;
}
