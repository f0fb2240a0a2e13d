// Draws the four schematics and the window icon that the program embeds. Run it after changing
// a drawing (see README): draw_resources <folder> writes imageN.jpg, imageN@2x.jpg and icon*.png.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

enum class Element { Inductor, Capacitor };

// One schematic: the series element in the top wire, the shunt element as a branch between the
// wires, near the generator or near the load.
struct Schematic {
    const char* file;
    int width, height;  // natural size, pixels
    bool shuntAtGenerator;
    Element series;
    const char* seriesName;
    Element shunt;
    const char* shuntName;
};

constexpr Schematic schematics[] = {
    {"image1", 323, 157, true, Element::Inductor, "L", Element::Capacitor, "C"},
    {"image2", 318, 149, true, Element::Capacitor, "C1", Element::Inductor, "L1"},
    {"image3", 310, 149, false, Element::Inductor, "L", Element::Capacitor, "C"},
    {"image4", 309, 151, false, Element::Capacitor, "C1", Element::Inductor, "L1"},
};

void drawName(QPainter& p, QPointF at, const QString& name)
{
    p.drawText(QRectF(at.x() - 20, at.y() - 9, 40, 18), Qt::AlignCenter, name);
}

// A zigzag resistor between two points on a vertical line, leads included.
void drawResistor(QPainter& p, double x, double y0, double y1)
{
    const double body = 34, lead = (y1 - y0 - body) / 2;
    QPolygonF line{{x, y0}, {x, y0 + lead}};
    for (int i = 0; i < 6; ++i)
        line << QPointF(x + (i % 2 ? -6 : 6), y0 + lead + body * (i + 0.5) / 6);
    line << QPointF(x, y1 - lead) << QPointF(x, y1);
    p.drawPolyline(line);
}

void drawSource(QPainter& p, double x, double y0, double y1)
{
    const double r = 11, cy = (y0 + y1) / 2;
    p.drawLine(QPointF(x, y0), QPointF(x, cy - r));
    p.drawLine(QPointF(x, cy + r), QPointF(x, y1));
    p.drawEllipse(QPointF(x, cy), r, r);
    QPainterPath wave;
    for (int i = 0; i <= 24; ++i) {
        const double t = i / 24.0;
        const QPointF point(x - 7 + 14 * t, cy - 5 * std::sin(2 * std::numbers::pi * t));
        i == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    p.drawPath(wave);
}

// Elements between a and b, drawn along the line joining them (horizontal or vertical).
void drawElement(QPainter& p, Element kind, QPointF a, QPointF b)
{
    const bool vertical = a.x() == b.x();
    const double length = vertical ? b.y() - a.y() : b.x() - a.x();
    auto along = [&](double s, double across) {
        return vertical ? QPointF(a.x() + across, a.y() + s) : QPointF(a.x() + s, a.y() - across);
    };
    if (kind == Element::Capacitor) {
        const double gap = 6, plate = 11, mid = length / 2;
        p.drawLine(along(0, 0), along(mid - gap / 2, 0));
        p.drawLine(along(mid + gap / 2, 0), along(length, 0));
        QPen pen = p.pen();
        pen.setWidthF(2.2);
        p.save();
        p.setPen(pen);
        p.drawLine(along(mid - gap / 2, -plate), along(mid - gap / 2, plate));
        p.drawLine(along(mid + gap / 2, -plate), along(mid + gap / 2, plate));
        p.restore();
        return;
    }
    const int loops = 4;
    const double body = 36, lead = (length - body) / 2, step = body / loops;
    p.drawLine(along(0, 0), along(lead, 0));
    p.drawLine(along(length - lead, 0), along(length, 0));
    QPainterPath coil(along(lead, 0));
    for (int i = 0; i < loops; ++i) {
        const double s0 = lead + i * step;
        coil.cubicTo(along(s0, 8), along(s0 + step, 8), along(s0 + step, 0));
    }
    p.drawPath(coil);
}

void drawDot(QPainter& p, QPointF at)
{
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(at, 2.6, 2.6);
    p.restore();
}

void drawSchematic(QPainter& p, const Schematic& s)
{
    QPen pen(Qt::black, 1.3);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);

    const double top = 32, bottom = s.height - 18;
    const double genX = 44, loadX = s.width - 34;

    // The generator: Rs above the source Vs, in a frame the two wires leave at top and bottom.
    p.drawRect(QRectF(genX - 30, top + 10, 60, bottom - top - 20));
    const double mid = (top + bottom) / 2 + 4;
    drawResistor(p, genX, top, mid - 6);
    drawSource(p, genX, mid - 6, bottom);
    drawName(p, {genX - 21, (top + mid) / 2}, "Rs");
    drawName(p, {genX - 22, mid + 18}, "Vs");

    // The load.
    drawResistor(p, loadX, top, bottom);
    drawName(p, {loadX + 18, (top + bottom) / 2}, "RL");

    // The shunt branch, and the series element in the top wire.
    const double shuntX = s.shuntAtGenerator ? genX + 62 : loadX - 62;
    const double seriesFrom = s.shuntAtGenerator ? shuntX + 30 : genX + 40;
    const double seriesTo = s.shuntAtGenerator ? loadX - 40 : shuntX - 30;
    const double branchTop = top + (bottom - top) / 2 - 25, branchBottom = branchTop + 50;
    p.drawLine(QPointF(genX, top), QPointF(seriesFrom, top));
    drawElement(p, s.series, {seriesFrom, top}, {seriesTo, top});
    p.drawLine(QPointF(seriesTo, top), QPointF(loadX, top));
    const double nameAbove = s.series == Element::Capacitor ? 21 : 16;  // clear of plates and loops
    drawName(p, {(seriesFrom + seriesTo) / 2, top - nameAbove}, s.seriesName);
    p.drawLine(QPointF(genX, bottom), QPointF(loadX, bottom));

    p.drawLine(QPointF(shuntX, top), QPointF(shuntX, branchTop));
    drawElement(p, s.shunt, {shuntX, branchTop}, {shuntX, branchBottom});
    p.drawLine(QPointF(shuntX, branchBottom), QPointF(shuntX, bottom));
    drawName(p, {shuntX + 24, (top + bottom) / 2}, s.shuntName);
    drawDot(p, {shuntX, top});
    drawDot(p, {shuntX, bottom});
}

