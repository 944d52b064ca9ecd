// The whole program's start: everything main() does before the event loop,
// then the loop until its first idle turn.
#include "app/startup.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    rarizarez::startUp();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
