#include "report/report.h"

#include "app/version.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace rarizarez::report {

namespace {

constexpr double kCmPerInch = 2.54;
// The report is laid out for an A4 sheet, whatever the paper.
constexpr double kSheetWidthCm = 21;
constexpr double kSheetHeightCm = 29.7;
// A picture this many times taller than wide is printed no taller: the page
// ends long before, and the copy would not fit in memory.
constexpr double kTallestPicture = 16;

const std::array<SourcedLabel, 42> kColumnPairs = {{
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
    // Fixed text: it does not follow the contingency percent of the price list.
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
}};

const std::array<SourcedLabel, 16> kDetailPairs = {{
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
}};

const std::array<SourcedLabel, 6> kComparableColumns = {{
    {"MLS", "txtMLS"},
    {"ADDRESS", "txtMLSAddress"},
    {"SQ FEET", "txtMLSsf"},
    {"PRICE", "txtMLSPrice"},
    {"DATE", "txtMLSDate"},
    {"DOM", "txtMLSDOM"},
}};

// The comparables' columns, from the report's left edge.
constexpr double kComparableX[6] = {0, 1.5, 5, 7, 9, 12};

// The blocks of the left column: pairs first..last, their font size, how
// far the block moves the report's left edge, and the value column from the
// label column. The column's last three pairs follow the rule.
struct ColumnBlock {
    int first, last;
    double points;
    double indent;
    double valueX;
};
constexpr ColumnBlock kColumnBlocks[] = {
    {1, 5, 10, 0, 4.2},    // the deal
    {6, 24, 9, 1.25, 4.5}, // the rooms, indented
    {25, 39, 10, 0, 4.2},  // the costs
};

QString text(const char* s) {
    return QString::fromLatin1(s);
}

// The page as the report drives the printer: a print position in the current
// scale, the current text style, and the list of what was printed.
class Page {
public:
    explicit Page(const Metrics& metrics) : metrics_(metrics) {}

    Unit scale = Unit::Cm;
    double CurrentX = 0;
    double CurrentY = 0;
    TextStyle style;

    // Switching the scale keeps the print position where it is on paper.
    void setScale(Unit unit) {
        if (unit == scale)
            return;
        const double f = unit == Unit::Inch ? 1 / kCmPerInch : kCmPerInch;
        CurrentX *= f;
        CurrentY *= f;
        scale = unit;
    }
    // A text at the print position; ending the line moves the position to
    // the start of the next line.
    void print(const QString& s, bool endLine) {
        DrawOp op;
        op.kind = DrawOp::Kind::Text;
        op.unit = scale;
        op.from = QPointF(CurrentX, CurrentY);
        op.text = s;
        op.style = style;
        ops << op;
        if (endLine) {
            CurrentY += metrics_.lineHeight(style, scale);
            CurrentX = 0;
        } else {
            CurrentX += metrics_.width(style, s, scale);
        }
    }
    void pair(const QString& label, const QString& value, double labelX, double valueX) {
        CurrentX = labelX;
        print(label, false);
        CurrentX = valueX;
        print(value, true);
        CurrentX = labelX;
    }
    void shape(DrawOp::Kind kind, QPointF from, QPointF to) {
        DrawOp op;
        op.kind = kind;
        op.unit = scale;
        op.from = from;
        op.to = to;
        ops << op;
    }
    void picture(QPointF at, const QImage& image, double dpi) {
        DrawOp op;
        op.kind = DrawOp::Kind::Image;
        op.unit = scale;
        op.from = at;
        const double perPixel = scale == Unit::Inch ? 1 / dpi : kCmPerInch / dpi;
        op.to = at + QPointF(image.width() * perPixel, image.height() * perPixel);
        op.image = image;
        ops << op;
    }
    double textWidth(const QString& s) const { return metrics_.width(style, s, scale); }

    QList<DrawOp> ops;

private:
    const Metrics& metrics_;
};

// One copy of the report, block by block, with the values the report keeps
// while it prints.
class Report {
public:
    Report(const ReportInput& in, const Metrics& metrics) : in_(in), page_(metrics) {}

    QList<DrawOp> run() {
        page_.setScale(Unit::Cm);
        PageLeft = pageLeft(in_.printableCm);
        PageTop = pageTop(in_.printableCm);
        P = PageLeft;
        T = PageTop;
        title();
        leftColumn();
        totalsAndProfit();
        propertyDetails();
        comparables();
        footer();
        if (in_.printPicture)
            housePicture();
        return page_.ops;
    }

