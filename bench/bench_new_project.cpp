// File > New on a project filled in every window: the whole command, with
// its question answered No, on the real program started in-process. Before
// each run every control the reset writes is filled (ticks set, an option
// chosen in each group, amounts, counts, prices and descriptions typed), so
// each run resets a full house. Prints the median, mean and slowest in
// milliseconds.
//
//   build/bench/bench_new_project [runs]

#include "app/form1.h"
#include "app/startup.h"
#include "bench_harness.h"
#include "platform/platform.h"
#include "project/newproject.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace rarizarez;

namespace {

// Answers every question No and every message OK.
void fillEveryWindow() {
    for (const ControlRef& r : project::resetTargets()) {
        StepRunner().run([&r] {
            QObject* o = resolve(r);
            if (qobject_cast<CheckBox*>(o))
                setValue(r, 1);
            else if (qobject_cast<OptionButton*>(o))
                setValue(r, r.index == 1 ? -1 : 0);
            else if (auto* box = qobject_cast<TextBox*>(o))
                setText(r, box->text() == QLatin1String("Enter Description")
                               ? QStringLiteral("Replace the trim")
                               : QStringLiteral("7"));
            else if (qobject_cast<Label*>(o))
                setText(r, QStringLiteral("2.5"));
        });
    }
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Setting setting;
    QApplication app(argc, argv);
    bench::SilentUi silent;
    setting.enter(&silent);

    const int runs = argc > 1 ? std::max(5, atoi(argv[1])) : 40;
    startUp();
    Form1Form& main = Form1();
    fillEveryWindow();
    main.mNew->trigger(); // warm-up: every window is loaded from here on

    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        fillEveryWindow();
        clock.start();
        main.mNew->trigger();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::printf("File > New of a filled project: median %.2f ms  mean %.2f ms  slowest %.2f ms  (%d runs; "
                "target < 50 ms)\n",
                ms[ms.size() / 2], mean, ms.back(), runs);
    std::printf("rehab cost after New %s\n", qPrintable(main.lblRehabTotal->caption()));

    endProgram();
    setUi(nullptr);
    return 0;
}
