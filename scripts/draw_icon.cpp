// Draws the program's icon, data/icons/rarizarez.png: a house with a price
// tag. Build and run by hand when the icon is to change:
//   g++ -std=c++20 -fPIC scripts/draw_icon.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_icon
//   QT_QPA_PLATFORM=offscreen /tmp/draw_icon data/icons/rarizarez.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const int size = 256;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x3b, 0x2f, 0x2f);
    const QPen outline(ink, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Walls, roof and chimney.
    p.setPen(outline);
    p.setBrush(QColor(0xb0, 0x3a, 0x2e));
    p.drawRect(QRectF(160, 40, 26, 52));
    p.setBrush(QColor(0xf4, 0xe4, 0xc1));
    p.drawRect(QRectF(46, 112, 156, 116));
    QPainterPath roof;
    roof.moveTo(22, 124);
    roof.lineTo(124, 30);
    roof.lineTo(226, 124);
    roof.closeSubpath();
    p.setBrush(QColor(0xb0, 0x3a, 0x2e));
    p.drawPath(roof);

    // Door and window.
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(70, 156, 40, 72));
    p.setBrush(QColor(0xa8, 0xd8, 0xf0));
    p.drawRect(QRectF(134, 140, 46, 40));
    p.setPen(QPen(ink, 5));
    p.drawLine(QPointF(157, 140), QPointF(157, 180));
    p.drawLine(QPointF(134, 160), QPointF(180, 160));

    // The price tag, tilted, with its string and a dollar mark.
    p.save();
    p.translate(190, 190);
    p.rotate(-20);
    QPainterPath tag;
    tag.moveTo(-34, -30);
    tag.lineTo(26, -30);
    tag.lineTo(50, 0);
    tag.lineTo(26, 30);
    tag.lineTo(-34, 30);
    tag.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(0x2e, 0x8b, 0x57));
    p.drawPath(tag);
    p.setBrush(QColor(0xf4, 0xe4, 0xc1));
    p.drawEllipse(QPointF(30, 0), 6, 6);
    QPainterPath dollar;
    dollar.moveTo(6, -14);
    dollar.cubicTo(-2, -20, -22, -18, -20, -7);
    dollar.cubicTo(-18, 2, 6, -2, 7, 8);
    dollar.cubicTo(8, 19, -14, 21, -22, 14);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dollar);
    p.drawLine(QPointF(-7, -24), QPointF(-7, 24));
    p.restore();
    p.end();
    return img.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
