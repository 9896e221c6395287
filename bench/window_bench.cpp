// An account click in the ledger window on the benchmark month, up to the
// grid repainted: the button's click handler loads the ledger, then the grid
// paints at once. And the trial balance window over the benchmark year once
// its months are read: the trial balance and the trend built again and the
// table repainted.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QLabel>
#include <QSize>
#include <QTableView>
#include <cstdlib>
#include <iostream>

#include "alist.h"
#include "app.h"
#include "bench_month.h"
#include "bench_year.h"
#include "books_in_force.h"
#include "calendarwindow.h"
#include "fonts.h"
#include "grobal.h"
#include "month_field.h"
#include "mototyou.h"
#include "trial_balance_window.h"

namespace {

// The window opened on the benchmark month, as a user who confirms the month
// the picker offers sees it.
std::unique_ptr<Mototyou> OpenWindowOnTheBenchMonth() {
    const BenchMonth& month = TheBenchMonth();
    Grobal::gBasicPath = month.dir.string();
    MototyouEnvironment environment;
    environment.today = [] { return QDate(2026, 5, 20); };
    environment.screenSize = [] { return QSize(1920, 1080); };
    environment.runPicker = [](CalendarWindow& picker) { picker.close(); };
    auto window = std::make_unique<Mototyou>(std::move(environment));
    window->Event_Open();
    ShowPickedMonth(*window, month.month);
    window->show();
    return window;
}

void AccountClick(benchmark::State& state) {
    const auto window = OpenWindowOnTheBenchMonth();
    // 現金 and 普通預金, the busiest accounts, one after the other, so that
    // every click loads a ledger other than the one on show.
    const int rows[] = {1, 4};
    int next = 0;
    for (auto _ : state) {
        window->MainButton_MouseClick(1, rows[next]);
        window->MainList->repaint();
        next = 1 - next;
    }
}

BENCHMARK(AccountClick)->Unit(benchmark::kMillisecond);

void TrialBalanceWindowOfTheYear(benchmark::State& state) {
    const BenchYear& year = TheBenchYear();
    BooksInForce books;
    books.Open(year.dir.string());
    TrialBalanceWindow window(nullptr, books, 0, year.last, {});
    // Reads the year's months, which the window then holds.
    window.FirstMonth->SetMonth(year.first);
    window.show();
    for (auto _ : state) {
        window.Reload();
        window.Table->repaint();
    }
}

BENCHMARK(TrialBalanceWindowOfTheYear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    App app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    std::cout << "target: an account click to the grid repainted within 16 ms (one 60 Hz frame)\n"
                 "target: the trial balance window of the year, months read, under 50 ms\n";
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