    double PageLeft = 0;
    double PageTop = 0;
    std::array<QString, 84> ReportLines;
    std::array<QString, 33> DetailLines;
    std::array<QString, 30> CompLines;

private:
    void font(double points, bool bold = true, bool underline = false) {
        page_.style = TextStyle{points, bold, underline};
    }

    void title() {
        font(16);
        const QString s = QStringLiteral("Rarizarez: ") + in_.address;
        page_.CurrentX = (kSheetWidthCm - page_.textWidth(s)) / 2;
        page_.CurrentY = T;
        page_.print(s, true);
    }

    void leftColumn() {
        for (int n = 1; n <= 42; ++n) {
            ReportLines[2 * n - 2] = text(kColumnPairs[n - 1].label);
            ReportLines[2 * n - 1] = in_.values[n - 1];
        }
        savedLeft_ = PageLeft;
        page_.CurrentX = P;
        page_.CurrentY = T + 2;
        for (const ColumnBlock& b : kColumnBlocks) {
            PageLeft += b.indent;
            font(b.points);
            for (int n = b.first; n <= b.last; ++n)
                page_.pair(ReportLines[2 * n - 2], ReportLines[2 * n - 1], PageLeft, PageLeft + b.valueX);
            PageLeft = savedLeft_;
        }
    }

    void totalsAndProfit() {
        const double y = page_.CurrentY;
        page_.shape(DrawOp::Kind::Line, QPointF(P, y), QPointF(9.5 - P, y));
        page_.pair(ReportLines[78], ReportLines[79], P, P + 4.2);
        page_.CurrentY += 0.5;
        page_.pair(ReportLines[80], ReportLines[81], P, P + 4.2);

        font(18);
        page_.setScale(Unit::Inch);
        page_.CurrentX = 4.2;
        page_.CurrentY = 7.5;
        page_.print(ReportLines[82], false);
        // The left edge's number in centimetres, read as inches.
        page_.CurrentX = P + 4.2;
        page_.CurrentY = 7.5;
        page_.print(ReportLines[83], true);
    }

    void propertyDetails() {
        font(12, true, true);
        page_.setScale(Unit::Cm);
        // Half the sheet, whatever the edges.
        page_.CurrentX = kSheetWidthCm / 2;
        page_.CurrentY = T + 2;
        page_.print(QStringLiteral("Property Details"), true);

        font(9);
        for (int n = 1; n <= 16; ++n) {
            DetailLines[2 * n - 2] = text(kDetailPairs[n - 1].label);
            DetailLines[2 * n - 1] = in_.details[n - 1];
        }
        PageLeft += 9.2;
        for (int n = 1; n <= 16; ++n)
            page_.pair(DetailLines[2 * n - 2], DetailLines[2 * n - 1], PageLeft, PageLeft + 3.5);

        // A frame of fixed height: rows below it print outside.
        const double left = PageLeft - 0.2, right = PageLeft + 6.4, top = T + 1.8, bottom = T + 8.5;
        page_.shape(DrawOp::Kind::Line, QPointF(left, top), QPointF(right, top));
        page_.shape(DrawOp::Kind::Line, QPointF(left, top), QPointF(left, bottom));
        page_.shape(DrawOp::Kind::Line, QPointF(left, bottom), QPointF(right, bottom));
        page_.shape(DrawOp::Kind::Line, QPointF(right, top), QPointF(right, bottom));
    }

    void comparables() {
        font(12, true, true);
        page_.CurrentX = P;
        page_.CurrentY = T + 20;
        page_.print(QStringLiteral("Property Comparables"), true);
        PageLeft = savedLeft_;
        double Y = T + 20.5;

        font(9);
        for (int c = 0; c < 6; ++c) {
            CompLines[c] = text(kComparableColumns[c].label);
            for (int r = 1; r <= 4; ++r)
                CompLines[6 * r + c] = in_.comparables[r - 1][c];
        }
        // Row 0's first cell stands on the line below the heading.
        page_.CurrentX = PageLeft;
        for (int r = 0; r <= 4; ++r) {
            page_.print(CompLines[6 * r], false);
            for (int c = 1; c < 6; ++c) {
                page_.CurrentX = PageLeft + kComparableX[c];
                page_.CurrentY = Y;
                page_.print(CompLines[6 * r + c], true);
            }
            Y += 0.5;
            page_.CurrentX = PageLeft;
            page_.CurrentY = Y;
        }
        tableEnd_ = Y;
    }

    void footer() {
        font(8, false);
        page_.CurrentX = P + 13;
        page_.CurrentY = tableEnd_ + 0.6;
        page_.print(productSite(), true);
    }

