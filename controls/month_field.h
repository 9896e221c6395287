#pragma once

#include <QDateEdit>

#include "calendar.h"

// A month as "yyyy年MM月" in a spin field. Stepping the month (its arrows,
// the Up and Down keys, the wheel) goes on across the year's end, as a
// calendar does: 2026年12月 stepped up is 2027年01月, not a December that
// stays.
class MonthField : public QDateEdit {
    Q_OBJECT
  public:
    MonthField(YearMonth month, QWidget* parent);

    YearMonth Month() const;
    void SetMonth(YearMonth month);

    void stepBy(int steps) override;

  protected:
    StepEnabled stepEnabled() const override;
};
