// Time to print one copy of the report into a PDF file through File > Print,
// on the real program started in-process with an empty settings store and a
// filled-in deal: the print dialog answered with a PDF file, the report laid
// out, painted and written. Measured on A4 (3.5 mm and 4 mm margins) and US
// Letter (quarter-inch margins), with the house picture (the default photo)
// and without. Prints the median and mean in milliseconds, the page size
// and the file size.
//
//   build/bench/bench_print_pdf [runs] [folder to keep the PDF files in]

#include "app/form1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "bench_harness.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace rarizarez;

namespace {

// Answers the print dialog with a PDF file and the page set-up in force.
class PrintUi : public QtUi {
  public:
    PrinterSettings printer;
    QStringList messages;
    int msgBox(const QString& prompt, int, const QString&) override {
        messages << prompt;
        return vbOK;
    }
    bool printDialog(PrintDialogRequest& r) override {
        r.copies = 1;
        r.printer = printer;
        return true;
    }
};

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
    QMarginsF marginsMm;
};

void fillDeal() {
    Form1Form& f = Form1();
    f.txtAddress->setText(QStringLiteral("12 Elm Street"));
    f.txtMarketValue->setText(QStringLiteral("210000"));
    f.txtMarketValue_LostFocus();
    f.txtPurchase->setText(QStringLiteral("120000"));
    f.txtPurchase_LostFocus();
    f.txtSubdiv->setText(QStringLiteral("Oak Park"));
    for (int i = 0; i < 4; ++i) {
        f.txtMLS[i]->setText(QString::number(4711 + i));
        f.txtMLSAddress[i]->setText(QStringLiteral("%1 Elm Street").arg(14 + 2 * i));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    bench::Setting setting;
    QTemporaryDir scratch;
    QApplication app(argc, argv);
    const QDir program(setting.programPath());
    program.mkpath(QStringLiteral("photo"));
    QFile::copy(QStringLiteral(RZ_DATA_DIR "/photo/Rarizarez.jpg"),
                program.filePath(QStringLiteral("photo/Rarizarez.jpg")));
    PrintUi ui;
    setting.enter(&ui);

    const int runs = argc > 1 ? std::max(5, atoi(argv[1])) : 50;
    const QString keep = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.path();
    startUp();
    fillDeal();

    const Paper papers[] = {
        {"A4", QPageSize::A4, QMarginsF(3.5, 4, 3.5, 4)},
        {"Letter", QPageSize::Letter, QMarginsF(6.35, 6.35, 6.35, 6.35)},
    };
    for (const Paper& paper : papers) {
        for (const bool picture : {true, false}) {
            vars().PrintPicture = vb::flag(picture);
            const QString file = QDir(keep).filePath(QStringLiteral("report-%1%2.pdf")
                                                         .arg(QLatin1String(paper.name))
                                                         .arg(picture ? "" : "-nopicture"));
            ui.printer.outputFile = file;
            ui.printer.pageLayout = QPageLayout(QPageSize(paper.id), QPageLayout::Portrait, paper.marginsMm,
                                                QPageLayout::Millimeter);
            Form1().mPrint->trigger(); // warm-up: fonts and image plug-ins load
            std::vector<double> ms;
            QElapsedTimer clock;
            for (int i = 0; i < runs; ++i) {
                clock.start();
                Form1().mPrint->trigger();
                ms.push_back(double(clock.nsecsElapsed()) / 1e6);
                doEvents(); // lets the report window's deletion run
            }
            std::sort(ms.begin(), ms.end());
            const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
            const QSizeF mm = QPageSize(paper.id).size(QPageSize::Millimeter);
            const QSizeF pt = QPageSize(paper.id).size(QPageSize::Point);
            std::printf(
                "%-7s %-10s page %.1f x %.1f mm (%.0f x %.0f pt)  median %.2f ms  mean %.2f ms  file %lld "
                "bytes  (%d runs)\n",
                paper.name, picture ? "picture" : "no picture", mm.width(), mm.height(), pt.width(),
                pt.height(), ms[ms.size() / 2], mean, QFileInfo(file).size(), runs);
        }
    }
    if (!ui.messages.isEmpty())
        std::printf("messages: %s\n", qPrintable(ui.messages.join(QStringLiteral(" | "))));

    endProgram();
    setUi(nullptr);
    return ui.messages.isEmpty() ? 0 : 1;
}
