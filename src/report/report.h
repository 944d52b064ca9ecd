#pragma once
// The printed report as a list of drawing operations. The layout reads a
// snapshot of the main window's texts and the printer's printable area and
// places every text, line, rectangle and the picture in centimetres or
// inches from the printable area's top-left corner; one renderer paints the
// list on any paint device. Nothing here knows a window or a printer, so the
// page can be checked without either.

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>

class QPainter;
class QPaintDevice;

namespace rarizarez::report {

// The printer's scale of a position.
enum class Unit { Cm, Inch };

// Every text is in the report's one family, black.
struct TextStyle {
    double points = 10;
    bool bold = true;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

struct DrawOp {
    enum class Kind { Text, Line, Rect, Image };
    Kind kind = Kind::Text;
    Unit unit = Unit::Cm;
    // Text: its top-left corner; line: its start; rectangle and image: the
    // top-left corner.
    QPointF from;
    // Line: its end; rectangle and image: the bottom-right corner.
    QPointF to;
    QString text;
    TextStyle style;
    QImage image;
};

// Lines and rectangle outlines are this many printer dots wide.
inline constexpr int kLineDots = 10;
// The printed copy of the house picture is this many pixels wide.
inline constexpr int kPictureWidth = 250;

// One label of the report and the main window's control it shows, by the
// control's name ("lblKitchenTotal(1)").
struct SourcedLabel {
    const char* label;
    const char* source;
};

// The left column's 42 pairs, the 16 property details and the comparables'
// six columns (heading and the name of the control array, row i = element i).
const std::array<SourcedLabel, 42>& columnPairs();
const std::array<SourcedLabel, 16>& detailPairs();
const std::array<SourcedLabel, 6>& comparableColumns();

// What one copy of the report shows, taken from the main window when the
// print starts.
struct ReportInput {
    QString address;
    std::array<QString, 42> values;                    // pair n at n - 1
    std::array<QString, 16> details;                   // pair n at n - 1
    std::array<std::array<QString, 6>, 4> comparables; // comparable i, cell c
    // The printer's printable area, in centimetres.
    QSizeF printableCm{21, 29.7};
    bool printPicture = false;
    // The scaled copy to print; a null image prints neither picture nor frame.
    QImage picture;
    // The screen's logical resolution, which gives the picture its size on paper.
    double screenDpi = 96;
};

// Measures texts of the report's font on the device it will be printed on.
class Metrics {
public:
    virtual ~Metrics() = default;
    // The height of one line of text in that style (the leading included).
    virtual double lineHeight(const TextStyle& style, Unit unit) const = 0;
    virtual double width(const TextStyle& style, const QString& text, Unit unit) const = 0;
};

// Metrics of the report's fonts on a paint device (a printer, or an image of
// the printer's resolution).
class DeviceMetrics : public Metrics {
public:
    explicit DeviceMetrics(const QPaintDevice* device);
    double lineHeight(const TextStyle& style, Unit unit) const override;
    double width(const TextStyle& style, const QString& text, Unit unit) const override;

private:
    double toUnit(double pixels, Unit unit, bool vertical) const;
    const QPaintDevice* device_;
};

// The family printed: "Arial", or a metric-compatible stand-in where the
// system has no Arial, so that widths and positions stay as laid out.
QString fontFamily();
QFont reportFont(const TextStyle& style);

// The report's left and top edges, in centimetres, for a printable area.
double pageLeft(const QSizeF& printableCm);
double pageTop(const QSizeF& printableCm);

// The whole page of one copy, in printing order.
QList<DrawOp> layoutReport(const ReportInput& input, const Metrics& metrics);

// The half-tone copy that is printed: 250 pixels wide, its height in
// proportion (a half rounded to the even number). A null image stays null.
QImage scalePicture(const QImage& original);

// Paints the list on the painter's device, whose origin is the printable
// area's top-left corner.
void render(const QList<DrawOp>& ops, QPainter& painter);

} // namespace rarizarez::report
