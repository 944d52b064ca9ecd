// The printed report's page, from its list of drawing operations: where
// every text, line and the picture go, and what each line shows of the
// main window. No printer is involved.
#include "app/form1.h"
#include "app/variables.h"
#include "app/version.h"
#include "platform/platform.h"
#include "report/print.h"
#include "report/report.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QFontDatabase>

using namespace rarizarez;
using report::DrawOp;
using report::TextStyle;
using report::Unit;

namespace {

// Round numbers for line heights and widths, so that positions can be
// worked out by hand: a line is 0.04 cm per point, a character 0.02 cm per point.
class FixedMetrics : public report::Metrics {
public:
    // Tests the report layout, which turns a ReportInput into an ordered list of DrawOp values:
    // texts, lines, an image and a rectangle, each in centimetres or inches. ReportLayoutTest
    // feeds sample input through FixedMetrics, whose round sizes make every expected position a
    // sum of known terms, and uses DeviceMetrics on a 1200-dot image where real font widths
    // matter. ReportSourcesTest first writes each control's name into the main window with
    // nameEveryControl(), then reads it with readMainWindow(), so every report line shows the
    // control it came from. main() runs both test objects in turn under one QApplication.
    double lineHeight(const TextStyle& s, Unit unit) const override { return inUnit(s.points * 0.04, unit); }
    double width(const TextStyle& s, const QString& text, Unit unit) const override {
        return inUnit(double(text.size()) * s.points * 0.02, unit);
    }
    // lineHeight and width work in centimetres first and convert only when inches are asked for: a
    // 10-point line is 0.4 cm, or about 0.157 in.
    static double inUnit(double cm, Unit unit) { return unit == Unit::Cm ? cm : cm / 2.54; }
};

double lh(double points) {
    return points * 0.04;
}

// Sums such as T + 2 + 4 * lh(10) can differ from the layout's own arithmetic in the last bits, so
// positions are compared within this margin.
constexpr double kTolerance = 1e-6;

bool near(double a, double b) {
    return std::abs(a - b) < kTolerance;
}

QString describe(const DrawOp& op) {
    return QStringLiteral("\"%1\" at (%2, %3) %4")
        .arg(op.text)
        .arg(op.from.x())
        .arg(op.from.y())
        .arg(op.unit == Unit::Cm ? QStringLiteral("cm") : QStringLiteral("in"));
}

// The n-th text operation with that text.
int indexOf(const QList<DrawOp>& ops, const QString& text, int nth = 0) {
    // nth counts down only on matching text ops, so nth = 1 returns the second match; the result
    // is -1 when there are fewer matches.
    for (int i = 0; i < ops.size(); ++i)
        if (ops[i].kind == DrawOp::Kind::Text && ops[i].text == text && nth-- == 0)
            return i;
    return -1;
}

// A macro rather than a function, so that a failed QVERIFY2 returns from the test slot itself;
// do/while(0) makes it a single statement after if or for.
#define CHECK_AT(op, ux, uy, unit_)                                                                          \
    do {                                                                                                     \
        const DrawOp& o_ = (op);                                                                             \
        QVERIFY2(o_.unit == (unit_) && near(o_.from.x(), (ux)) && near(o_.from.y(), (uy)),                   \
                 qPrintable(describe(o_) + QStringLiteral(", wanted (%1, %2)").arg(ux).arg(uy)));            \
    } while (0)

// A text of the page, which must be there.
const DrawOp& textOp(const QList<DrawOp>& ops, const QString& text, int nth = 0) {
    const int i = indexOf(ops, text, nth);
    // A missing text stops the whole run with qFatal, because the function must return a reference
    // and cannot fail one slot.
    if (i < 0)
        qFatal("no text \"%s\" on the page", qPrintable(text));
    return ops[i];
}

QList<DrawOp> ofKind(const QList<DrawOp>& ops, DrawOp::Kind kind) {
    QList<DrawOp> out;
    for (const DrawOp& op : ops)
        if (op.kind == kind)
            out << op;
    return out;
}

// Fills every field with a text naming its place: values v1, v2 and so on, details d1 and onward,
// and comparable cells c<row><column> with rows from 1 and columns from 0, so "c10" is row 1's
// first column.
report::ReportInput sampleInput(const QSizeF& printable) {
    report::ReportInput in;
    in.address = QStringLiteral("12 Elm Street");
    for (size_t i = 0; i < in.values.size(); ++i)
        in.values[i] = QStringLiteral("v%1").arg(i + 1);
    for (size_t i = 0; i < in.details.size(); ++i)
        in.details[i] = QStringLiteral("d%1").arg(i + 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            in.comparables[r][c] = QStringLiteral("c%1%2").arg(r + 1).arg(c);
    in.printableCm = printable;
    return in;
}

QImage picture(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    return img;
}

// A paint device of a 1200-dot printer's resolution.
QImage printerResolution() {
    // 1200 dots per inch is 1200 / 0.0254 ≈ 47244 dots per metre, the unit QImage takes.
    QImage img(8, 8, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(1200 / 0.0254));
    img.setDotsPerMeterY(qRound(1200 / 0.0254));
    return img;
}

// Every text box and label of the main window shows its own name, written
// without running a handler, so each line of the report tells which control
// it read.
void nameEveryControl() {
    for (TextBox* b : Form1().findChildren<TextBox*>()) {
        // The raised limit keeps a box's own limit, such as 4 for txtYB, from cutting its name.
        b->setMaxLength(100);
        b->setDesignText(b->objectName());
    }
    for (Label* l : Form1().findChildren<Label*>())
        l->setDesignCaption(l->objectName());
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // The expected edges fit 1 cm plus half the difference between the A4 side and the printable
    // side: 1 + (21 − 20.3) / 2 = 1.35 and 1 + (29.7 − 26.67) / 2 = 2.515. A printable area larger
    // than A4 therefore gives negative edges.
    void pageEdges_data() {
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("A4, 3.5 mm and 4 mm margins") << QSizeF(20.3, 28.9) << 1.35 << 1.4;
        QTest::newRow("the whole A4 sheet") << QSizeF(21, 29.7) << 1.0 << 1.0;
        QTest::newRow("US Letter, quarter-inch margins") << QSizeF(20.32, 26.67) << 1.34 << 2.515;
        QTest::newRow("wider and taller than A4") << QSizeF(23.5, 32.2) << -0.25 << -0.25;
    }
    void pageEdges() {
        QFETCH(QSizeF, printable);
        QFETCH(double, left);
        QFETCH(double, top);
        QVERIFY(std::abs(report::pageLeft(printable) - left) < 1e-9);
        QVERIFY(std::abs(report::pageTop(printable) - top) < 1e-9);
    }

    // Every position the page's design names, from the report's edges P and T.
    void positionsFollowTheEdges_data() {
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<double>("P");
        QTest::addColumn<double>("T");
        QTest::newRow("20.3 x 28.9 cm") << QSizeF(20.3, 28.9) << 1.35 << 1.4;
        QTest::newRow("21 x 29.7 cm") << QSizeF(21, 29.7) << 1.0 << 1.0;
    }
    void positionsFollowTheEdges() {
        QFETCH(QSizeF, printable);
        QFETCH(double, P);
        QFETCH(double, T);
        // With FixedMetrics, every expected position below is P or T plus whole centimetres and
        // multiples of lh().
        const QList<DrawOp> ops = report::layoutReport(sampleInput(printable), FixedMetrics());

        // Title, centred on the 21 cm sheet by its own width.
        const QString title = QStringLiteral("Rarizarez: 12 Elm Street");
        // The title has 24 characters, so it is 24 × 16 × 0.02 = 7.68 cm wide and starts at (21 −
        // 7.68) / 2 = 6.66 cm, whatever P is.
        CHECK_AT(ops.first(), (21 - title.size() * 16 * 0.02) / 2, T, Unit::Cm);
        QCOMPARE(ops.first().text, title);
        QCOMPARE(ops.first().style, (TextStyle{16, true, false}));

        // The deal: one 10-point line per pair from T + 2.
        CHECK_AT(textOp(ops, "Market Value: "), P, T + 2, Unit::Cm);
        CHECK_AT(textOp(ops, "v1"), P + 4.2, T + 2, Unit::Cm);
        CHECK_AT(textOp(ops, "Asking Price: "), P, T + 2 + lh(10), Unit::Cm);
        // Each following pair sits lh(10) = 0.4 cm lower, so Rehab Cost, the fifth pair, is at T +
        // 2 + 1.6.
        CHECK_AT(textOp(ops, "Rehab Cost: "), P, T + 2 + 4 * lh(10), Unit::Cm);
        QCOMPARE(textOp(ops, "Rehab Cost: ").style, (TextStyle{10, true, false}));

        // The rooms, indented, in 9-point lines.
        const double rooms = T + 2 + 5 * lh(10);
        CHECK_AT(textOp(ops, "Kitchen: "), P + 1.25, rooms, Unit::Cm);
        CHECK_AT(textOp(ops, "v6"), P + 5.75, rooms, Unit::Cm);
        QCOMPARE(textOp(ops, "v6").style, (TextStyle{9, true, false}));
        // 10% Contingency is the 19th room line, 18 lines of 0.36 cm lower, at rooms + 6.48; its
        // value is v24 because v6 opened the rooms.
        CHECK_AT(textOp(ops, "10% Contingency: "), P + 1.25, rooms + 18 * lh(9), Unit::Cm);
        CHECK_AT(textOp(ops, "v24"), P + 5.75, rooms + 18 * lh(9), Unit::Cm);

        // The costs, back at the edge.
        const double costs = rooms + 19 * lh(9);
        CHECK_AT(textOp(ops, "Utilities: "), P, costs, Unit::Cm);
        CHECK_AT(textOp(ops, "v25"), P + 4.2, costs, Unit::Cm);
        CHECK_AT(textOp(ops, "Home Insurance: "), P, costs + 14 * lh(10), Unit::Cm);

        // The rule over the total investment, then the days half a centimetre lower.
        const double rule = costs + 15 * lh(10);
        const QList<DrawOp> lines = ofKind(ops, DrawOp::Kind::Line);
        // The five lines are the rule first and then the four sides of the details frame.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0].from, QPointF(P, rule));
        // The rule ends at 9.5 − P, so a larger edge shortens it: it ends at 8.15 cm for P = 1.35.
        QVERIFY(near(lines[0].to.x(), 9.5 - P) && near(lines[0].to.y(), rule));
        CHECK_AT(textOp(ops, "Total Investment: "), P, rule, Unit::Cm);
        CHECK_AT(textOp(ops, "v40"), P + 4.2, rule, Unit::Cm);
        CHECK_AT(textOp(ops, "Days in Possession: "), P, rule + lh(10) + 0.5, Unit::Cm);
        CHECK_AT(textOp(ops, "v41"), P + 4.2, rule + lh(10) + 0.5, Unit::Cm);

        // The profit in inches, its value at the left edge's number read as inches.
        CHECK_AT(textOp(ops, "PROFIT: "), 4.2, 7.5, Unit::Inch);
        CHECK_AT(textOp(ops, "v42"), P + 4.2, 7.5, Unit::Inch);
        QCOMPARE(textOp(ops, "v42").style, (TextStyle{18, true, false}));

        // The property details in their frame.
        CHECK_AT(textOp(ops, "Property Details"), 10.5, T + 2, Unit::Cm);
        QCOMPARE(textOp(ops, "Property Details").style, (TextStyle{12, true, true}));
        CHECK_AT(textOp(ops, "Subdivision: "), P + 9.2, T + 2 + lh(12), Unit::Cm);
        CHECK_AT(textOp(ops, "d1"), P + 12.7, T + 2 + lh(12), Unit::Cm);
        // Tax Value + 20% is the 16th detail line, 15 lines of 0.36 cm below Subdivision.
        CHECK_AT(textOp(ops, "Tax Value + 20%: "), P + 9.2, T + 2 + lh(12) + 15 * lh(9), Unit::Cm);
        QCOMPARE(textOp(ops, "d16").style, (TextStyle{9, true, false}));
        // For P = 1.35 and T = 1.4 the frame spans 10.35 to 16.95 cm across and 3.2 to 9.9 cm
        // down; its sides are drawn top, left, bottom, right.
        const double l = P + 9.0, r = P + 15.6, t = T + 1.8, b = T + 8.5;
        const QList<QLineF> frame = {QLineF(l, t, r, t), QLineF(l, t, l, b), QLineF(l, b, r, b),
                                     QLineF(r, t, r, b)};
        for (int i = 0; i < 4; ++i) {
            const QLineF got(lines[i + 1].from, lines[i + 1].to);
            QVERIFY2(near(got.x1(), frame[i].x1()) && near(got.y1(), frame[i].y1()) &&
                         near(got.x2(), frame[i].x2()) && near(got.y2(), frame[i].y2()),
                     qPrintable(QStringLiteral("frame side %1").arg(i)));
        }

        // The comparables: heading, column headings and four rows half a centimetre apart.
        CHECK_AT(textOp(ops, "Property Comparables"), P, T + 20, Unit::Cm);
        // Column offsets from P in centimetres, in the order of the headings below.
        const double columns[6] = {0, 1.5, 5, 7, 9, 12};
        const char* headings[6] = {"MLS", "ADDRESS", "SQ FEET", "PRICE", "DATE", "DOM"};
        // MLS alone sits one 12-point line under the heading, at T + 20.48, while the other
        // headings are at T + 20.5.
        CHECK_AT(textOp(ops, "MLS"), P, T + 20 + lh(12), Unit::Cm);
        for (int c = 1; c < 6; ++c)
            CHECK_AT(textOp(ops, headings[c]), P + columns[c], T + 20.5, Unit::Cm);
        // Row n's cells sit n half-centimetres below the headings: row 1 at T + 21 and row 4 at T
        // + 22.5.
        for (int row = 1; row <= 4; ++row)
            for (int c = 0; c < 6; ++c) {
                const DrawOp& cell = textOp(ops, QStringLiteral("c%1%2").arg(row).arg(c));
                CHECK_AT(cell, P + columns[c], T + 20.5 + 0.5 * row, Unit::Cm);
                QCOMPARE(cell.style, (TextStyle{9, true, false}));
            }

        // The footer: the product's web address, small and not bold.
        const DrawOp& footer = ops.last();
        QCOMPARE(footer.text, productSite());
        CHECK_AT(footer, P + 13, T + 23.6, Unit::Cm);
        QCOMPARE(footer.style, (TextStyle{8, false, false}));
    }

    void titleIsCentredByItsOwnWidth_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty address") << QString();
        QTest::newRow("short") << QStringLiteral("1 A St");
        QTest::newRow("long") << QStringLiteral("12345 North Very Long Boulevard Extension, Springfield");
    }
    // Uses real font widths from DeviceMetrics, so the centring is checked against measured text;
    // with an empty address, "Rarizarez: " alone still has a width.
    void titleIsCentredByItsOwnWidth() {
        QFETCH(QString, address);
        report::ReportInput in = sampleInput(QSizeF(20.3, 28.9));
        in.address = address;
        const QImage device = printerResolution();
        const report::DeviceMetrics metrics(&device);
        const DrawOp title = report::layoutReport(in, metrics).first();
        QCOMPARE(title.text, QStringLiteral("Rarizarez: ") + address);
        const double w = metrics.width(TextStyle{16, true, false}, title.text, Unit::Cm);
        // Requiring more than 1 cm rules out metrics that measure nothing, which would pass the
        // centring check trivially.
        QVERIFY(w > 1);
        QVERIFY(near(title.from.x(), (21 - w) / 2));
    }

    // Where there is no Arial, its stand-in has Arial's widths and line height.
    void theFontHasArialMetrics() {
        // The family must be one of the three named; the failure message shows which family was
        // chosen.
        QVERIFY2(QStringList({"Arial", "Liberation Sans", "Arimo"}).contains(report::fontFamily()),
                 qPrintable(report::fontFamily()));
        QVERIFY(QFontDatabase::hasFamily(report::fontFamily()));
        const QImage device = printerResolution();
        const report::DeviceMetrics m(&device);
        // Arial's digits are 0.556 em wide, bold or not; its line 1.15 em high.
        const double digits = m.width(TextStyle{10, true, false}, QStringLiteral("0123456789"), Unit::Cm);
        // Ten digits at 10 points are 10 × 0.556 × 10 = 55.6 pt, which is 55.6 / 72 in × 2.54 ≈
        // 1.96 cm.
        QVERIFY2(std::abs(digits - 10 * 0.556 * 10 / 72 * 2.54) < 0.01, qPrintable(QString::number(digits)));
        const double line = m.lineHeight(TextStyle{10, true, false}, Unit::Cm);
        // A 10-point line is 1.15 × 10 / 72 in, about 0.406 cm.
        QVERIFY2(std::abs(line - 1.15 * 10 / 72 * 2.54) < 0.01, qPrintable(QString::number(line)));
        // An 18-point line in inches is 1.15 × 18 / 72 = 0.2875 in.
        QVERIFY(std::abs(m.lineHeight(TextStyle{18, true, false}, Unit::Inch) - 1.15 * 18 / 72) < 0.005);
    }

    // Every picture is scaled to 250 pixels wide, with the height scaled in proportion and rounded
    // half to even: 400×300 gives 250 × 300 / 400 = 187.5, which rounds to 188. Smaller pictures
    // are enlarged too, a height under one pixel still gets one, and the height stops at 16 times
    // the width, 4000.
    void scaledPictureSize_data() {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QSize>("printed");
        QTest::newRow("2:1") << QSize(800, 400) << QSize(250, 125);
        QTest::newRow("4:3, 187.5 rounds to the even 188") << QSize(400, 300) << QSize(250, 188);
        QTest::newRow("4:1, 62.5 rounds to the even 62") << QSize(1000, 250) << QSize(250, 62);
        QTest::newRow("smaller than the copy") << QSize(100, 50) << QSize(250, 125);
        QTest::newRow("portrait") << QSize(300, 400) << QSize(250, 333);
        QTest::newRow("a sliver") << QSize(5000, 1) << QSize(250, 1);
        QTest::newRow("absurdly tall stops at 16:1") << QSize(1, 60000) << QSize(250, 4000);
    }
    void scaledPictureSize() {
        QFETCH(QSize, original);
        QFETCH(QSize, printed);
        QCOMPARE(report::scalePicture(picture(original.width(), original.height())).size(), printed);
    }

    void pictureAndFrame() {
        report::ReportInput in = sampleInput(QSizeF(20.3, 28.9));
        in.printPicture = true;
        in.picture = report::scalePicture(picture(800, 400));
        in.screenDpi = 96;
        const QList<DrawOp> ops = report::layoutReport(in, FixedMetrics());
        const QList<DrawOp> images = ofKind(ops, DrawOp::Kind::Image);
        const QList<DrawOp> rects = ofKind(ops, DrawOp::Kind::Rect);
        QCOMPARE(images.size(), 1);
        QCOMPARE(rects.size(), 1);
        const DrawOp& img = images.first();
        QVERIFY(img.unit == Unit::Inch);
        QCOMPARE(img.image.size(), QSize(250, 125));
        QCOMPARE(img.from, QPointF(4.2, 5.0));
        // The picture's size in inches is its pixels over the screen dpi, 250 / 96 ≈ 2.604 by 125
        // / 96 ≈ 1.302, starting at (4.2, 5.0); the rectangle has the same corners.
        QVERIFY(near(img.to.x(), 4.2 + 250 / 96.0) && near(img.to.y(), 5.0 + 125 / 96.0));
        QVERIFY(rects.first().unit == Unit::Inch);
        QCOMPARE(rects.first().from, img.from);
        QCOMPARE(rects.first().to, img.to);
    }

    void noPicture_data() {
        QTest::addColumn<bool>("printPicture");
        QTest::addColumn<bool>("hasPicture");
        QTest::newRow("printing pictures is off") << false << true;
        QTest::newRow("nothing to print") << true << false;
    }
    // Either missing condition drops both the image and its rectangle, while the five lines and
    // the footer stay.
    void noPicture() {
        QFETCH(bool, printPicture);
        QFETCH(bool, hasPicture);
        report::ReportInput in = sampleInput(QSizeF(20.3, 28.9));
        in.printPicture = printPicture;
        if (hasPicture)
            in.picture = report::scalePicture(picture(400, 300));
        const QList<DrawOp> ops = report::layoutReport(in, FixedMetrics());
        QVERIFY(ofKind(ops, DrawOp::Kind::Image).isEmpty());
        QVERIFY(ofKind(ops, DrawOp::Kind::Rect).isEmpty());
        QCOMPARE(ofKind(ops, DrawOp::Kind::Line).size(), 5);
        QCOMPARE(ops.last().text, productSite());
    }

    // Copy 1 keeps the file name; later copies get " (n)" before the last suffix, so "12.5
    // Elm.St.pdf" becomes "12.5 Elm.St (2).pdf". A name with no suffix gets " (n)" at its end.
    void copiesGoToFilesOfTheirOwn_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("copy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << "/out/report.pdf" << 1 << "/out/report.pdf";
        QTest::newRow("second") << "/out/report.pdf" << 2 << "/out/report (2).pdf";
        QTest::newRow("tenth") << "/out/my report.pdf" << 10 << "/out/my report (10).pdf";
        QTest::newRow("no suffix") << "/out/report" << 3 << "/out/report (3)";
        QTest::newRow("dots in the name") << "/out/12.5 Elm.St.pdf" << 2 << "/out/12.5 Elm.St (2).pdf";
    }
    void copiesGoToFilesOfTheirOwn() {
        QFETCH(QString, file);
        QFETCH(int, copy);
        QFETCH(QString, expected);
        QCOMPARE(copyFileName(file, copy), expected);
    }
};

// What each line of the report shows, read from the running program's main window.
class ReportSourcesTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    void eachLineShowsItsControl_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("nth"); // the second "Basement: " is the property detail
        QTest::addColumn<QString>("control");
        const char* rows[][2] = {
            {"Market Value: ", "txtMarketValue"},
            {"Asking Price: ", "txtAsking"},
            {"Purchase Price: ", "txtPurchase"},
            {"Mortgage Payment: ", "txtMortgagePayment"},
            {"Rehab Cost: ", "lblRehabTotal"},
            {"Kitchen: ", "lblKitchenTotal(1)"},
            {"Master Bedroom: ", "lblBRTotal(5)"},
            {"Bedroom 2: ", "lblBRTotal(6)"},
            {"Bedroom 3: ", "lblBRTotal(7)"},
            {"Bedroom 4: ", "lblBRTotal(8)"},
            {"Bedroom 5: ", "lblBRTotal(9)"},
            {"Office: ", "lblBRTotal(0)"},
            {"Master Bathroom: ", "lblBath1Total(1)"},
            {"Bathroom 2: ", "lblBath2Total(1)"},
            {"Bathroom 3: ", "lblBath3Total(1)"},
            {"Bathroom 4: ", "lblBath4Total(1)"},
            {"Living Room: ", "lblLRTotal(1)"},
            {"Dining Room: ", "lblDRTotal(1)"},
            {"Den: ", "lblDenTotal(1)"},
            {"Rec Room: ", "lblRecTotal"},
            {"Exterior: ", "lblExtTotal(1)"},
            {"Miscellaneous: ", "lblMiscTotal(1)"},
            {"Basement: ", "lblBasementTotal(1)"},
            {"10% Contingency: ", "txtContingency"},
            {"Utilities: ", "lblUtilitiesCost"},
            {"Carry Cost: ", "lblCarryCost"},
            {"Closing Cost: ", "txtClosingCost"},
            {"Cost To Sell: ", "txtSaleCost"},
            {"Exit Cost: ", "txtTitleIns"},
            {"Prepay Penalty: ", "lblPrePay"},
            {"Home Warranty: ", "txtHomeWarranty"},
            {"Investor Payoff: ", "txtInvestor"},
            {"Misc. Fee: ", "txtAssign"},
            {"Payoff Liens: ", "txtPayoffLiens"},
            {"Payoff 1st Mortgage: ", "txtPayoff1st"},
            {"Payoff 2nd Mortgage: ", "txtPayoff2nd"},
            {"Taxes: ", "txtTaxes"},
            {"HOA Fees: ", "txtHOA"},
            {"Home Insurance: ", "txtHOIns"},
            {"Total Investment: ", "lblTotalInvestment"},
            {"Days in Possession: ", "txtTotalDays"},
            {"PROFIT: ", "txtProfit"},
            {"Subdivision: ", "txtSubdiv"},
            {"Year Built: ", "txtYB"},
            {"Type: ", "txtType"},
            {"Total Square Feet: ", "txtTSF"},
            {"Heated Square Feet: ", "txtHSF"},
            {"Finished Square Feet: ", "txtFSF"},
            {"First Floor: ", "txt1st"},
            {"Second Floor: ", "txt2nd"},
            {"Basement: ", "txtBase"},
            {"Extra: ", "txtExtra"},
            {"Garage: ", "txtGarage"},
            {"Land: ", "txtLand"},
            {"Last Sale: ", "txtLastSale"},
            {"Last Sale Amount: ", "txtLastSaleAmt"},
            {"Tax Value: ", "txtTaxValue"},
            {"Tax Value + 20%: ", "txtTaxValue20"},
        };
        QStringList seen;
        for (const auto& row : rows) {
            const QString label = QString::fromLatin1(row[0]);
            // seen counts earlier rows with the same label, so a repeated label gets nth = 1 on
            // its second row; only "Basement: " repeats.
            const int nth = int(seen.count(label));
            seen << label;
            QTest::newRow(row[0]) << label << nth << QString::fromLatin1(row[1]);
        }
    }
    // Every control shows its own name, so the text op right after a label op must equal the
    // control's object name.
    void eachLineShowsItsControl() {
        QFETCH(QString, label);
        QFETCH(int, nth);
        QFETCH(QString, control);
        nameEveryControl();
        // The window is read as it stands after naming; FixedMetrics keeps the positions
        // independent of fonts.
        const QList<DrawOp> ops = report::layoutReport(readMainWindow(), FixedMetrics());
        const int i = indexOf(ops, label, nth);
        QVERIFY(i >= 0);
        // The value follows its label on the same line, as written: no re-formatting.
        QCOMPARE(ops[i + 1].text, control);
        QCOMPARE(ops[i + 1].from.y(), ops[i].from.y());
        QVERIFY(ops[i + 1].from.x() > ops[i].from.x());
    }

    void titleAndComparablesShowTheirControls() {
        nameEveryControl();
        const QList<DrawOp> ops = report::layoutReport(readMainWindow(), FixedMetrics());
        QCOMPARE(ops.first().text, QStringLiteral("Rarizarez: txtAddress"));
        const char* columns[] = {"txtMLS",      "txtMLSAddress", "txtMLSsf",
                                 "txtMLSPrice", "txtMLSDate",    "txtMLSDOM"};
        const DrawOp& heading = textOp(ops, "Property Comparables");
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 6; ++c) {
                // heading y + 1.0 + 0.5 × row puts row 0 one centimetre under the heading,
                // matching T + 21 against T + 20 in the layout test.
                const DrawOp& cell =
                    textOp(ops, QStringLiteral("%1(%2)").arg(QLatin1String(columns[c])).arg(row));
                // Row by row, half a centimetre apart.
                QVERIFY(near(cell.from.y(), heading.from.y() + 1.0 + 0.5 * row));
            }
    }

    // A new project prints its address-less title, empty details and the
    // comparables' date pattern; nothing on the page is converted.
    void aNewProjectAsItStands() {
        Form1().txtAddress->setText(QString());
        const report::ReportInput in = readMainWindow();
        QCOMPARE(in.address, QString());
        for (const QString& d : in.details)
            QCOMPARE(d, QString());
        // values is indexed from 0, so values[41] is the 42nd line, PROFIT, and values[23] the
        // 24th, 10% Contingency; both are copied exactly as displayed.
        QCOMPARE(in.values[41], Form1().txtProfit->text());
        QCOMPARE(in.values[23], Form1().txtContingency->text());
        QCOMPARE(in.comparables[3][4], Form1().txtMLSDate[3]->text());
        // A new project has picture printing on, and the dpi is taken from the primary screen.
        QVERIFY(in.printPicture);
        QCOMPARE(in.screenDpi, QGuiApplication::primaryScreen()->logicalDotsPerInch());
        const QList<DrawOp> ops = report::layoutReport(in, FixedMetrics());
        QCOMPARE(ops.first().text, QStringLiteral("Rarizarez: "));
    }
};

int main(int argc, char* argv[]) {
    // The offscreen platform is set only when QT_QPA_PLATFORM is empty, so a platform chosen from
    // outside is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    rarizarez::test::env();
    int status = 0;
    {
        // Each test object lives in its own block and is destroyed before the next one runs.
        ReportLayoutTest layout;
        // status |= keeps any nonzero result, so the process fails if either object has a failing
        // slot.
        status |= QTest::qExec(&layout, argc, argv);
    }
    {
        ReportSourcesTest sources;
        status |= QTest::qExec(&sources, argc, argv);
    }
    return status;
}

#include "tst_report.moc"
