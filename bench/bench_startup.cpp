// The whole program's start: everything main() does before the event loop,
// then the loop until its first idle turn, where it leaves without taking
// anything down (as the bare yardstick does).
#include "app/startup.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rarizarez::startUp();
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return app.exec();
}
