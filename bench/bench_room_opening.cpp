// Time of a room window's first opening, on the real program started
// in-process on a store written once before: the main window's tab for the
// room is chosen, the window is created, loaded, takes the unit prices
// handed over meanwhile and is shown; then the events that queued are
// processed (its first paint). The program is started afresh for every
// opening. Prints the median and the extremes in milliseconds of both.
//
//   build-release/bench/bench_room_opening [tab caption] [starts]
//   build-release/bench/bench_room_opening Miscellaneous 21

#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace rarizarez;

namespace {

class SilentUi : public QtUi {
public:
    int msgBox(const QString&, int, const QString&) override { return vbOK; }
};

void end() {
    if (isRunning() && Forms::isLoaded<MDIForm1Form>())
        Forms::unload<MDIForm1Form>(vbFormCode);
    resetProgram();
    resetVariables();
    SettingsStore::reload();
}

void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %.2f ms  least %.2f ms  most %.2f ms  (%zu starts)\n", what, ms[ms.size() / 2],
                ms.front(), ms.back(), ms.size());
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config, data, program;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setProgramFolder(program.path());
    SilentUi silent;
    setUi(&silent);
    setEndHook([] {});

    const QString tab = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Miscellaneous");
    const int starts = argc > 2 ? std::max(3, atoi(argv[2])) : 21;

    // The first start writes the store.
    startUp();
    end();

    std::vector<double> opened, painted;
    QElapsedTimer clock;
    for (int i = 0; i < starts; ++i) {
        startUp();
        QCoreApplication::processEvents();
        Form1Form& main = Form1();
        int item = 0;
        for (int k = 1; k <= main.TabStrip1->count(); ++k)
            if (main.TabStrip1->tabCaption(k) == tab)
                item = k;
        if (item == 0) {
            std::fprintf(stderr, "no tab %s\n", qPrintable(tab));
            return 1;
        }
        clock.start();
        main.TabStrip1->setSelectedItem(item);
        main.TabStrip1_Click();
        opened.push_back(double(clock.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        painted.push_back(double(clock.nsecsElapsed()) / 1e6);
        end();
    }
    std::printf("%s\n", qPrintable(tab));
    report("opened", opened);
    report("opened and painted", painted);
    setUi(nullptr);
    return 0;
}
