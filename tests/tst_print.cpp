// File > Print on the real program, into real PDF files through the printer
// settings the print dialog hands back; the files are read back with the
// poppler tools (pdftotext, pdfinfo, pdfimages, pdftoppm).
#include "app/form1.h"
#include "app/variables.h"
#include "app/version.h"
#include "platform/platform.h"
#include "report/print.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Runs a poppler tool; the test program stops if it is missing or fails.
QString tool(const QString& program, const QStringList& args) {
    // Turns File > Print into checks on real output: print queues a copy count and PrinterSettings
    // as the print dialog's answer, the menu command writes one PDF per copy, and the helpers here
    // run poppler tools to read page count, page size, text, word positions and image sizes back.
    // pdfInto and a4Into build settings that print into a file with a given paper and margins, and
    // fillProject types a small deal into the main window. ProjectState snapshots what a failed
    // print must leave alone. The cases cover layout, numbered copy files, zero copies, unwritable
    // files, missing printers and which house picture goes into the report.
    QProcess p;
    p.start(program, args);
    // Waits up to 60 seconds; a timeout or crash stops the whole test program, as does a non-zero
    // exit below, which reports the tool's error output.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not run (scripts/deps.sh installs poppler-utils)", qPrintable(program));
    if (p.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(args.join(QLatin1Char(' '))),
               p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& file) {
    // -layout keeps the report's columns on one line, so patterns such as PROFIT:\s+value match
    // across the gap; "-" sends the text to standard output.
    return tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

int pdfPages(const QString& file) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    // If pdfinfo prints no Pages line, the capture is empty and the count reads as 0.
    return pages.match(tool(QStringLiteral("pdfinfo"), {file})).captured(1).toInt();
}

QSizeF pdfPageSizePt(const QString& file) {
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    // e.g. an A4 page is reported as 595.28 x 841.89 pts.
    const auto m = size.match(tool(QStringLiteral("pdfinfo"), {file}));
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// The sizes of the pictures in the file, in pixels.
QList<QSize> pdfImages(const QString& file) {
    QList<QSize> out;
    const QStringList lines = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading lines, then: page num type width height ...
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Field 2 is the type; only rows of type image count, so masks listed on rows of their own
        // are left out.
        if (f.size() > 4 && f[2] == QLatin1String("image"))
            out << QSize(f[3].toInt(), f[4].toInt());
    }
    return out;
}

// The top-left corner of the first word that is `word`, in points.
QPointF wordAt(const QString& file, const QString& word) {
    const QString html =
        tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // The word is HTML-escaped first, since the -bbox output is HTML, then regex-escaped; only the
    // first match is used.
    const QRegularExpression w(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1</word>")
                                   .arg(QRegularExpression::escape(word.toHtmlEscaped())));
    const auto m = w.match(html);
    if (!m.hasMatch())
        qFatal("no word %s in %s", qPrintable(word), qPrintable(file));
    return QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

double cmToPt(double cm) {
    // 72 points per inch and 2.54 cm per inch: 1 cm is about 28.35 pt.
    return cm / 2.54 * 72;
}

PrinterSettings pdfInto(const QString& file, QPageSize::PageSizeId paper, const QMarginsF& marginsMm) {
    PrinterSettings s;
    s.outputFile = file;
    // The page is always portrait, with margins given in millimetres.
    s.pageLayout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter);
    return s;
}

PrinterSettings a4Into(const QString& file) {
    // The same paper and margins as the first row of onePagePerPaper.
    return pdfInto(file, QPageSize::A4, QMarginsF(3.5, 4, 3.5, 4));
}

void type(QWidget* box, const QString& text) {
    test::enter(box);
    // Selecting all first makes the keystrokes replace what the box held.
    static_cast<QLineEdit*>(box)->selectAll();
    QTest::keyClicks(box, text);
}

// A deal worth printing: an address, prices, details and a comparable.
void fillProject() {
    Form1Form& f = Form1();
    type(f.txtAddress, QStringLiteral("12 Elm Street"));
    type(f.txtMarketValue, QStringLiteral("210000"));
    type(f.txtPurchase, QStringLiteral("120000"));
    type(f.txtSubdiv, QStringLiteral("Oak Park"));
    type(f.txtMLS[0], QStringLiteral("4711"));
    type(f.txtMLSAddress[0], QStringLiteral("14 Elm Street"));
    test::enter(f.txtAsking);
}

void print(int copies, const PrinterSettings& printer) {
    // The copy count and settings are queued as the print dialog's answer before the menu command
    // runs.
    env().ui.answerPrint(copies, printer);
    Form1().mPrint->trigger();
}

QString pictureFile(const QString& dir, int w, int h) {
    const QString path = dir + QStringLiteral("/house_%1x%2.jpg").arg(w).arg(h);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40, 120, 200));
    QPainter(&img).fillRect(0, 0, w / 2, h / 2, Qt::yellow);
    if (!img.save(path, "JPG"))
        qFatal("can't write %s", qPrintable(path));
    return path;
}