bool saveSchematic(const Schematic& s, const QDir& folder, int scale)
{
    QImage image(s.width * scale, s.height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        drawSchematic(p, s);
    }
    const QString name = QString(s.file) + (scale == 2 ? "@2x.jpg" : ".jpg");
    return image.convertToFormat(QImage::Format_Grayscale8).save(folder.filePath(name), "JPEG", 92);
}

// The icon: an island with a dark-red shore and a palm under a yellow sun, on a blue sea with
// white glints, against a cyan sky; drawn in the 16 colours of the classic palette.
QImage drawIcon(int size)
{
    const QVector<QRgb> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QImage art(32, 32, QImage::Format_RGB32);
    art.fill(qRgb(0, 255, 255));  // sky
    {
        QPainter p(&art);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(QRectF(20, 2, 9, 9));  // sun
        p.setBrush(QColor(0, 0, 255));
        p.drawRect(0, 22, 32, 10);  // sea
        p.setBrush(QColor(128, 0, 0));
        p.drawChord(QRectF(5, 18, 20, 10), 0, 180 * 16);  // the island's shore
        p.setBrush(QColor(128, 128, 0));
        p.drawChord(QRectF(8, 19, 14, 6), 0, 180 * 16);  // sand
        p.setPen(QPen(QColor(128, 0, 0), 2));
        p.drawLine(QPointF(15, 21), QPointF(13, 10));  // trunk
        p.setPen(QPen(QColor(0, 128, 0), 2));
        for (const QPointF tip :
             {QPointF(7, 11), QPointF(9, 7), QPointF(17, 7), QPointF(20, 11), QPointF(13, 5)})
            p.drawLine(QPointF(13, 10), tip);  // fronds
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(2, 26, 5, 26);  // glints
        p.drawLine(24, 25, 28, 25);
        p.drawLine(9, 29, 13, 29);
        p.drawLine(20, 30, 23, 30);
    }
    const QImage scaled =
        size == 32 ? art : art.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_resources <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool saved = true;
    for (const Schematic& s : schematics)
        saved = saveSchematic(s, folder, 1) && saveSchematic(s, folder, 2) && saved;
    for (int size : {16, 32})
        saved =
            drawIcon(size).save(folder.filePath(QString("icon%1.png").arg(size)), "PNG") && saved;
    if (!saved)
        std::fprintf(stderr, "draw_resources: could not write every picture\n");
    return saved ? 0 : 1;
}
