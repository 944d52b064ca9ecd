// Time of opening a room window the first time, on the real program started
// in-process with an empty settings store: the window is built and loaded
// only then (start-up does not build it). For the living room, the dining
// room, the den, the miscellaneous window, the bedrooms (six pages, about
// 400 controls) and the exterior, in turn, through the View menu's item, and
// for the basement and the recreation room through their tabs (hide the
// rooms, create and load the window, take the hand-over it missed, show it)
// and the event loop until the window is painted; then the same opening once
// more, with the window already there. The program starts again for every
// run (default 11) so that each opening is a first one; prints the median and
// the largest time per room in milliseconds.
//
//   build-release/bench/bench_room_opening [runs]

#include "app/form1.h"
#include "app/startup.h"
#include "bench_harness.h"
#include "platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace rarizarez;

namespace {

using Opening = std::function<void()>;

Opening menu(void (Form1Form::*item)()) {
    return [item] { (Form1().*item)(); };
}

// The room tab with that caption, clicked.
Opening tab(const char* caption) {
    return [caption] {
        TabStrip* tabs = Form1().TabStrip1;
        for (int i = 1; i <= tabs->count(); ++i)
            if (tabs->tabCaption(i) == QLatin1String(caption)) {
                tabs->setSelectedItem(i);
                Form1().TabStrip1_Click();
            }
    };
}

double open(const Opening& opening) {
    QElapsedTimer clock;
    clock.start();
    opening();
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Setting setting;
    QApplication app(argc, argv);
    bench::SilentUi silent;
    setting.enter(&silent);

    struct Room {
        const char* name;
        Opening opening;
        std::vector<double> first, again;
    };
    Room rooms[] = {{"frmLivingRoom", menu(&Form1Form::mLivingRoom_Click), {}, {}},
                    {"frmDining", menu(&Form1Form::mDiningRoom_Click), {}, {}},
                    {"frmDen", menu(&Form1Form::MDen_Click), {}, {}},
                    {"frmMisc", menu(&Form1Form::mMisc_Click), {}, {}},
                    {"frmBedroom", menu(&Form1Form::mBedrooms_Click), {}, {}},
                    {"frmExterior", menu(&Form1Form::mExterior_Click), {}, {}},
                    {"frmBasement", tab("Basement"), {}, {}},
                    {"frmRecRoom", tab("Rec Room"), {}, {}}};
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    for (int run = 0; run < runs; ++run) {
        startUp();
        QApplication::processEvents();
        for (Room& r : rooms) {
            if (formIfLoaded(QString::fromLatin1(r.name))) {
                std::printf("%s was loaded before its first opening\n", r.name);
                return 1;
            }
            r.first.push_back(open(r.opening));
            open(menu(&Form1Form::mKitchen_Click));
            r.again.push_back(open(r.opening));
        }
        endProgram();
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    for (const Room& r : rooms)
        std::printf("%-14s first opening median %7.2f ms, max %7.2f ms;  again median %6.2f ms  (%d runs)\n",
                    r.name, median(r.first), *std::max_element(r.first.begin(), r.first.end()),
                    median(r.again), runs);

    setUi(nullptr);
    return 0;
}