    void housePicture() {
        // Without a picture there is nothing to frame either.
        if (in_.picture.isNull())
            return;
        page_.setScale(Unit::Inch);
        const QPointF at(4.2, 5.0);
        page_.picture(at, in_.picture, in_.screenDpi > 0 ? in_.screenDpi : 96);
        page_.shape(DrawOp::Kind::Rect, at, page_.ops.constLast().to);
    }

    const ReportInput& in_;
    Page page_;
    // P and T: the edges as the page set-up computed them.
    double P = 0, T = 0;
    double savedLeft_ = 0;
    double tableEnd_ = 0;
};

} // namespace

const std::array<SourcedLabel, 42>& columnPairs() {
    return kColumnPairs;
}
const std::array<SourcedLabel, 16>& detailPairs() {
    return kDetailPairs;
}
const std::array<SourcedLabel, 6>& comparableColumns() {
    return kComparableColumns;
}

double pageLeft(const QSizeF& printableCm) {
    return (kSheetWidthCm - printableCm.width()) / 2 + 1;
}
double pageTop(const QSizeF& printableCm) {
    return (kSheetHeightCm - printableCm.height()) / 2 + 1;
}

QList<DrawOp> layoutReport(const ReportInput& input, const Metrics& metrics) {
    return Report(input, metrics).run();
}

QString fontFamily() {
    static const QString family = [] {
        // Stand-ins with Arial's widths, so the layout stays as designed.
        for (const char* f : {"Arial", "Liberation Sans", "Arimo"})
            if (QFontDatabase::hasFamily(QString::fromLatin1(f)))
                return QString::fromLatin1(f);
        return QStringLiteral("Arial");
    }();
    return family;
}

QFont reportFont(const TextStyle& style) {
    QFont f(fontFamily());
    f.setPointSizeF(style.points);
    f.setBold(style.bold);
    f.setItalic(false);
    f.setUnderline(style.underline);
    f.setStrikeOut(false);
    // Widths that grow in proportion with the size, on any resolution.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

DeviceMetrics::DeviceMetrics(const QPaintDevice* device) : device_(device) {}

double DeviceMetrics::toUnit(double pixels, Unit unit, bool vertical) const {
    const double dpi = vertical ? device_->logicalDpiY() : device_->logicalDpiX();
    const double inches = pixels / dpi;
    return unit == Unit::Inch ? inches : inches * kCmPerInch;
}

double DeviceMetrics::lineHeight(const TextStyle& style, Unit unit) const {
    return toUnit(QFontMetricsF(reportFont(style), device_).lineSpacing(), unit, true);
}

double DeviceMetrics::width(const TextStyle& style, const QString& s, Unit unit) const {
    return toUnit(QFontMetricsF(reportFont(style), device_).horizontalAdvance(s), unit, false);
}

QImage scalePicture(const QImage& original) {
    if (original.isNull())
        return {};
    const float ratio = std::min(float(original.height()) / float(original.width()), float(kTallestPicture));
    // nearbyint rounds a half to the even number.
    const int height = std::max(1, int(std::nearbyint(ratio * float(kPictureWidth))));
    return original.scaled(kPictureWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void render(const QList<DrawOp>& ops, QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    const auto toDevice = [&](const DrawOp& op, QPointF p) {
        const double f = op.unit == Unit::Cm ? 1 / kCmPerInch : 1;
        return QPointF(p.x() * f * dpiX, p.y() * f * dpiY);
    };
    QPen line(Qt::black);
    line.setWidth(kLineDots);
    line.setCapStyle(Qt::SquareCap);
    line.setJoinStyle(Qt::MiterJoin);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DrawOp& op : ops) {
        const QPointF from = toDevice(op, op.from);
        const QPointF to = toDevice(op, op.to);
        switch (op.kind) {
        case DrawOp::Kind::Text: {
            if (op.text.isEmpty())
                break;
            const QFont f = reportFont(op.style);
            painter.setFont(f);
            painter.setPen(Qt::black);
            // The position is the text's top-left corner; drawText wants the baseline.
            painter.drawText(from + QPointF(0, QFontMetricsF(f, device).ascent()), op.text);
            break;
        }
        case DrawOp::Kind::Line:
            painter.setPen(line);
            painter.drawLine(from, to);
            break;
        case DrawOp::Kind::Rect:
            painter.setPen(line);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(from, to));
            break;
        case DrawOp::Kind::Image:
            painter.drawImage(QRectF(from, to), op.image);
            break;
        }
    }
}

} // namespace rarizarez::report
