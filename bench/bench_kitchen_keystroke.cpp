// Time per keystroke in the kitchen, on the real program started in-process
// with an empty settings store:
//  - a digit typed into the outlet-cover count: the finishing-touch line, its
//    total box twice, three kitchen calculations and the grand totals with
//    their re-entry;
//  - a digit typed into the oven's cost box: one validation, one kitchen
//    calculation and the grand totals.
// Each keystroke replaces the whole text (selected first), so every one is a
// change. Prints the median, mean and 95th percentile in milliseconds.
//
//   build/bench/bench_kitchen_keystroke [keystrokes]

#include "app/startup.h"
#include "bench_harness.h"
#include "platform/platform.h"
#include "rooms/kitchen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace rarizarez;

namespace {

// Answers every message box with OK; the benchmark types only numbers.
void typeDigit(TextBox* box, int digit) {
    const QString text = QString::number(digit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QApplication::sendEvent(box, &release);
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::printf("%-44s median %.4f ms  mean %.4f ms  p95 %.4f ms  (%zu keystrokes)\n", what,
                ms[ms.size() / 2], mean, ms[ms.size() * 95 / 100], ms.size());
}

std::vector<double> measure(TextBox* box, int keystrokes) {
    std::vector<double> ms;
    ms.reserve(std::size_t(keystrokes));
    QElapsedTimer clock;
    for (int i = 0; i < keystrokes; ++i) {
        box->selectAll();
        clock.start();
        typeDigit(box, 1 + i % 9);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Setting setting;
    QApplication app(argc, argv);
    bench::SilentUi silent;
    setting.enter(&silent);

    const int keystrokes = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
    startUp();
    frmKitchenForm& kitchen = frmKitchen();
    kitchen.Show();

    measure(kitchen.txtKitNumOutletCovers, 200); // warm-up
    report("outlet-cover count (whole chain)", measure(kitchen.txtKitNumOutletCovers, keystrokes));
    measure(kitchen.txtOven, 200);
    report("oven cost box (validating box)", measure(kitchen.txtOven, keystrokes));
    std::printf("kitchen total %s\n", qPrintable(kitchen.lblKitchenTotal[0]->caption()));

    endProgram();
    setUi(nullptr);
    return 0;
}