void loadPicture(const QString& path) {
    env().ui.answerFile(path);
    QTest::mouseClick(Form1().cmdLoadPic, Qt::LeftButton);
    // Confirms the picture was accepted before anything is printed.
    QCOMPARE(vars().PicturePath, path);
}

// Everything of the project the report could have touched.
struct ProjectState {
    // The report input read from the main window; its address, values, details and comparables are
    // compared.
    report::ReportInput window;
    bool saveEnabled;
    QString picturePath, pictureFileName, projectFileName;
    short printPicture;
    // Field-by-field comparison, used to show that a failed print left the project as it was.
    bool operator==(const ProjectState& o) const {
        return window.address == o.window.address && window.values == o.window.values &&
               window.details == o.window.details && window.comparables == o.window.comparables &&
               saveEnabled == o.saveEnabled && picturePath == o.picturePath &&
               pictureFileName == o.pictureFileName && projectFileName == o.projectFileName &&
               printPicture == o.printPicture;
    }
};

ProjectState projectState() {
    // The values are listed in field order.
    return {readMainWindow(),       Form1().mSave->enabled(), vars().PicturePath,
            vars().PictureFileName, vars().ProjectFileName,   vars().PrintPicture};
}

} // namespace

class PrintTest : public test::ProgramTest {
    Q_OBJECT

    QTemporaryDir out_;
    // Paths inside the temporary folder, which QTemporaryDir removes along with the test object.
    QString file(const QString& name) const { return out_.filePath(name); }

private Q_SLOTS:

