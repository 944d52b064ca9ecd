// The yardstick for the program's start: a Qt program that shows one empty
// window. Like the program's benchmark, it leaves at the first idle turn of
// its event loop without taking anything down, so that neither is timed past
// that point.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1020, 711);
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return app.exec();
}
