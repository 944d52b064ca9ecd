// File > Open of a fully filled project file, the whole command (dialog
// answered at once, the file read, every section restored with the handlers
// it runs, the rooms and grand totals worked out, the log written), on the
// real program started in-process. Before each timed open an empty project
// is opened (not timed), so that every timed open changes every control as
// opening a project into a fresh program does. Prints the median, mean and
// 95th percentile in milliseconds.
//
//   build/bench/bench_open_project [runs] [folder]
//
// With a folder, the two project files (empty.rr, filled.rr) are left there.

#include "app/form1.h"
#include "app/startup.h"
#include "bench_harness.h"
#include "platform/platform.h"
#include "project/record.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace rarizarez;
using namespace rarizarez::project;

namespace {

// Answers every message box with OK and every open dialog with `file`.
class AnsweringUi : public QtUi {
  public:
    QString file;
    int msgBox(const QString&, int, const QString&) override { return vbOK; }
    QString fileDialog(const FileDialogRequest&) override { return file; }
};

// A value for every member of the record, as an investor's filled project
// has them: every tick set, the second option of every choice, numbers in
// every box, prices in every price label.
void fillEverything() {
    for (const Section& s : sections())
        for (const Member& m : s.members) {
            if (!m.control)
                continue;
            const QString name = QString::fromLatin1(m.control);
            for (int e = 0; e < m.count; ++e) {
                const ControlRef c = m.element(s.window, e);
                switch (m.save) {
                case Save::CheckDigit:
                    setValue(c, 1);
                    break;
                case Save::OptionInteger:
                    if (e == 1)
                        setValue(c, -1);
                    break;
                case Save::IntegerOfText:
                    setText(c, QStringLiteral("3500"));
                    break;
                case Save::Text:
                    if (name == QLatin1String("txtAddress"))
                        setText(c, QStringLiteral("12 Elm Street"));
                    else if (name == QLatin1String("txtMiscDescript"))
                        setText(c, QStringLiteral("Described item %1").arg(e));
                    else if (name.startsWith(QLatin1String("lbl")))
                        setText(c, QStringLiteral("3.25"));
                    else
                        setText(c, QString::number(12 + e));
                    break;
                default:
                    break;
                }
            }
        }
}

void saveTo(const QString& path) {
    Form1().SaveFileName = path;
    if (!Form1().SaveFile())
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Setting setting;
    QTemporaryDir files;
    QApplication app(argc, argv);
    AnsweringUi dialogs;
    setting.enter(&dialogs);
    const int runs = argc > 1 ? std::max(5, atoi(argv[1])) : 101;

    startUp();
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : files.path();
    const QString empty = folder + QStringLiteral("/empty.rr");
    const QString filled = folder + QStringLiteral("/filled.rr");
    saveTo(empty);
    fillEverything();
    saveTo(filled);
    QFile a(empty), b(filled);
    a.open(QIODevice::ReadOnly);
    b.open(QIODevice::ReadOnly);
    const QByteArray before = a.readAll(), after = b.readAll();
    int differing = 0;
    for (int i = 0; i < int(std::min(before.size(), after.size())); ++i)
        differing += before[i] != after[i];
    std::printf("the filled project differs from the empty one in %d of %d bytes\n", differing,
                int(after.size()));

    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        dialogs.file = empty;
        Form1().mOpen_Click();
        dialogs.file = filled;
        clock.start();
        Form1().mOpen_Click();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::printf("File > Open of a filled project: median %.2f ms  mean %.2f ms  p95 %.2f ms  (%zu runs)\n",
                ms[ms.size() / 2], mean, ms[ms.size() * 95 / 100], ms.size());
    return 0;
}