    void onePagePerPaper_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<QSizeF>("pagePt");
        // Expected page sizes in points: A4, 210x297 mm, is 595.28x841.89; US Letter, 8.5x11 in,
        // is 612x792.
        QTest::newRow("A4, 3.5 mm and 4 mm margins")
            << int(QPageSize::A4) << QMarginsF(3.5, 4, 3.5, 4) << QSizeF(595.28, 841.89);
        QTest::newRow("US Letter, quarter-inch margins")
            << int(QPageSize::Letter) << QMarginsF(6.35, 6.35, 6.35, 6.35) << QSizeF(612, 792);
    }
    void onePagePerPaper() {
        QFETCH(int, paper);
        QFETCH(QMarginsF, margins);
        QFETCH(QSizeF, pagePt);
        fillProject();
        const QString pdf = file(QStringLiteral("report.pdf"));
        print(1, pdfInto(pdf, QPageSize::PageSizeId(paper), margins));
        QCOMPARE(env().ui.messages(), QStringList());
        // The print window is unloaded once printing ends.
        QVERIFY(!Forms::isLoaded<frmPrintForm>());

        QCOMPARE(pdfPages(pdf), 1);
        const QSizeF size = pdfPageSizePt(pdf);
        // Half a point of tolerance for the rounding in pdfinfo's output.
        QVERIFY2(std::abs(size.width() - pagePt.width()) < 0.5 &&
                     std::abs(size.height() - pagePt.height()) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2 pt").arg(size.width()).arg(size.height())));

        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Rarizarez: 12 Elm Street")), qPrintable(text));
        // The profit is taken from the window, so the report is checked against the value the user
        // sees.
        const QString profit = Form1().txtProfit->text();
        QVERIFY(profit.startsWith(QLatin1Char('$')));
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("PROFIT:\\s+") + QRegularExpression::escape(profit))),
                 qPrintable(text));
        for (const char* room : {"Kitchen:", "Master Bedroom:", "Bedroom 2:", "Bedroom 3:", "Bedroom 4:",
                                 "Bedroom 5:", "Office:", "Master Bathroom:", "Bathroom 2:", "Bathroom 3:",
                                 "Bathroom 4:", "Living Room:", "Dining Room:", "Den:", "Rec Room:",
                                 "Exterior:", "Miscellaneous:", "Basement:", "10% Contingency:"})
            QVERIFY2(text.contains(QLatin1String(room)), room);
        QVERIFY(text.contains(
            QRegularExpression(QStringLiteral("MLS\\s+ADDRESS\\s+SQ FEET\\s+PRICE\\s+DATE\\s+DOM"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("4711\\s+14 Elm Street"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Subdivision:\\s+Oak Park"))));
        QVERIFY(text.contains(QStringLiteral("Property Details")));
        QVERIFY(text.contains(QStringLiteral("Property Comparables")));
        // The footer is on the paper, not cut off.
        QVERIFY(text.contains(productSite()));

        // Texts stand where the layout put them: centimetres and inches from
        // the printable area's corner.
        const QSizeF paperMm = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Millimeter);
        // P and T are horizontal and vertical offsets in cm. For A4 with 3.5 mm side margins the
        // printable width is 20.3 cm, so P = (21 - 20.3) / 2 + 1 = 1.35; with 4 mm top and bottom,
        // T = (29.7 - 28.9) / 2 + 1 = 1.4. Letter gives P = 1.34 and T = 2.515.
        const double P = (21 - (paperMm.width() - margins.left() - margins.right()) / 10) / 2 + 1;
        const double T = (29.7 - (paperMm.height() - margins.top() - margins.bottom()) / 10) / 2 + 1;
        // Word positions are measured from the paper's edge, so the left margin is added: 3.5 mm
        // is about 9.92 pt.
        const double left = cmToPt(margins.left() / 10);
        const auto checkX = [&](const QString& word, double x) {
            const double got = wordAt(pdf, word).x();
            // A word may stand up to one point off its expected place.
            QVERIFY2(std::abs(got - x) < 1,
                     qPrintable(QStringLiteral("%1 at %2 pt, wanted %3").arg(word).arg(got).arg(x)));
        };
        // For A4, Market is expected at 9.92 + 38.27 = 48.19 pt.
        checkX(QStringLiteral("Market"), left + cmToPt(P));
        checkX(QStringLiteral("Property"), left + cmToPt(10.5));
        checkX(QStringLiteral("PROFIT:"), left + 4.2 * 72);
        checkX(profit, left + (P + 4.2) * 72);
        checkX(productSite(), left + cmToPt(P + 13));

        // And the page renders.
        constexpr double dpi = 300;
        tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                          pdf, file(QStringLiteral("page"))});
        const QImage page(file(QStringLiteral("page-1.png")));
        // At 300 dpi an A4 page is 595.28 * 300 / 72, about 2480 pixels wide.
        QVERIFY(std::abs(page.width() - size.width() * dpi / 72) <= 1);
        QVERIFY(std::abs(page.height() - size.height() * dpi / 72) <= 1);
        // The frame of the details is drawn: dark pixels across its left side.
        const int frameX = qRound((left + cmToPt(P + 9.0)) * dpi / 72);
        const int frameMidY = qRound((cmToPt(margins.top() / 10) + cmToPt(T + 5)) * dpi / 72);
        int darkest = 255;
        // Nine pixels around the expected x, so a line a few pixels off still counts.
        for (int dx = -4; dx <= 4; ++dx)
            darkest = std::min(darkest, qGray(page.pixel(frameX + dx, frameMidY)));
        // A gray level below 64 counts as a drawn line.
        QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
    }

    void threeCopiesAreThreeDocuments() {
        fillProject();
        const QString pdf = file(QStringLiteral("copies.pdf"));
        print(3, a4Into(pdf));
        QCOMPARE(env().ui.messages(), QStringList());
        // The chosen count is kept in PrintCopies.
        QCOMPARE(vars().PrintCopies, short(3));
        // Every copy after the first is a file of its own, with " (n)" before the extension.
        const QStringList files = {pdf, file(QStringLiteral("copies (2).pdf")),
                                   file(QStringLiteral("copies (3).pdf"))};
        for (const QString& f : files) {
            QVERIFY2(QFile::exists(f), qPrintable(f));
            QCOMPARE(pdfPages(f), 1);
            QCOMPARE(pdfText(f), pdfText(pdf));
        }
        // Exactly three files; there is no fourth copy.
        QVERIFY(!QFile::exists(file(QStringLiteral("copies (4).pdf"))));
    }

    void noCopiesPrintNothing_data() {
        QTest::addColumn<int>("copies");
        // Zero and negative counts are still stored in PrintCopies, but print nothing and show no
        // message.
        QTest::newRow("0") << 0;
        QTest::newRow("-2") << -2;
    }
    void noCopiesPrintNothing() {
        QFETCH(int, copies);
        const QString pdf = file(QStringLiteral("none.pdf"));
        print(copies, a4Into(pdf));
        QCOMPARE(vars().PrintCopies, short(copies));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(env().ui.messages(), QStringList());
        QVERIFY(!Forms::isLoaded<frmPrintForm>());
    }

    // The file cannot be opened: one message naming it, no file, no further
    // copies, and the project as it was.
    void aFileThatCannotBeWritten_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("1 copy") << 1;
        QTest::newRow("3 copies") << 3;
    }
    void aFileThatCannotBeWritten() {
        QFETCH(int, copies);
        fillProject();
        const ProjectState before = projectState();
        // The folder does not exist, so the file cannot be created.
        const QString pdf = file(QStringLiteral("no such folder/report.pdf"));
        print(copies, a4Into(pdf));
        QCOMPARE(env().ui.messages(),
                 QStringList{
                     QStringLiteral("The report could not be printed: the file \"%1\" could not be written.")
                         .arg(pdf)});
        // Printing does not create the missing folder.
        QVERIFY(!QDir(file(QStringLiteral("no such folder"))).exists());
        QVERIFY(!Forms::isLoaded<frmPrintForm>());
        QVERIFY(projectState() == before);
        // The next print works again.
        env().ui.clear();
        // The failure leaves nothing behind that stops the next print.
        print(1, a4Into(file(QStringLiteral("after.pdf"))));
        QCOMPARE(env().ui.messages(), QStringList());
        QCOMPARE(pdfPages(file(QStringLiteral("after.pdf"))), 1);
    }

    void aFailingCopyStopsTheRest() {
        const QString pdf = file(QStringLiteral("stop.pdf"));
        // The second copy's file is taken by a folder.
        QVERIFY(QDir().mkpath(file(QStringLiteral("stop (2).pdf"))));
        print(3, a4Into(pdf));
        QCOMPARE(env().ui.messages().size(), 1);
        QVERIFY2(env().ui.messages().first().contains(QStringLiteral("stop (2).pdf")),
                 qPrintable(env().ui.messages().first()));
        // The first copy is complete and the third is never tried.
        QCOMPARE(pdfPages(pdf), 1);
        QVERIFY(!QFile::exists(file(QStringLiteral("stop (3).pdf"))));
    }

    void withoutAPrinter_data() {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("message");
        QTest::newRow("none at all") << QString()
                                     << "The report could not be printed: no printer is available.";
        QTest::newRow("one that is gone")
            << "Gone Printer"
            << "The report could not be printed: the printer \"Gone Printer\" is not available.";
    }
    void withoutAPrinter() {
        QFETCH(QString, printer);
        QFETCH(QString, message);
        // With a real printer installed the report would go to paper, so the case runs only where
        // there is none.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has printers; the report would really be printed");
        // No outputFile is set, so the settings name a printer: none in the first row, an unknown
        // name in the second.
        PrinterSettings s;
        s.printerName = printer;
        const ProjectState before = projectState();
        print(2, s);
        QCOMPARE(env().ui.messages(), QStringList{message});
        QVERIFY(projectState() == before);
    }

    void thePictureChosen() {
        const QString picture = pictureFile(out_.path(), 800, 400);
        loadPicture(picture);
        const QString pdf = file(QStringLiteral("picture.pdf"));
        print(1, a4Into(pdf));
        QCOMPARE(env().ui.messages(), QStringList());
        // The 800x400 picture goes into the report 250 pixels wide, as 250x125.
        QCOMPARE(pdfImages(pdf), QList<QSize>{QSize(250, 125)});
    }

    // A name padded with blanks, as a project file gives it back, names the file without them.
    void aPaddedPictureName() {
        const QString picture = pictureFile(out_.path(), 400, 100);
        // With the blanks dropped, the 400x100 picture should print at 250x62.
        vars().PicturePath = picture + QString(20, QLatin1Char(' '));
        const QString pdf = file(QStringLiteral("padded.pdf"));
        print(1, a4Into(pdf));
        QCOMPARE(env().ui.messages(), QStringList());
        QCOMPARE(pdfImages(pdf), QList<QSize>{QSize(250, 62)});
    }

    // Without a chosen picture, what the main window shows: the default photo.
    void theDefaultPhoto() {
        QVERIFY(vars().PicturePath.isEmpty());
        const QString pdf = file(QStringLiteral("default.pdf"));
        print(1, a4Into(pdf));
        // The 400x300 default photo prints at 250x188.
        QCOMPARE(pdfImages(pdf), QList<QSize>{QSize(250, 188)});
        QCOMPARE(env().ui.messages(), QStringList());
    }

    void noPictureShown() {
        // With picHouse empty the report has no image but still prints its single page.
        Form1().picHouse->clearPicture();
        const QString pdf = file(QStringLiteral("blank.pdf"));
        print(1, a4Into(pdf));
        QCOMPARE(pdfImages(pdf), QList<QSize>());
        QCOMPARE(env().ui.messages(), QStringList());
        QCOMPARE(pdfPages(pdf), 1);
    }

    void aPictureThatCannotBeRead_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("not a picture") << true;
    }
    void aPictureThatCannotBeRead() {
        QFETCH(bool, exists);
        const QString picture = pictureFile(out_.path(), 800, 400);
        loadPicture(picture);
        // Removed after loading, so PicturePath still names it; the second row writes text into
        // the same name.
        QFile::remove(picture);
        if (exists) {
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        }
        const QString pdf = file(QStringLiteral("nopic.pdf"));
        // Two copies show that the unreadable picture is reported once, not once per copy.
        print(2, a4Into(pdf));
        // Both copies print, without the picture; one message afterwards names the file.
        QCOMPARE(
            env().ui.messages(),
            QStringList{QStringLiteral("The house picture could not be printed: \"%1\" is missing or is not "
                                       "a picture.")
                            .arg(picture)});
        for (const QString& f : {pdf, file(QStringLiteral("nopic (2).pdf"))}) {
            QCOMPARE(pdfPages(f), 1);
            QCOMPARE(pdfImages(f), QList<QSize>());
            QVERIFY(pdfText(f).contains(QStringLiteral("PROFIT:")));
        }
        // The failure leaves the chosen picture's name in place.
        QCOMPARE(vars().PicturePath, picture);
    }

    void picturesSwitchedOff() {
        // The menu command switches printing pictures off.
        Form1().mPrintPic->trigger();
        QCOMPARE(vars().PrintPicture, vb::False);
        // Not even read.
        vars().PicturePath = file(QStringLiteral("missing.jpg"));
        const QString pdf = file(QStringLiteral("off.pdf"));
        print(1, a4Into(pdf));
        QCOMPARE(pdfImages(pdf), QList<QSize>());
        QCOMPARE(env().ui.messages(), QStringList());
    }

    // The dialog offers the printer last chosen; the copies stay the user's each time.
    void theDialogRemembersThePrinter() {
        const PrinterSettings chosen = a4Into(file(QStringLiteral("first.pdf")));
        print(1, chosen);
        // The second dialog is answered with false, so only the settings it was opened with are
        // checked.
        env().ui.answerPrint(false);
        Form1().mPrint->trigger();
        const test::Shown& second = env().ui.shown.last();
        QCOMPARE(second.kind, QStringLiteral("print"));
        QCOMPARE(second.print.printer.outputFile, chosen.outputFile);
        // The page layouts are compared by equivalence rather than field by field.
        QVERIFY(second.print.printer.pageLayout.isEquivalentTo(chosen.pageLayout));
        QCOMPARE(env().ui.messages(), QStringList());
    }
};

RZ_TEST_MAIN(PrintTest)
#include "tst_print.moc"
