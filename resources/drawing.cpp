#include "resources/drawing.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <tuple>

namespace tonvella::drawing {

namespace {

// ---- Schematics ------------------------------------------------------------------------------
// Everything is placed on whole pixels of the natural size. Straight wires are filled pixel
// rows and columns, so they come out one pixel wide and black at 100 % and two at 200 %; the
// zigzags, loops and the source's circle are drawn with a one-pixel pen (two at 200 %).

constexpr int wireTop = 32, wireBelowBottom = 18;  // rows of the two wires
constexpr int genX = 50, loadFromRight = 34;       // columns of the generator and the load
constexpr int shuntOffset = 56;                    // from the generator or the load to the shunt
constexpr int frameLeftOf = 38, frameRightOf = 22, frameInset = 10;
constexpr int resistorBody = 30, zigzag = 5;
constexpr int sourceRadius = 11;
constexpr int coilBody = 36, coilLoops = 4, coilBulge = 8;
constexpr int plateHalf = 10, plateGap = 4;  // capacitor plates are two pixels thick
constexpr double dotRadius = 2.5;
constexpr int nameFontPixels = 12;
constexpr int frameNameX = 26;  // Rs and Vs, between the frame's left side and the parts
constexpr int loadNameOffset = 19, shuntNameOffset = 22;
constexpr int seriesNameAboveCoil = 17, seriesNameAbovePlates = 21;

struct Layout {
    int top, bottom, mid;
    int loadX, shuntX, seriesX;  // seriesX: the series element's centre
    QRect frame;
    int rsTop, sourceY;
};

Layout layOut(const Schematic& s)
{
    Layout l{};
    l.top = wireTop;
    l.bottom = s.height - wireBelowBottom;
    l.mid = (l.top + l.bottom) / 2;
    l.loadX = s.width - loadFromRight;
    l.shuntX = s.shuntAtGenerator() ? genX + shuntOffset : l.loadX - shuntOffset;
    l.seriesX = s.shuntAtGenerator() ? (l.shuntX + l.loadX) / 2 : (genX + l.shuntX) / 2;
    l.frame = QRect(QPoint(genX - frameLeftOf, l.top + frameInset),
                    QPoint(genX + frameRightOf, l.bottom - frameInset));
    l.rsTop = l.frame.top() + 4;
    l.sourceY = l.frame.bottom() - 4 - sourceRadius;
    return l;
}

// The pixel centre of pixel (x, y).
QPointF centre(int x, int y)
{
    return {x + 0.5, y + 0.5};
}

int elementLength(Element e)
{
    return e == Element::Inductor ? coilBody : 2 * 2 + plateGap;
}

std::vector<QLine> wiresOf(const Schematic& s)
{
    const Layout l = layOut(s);
    const int seriesHalf = elementLength(elementOf(s.seriesPart())) / 2;
    const int shuntHalf = elementLength(elementOf(s.shuntPart())) / 2;
    const QRect& f = l.frame;
    return {
        // the top wire, broken by the series element, and the bottom wire
        {genX, l.top, l.seriesX - seriesHalf, l.top},
        {l.seriesX + seriesHalf, l.top, l.loadX, l.top},
        {genX, l.bottom, l.loadX, l.bottom},
        // the shunt branch
        {l.shuntX, l.top, l.shuntX, l.mid - shuntHalf},
        {l.shuntX, l.mid + shuntHalf, l.shuntX, l.bottom},
        // the generator: leads of Rs and Vs, and the frame
        {genX, l.top, genX, l.rsTop},
        {genX, l.rsTop + resistorBody, genX, l.sourceY - sourceRadius},
        {genX, l.sourceY + sourceRadius, genX, l.bottom},
        {f.left(), f.top(), f.right(), f.top()},
        {f.left(), f.bottom(), f.right(), f.bottom()},
        {f.left(), f.top(), f.left(), f.bottom()},
        {f.right(), f.top(), f.right(), f.bottom()},
        // the load's leads
        {l.loadX, l.top, l.loadX, l.mid - resistorBody / 2},
        {l.loadX, l.mid + resistorBody / 2, l.loadX, l.bottom},
    };
}

void fillPixels(QPainter& p, const QLine& line)
{
    p.fillRect(QRect(QPoint(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                     QPoint(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()))),
               Qt::black);
}

// A zigzag resistor body on a vertical line, from row y0 down.
void drawResistor(QPainter& p, int x, int y0)
{
    constexpr int halfWaves = 6;
    QPolygonF line{centre(x, y0)};
    for (int i = 0; i < halfWaves; ++i)
        line << QPointF(x + 0.5 + (i % 2 ? -zigzag : zigzag),
                        y0 + 0.5 + resistorBody * (i + 0.5) / halfWaves);
    line << centre(x, y0 + resistorBody);
    p.drawPolyline(line);
}

void drawSource(QPainter& p, int x, int y)
{
    const QPointF c = centre(x, y);
    p.drawEllipse(c, sourceRadius, sourceRadius);
    constexpr int steps = 24;
    QPainterPath wave;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF point(c.x() - 7 + 14 * t, c.y() - 4 * std::sin(2 * std::numbers::pi * t));
        i == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    p.drawPath(wave);
}

// An element's body centred on pixel (x, y), along a horizontal or a vertical wire. Coils bulge
// upwards from a horizontal wire and to the right of a vertical one.
void drawElement(QPainter& p, Element kind, int x, int y, bool vertical)
{
    const int half = elementLength(kind) / 2;
    if (kind == Element::Capacitor) {
        for (int near : {-half, half - 2}) {
            const QRect plate = vertical ? QRect(x - plateHalf, y + near, 2 * plateHalf + 1, 2)
                                         : QRect(x + near, y - plateHalf, 2, 2 * plateHalf + 1);
            p.fillRect(plate, Qt::black);
        }
        return;
    }
    auto along = [&](double s, double across) {
        const QPointF c = centre(x, y);
        return vertical ? QPointF(c.x() + across, c.y() + s) : QPointF(c.x() + s, c.y() - across);
    };
    const double step = double(coilBody) / coilLoops;
    QPainterPath coil(along(-half, 0));
    for (int i = 0; i < coilLoops; ++i) {
        const double s0 = -half + i * step;
        coil.cubicTo(along(s0, coilBulge), along(s0 + step, coilBulge), along(s0 + step, 0));
    }
    p.drawPath(coil);
}

// A junction dot five pixels across: aliased, a circle that small is a square, so its corners
// are left off by hand.
void drawDot(QPainter& p, int x, int y)
{
    if (p.testRenderHint(QPainter::Antialiasing)) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(centre(x, y), dotRadius, dotRadius);
        p.restore();
        return;
    }
    p.fillRect(QRect(x - 1, y - 2, 3, 5), Qt::black);
    p.fillRect(QRect(x - 2, y - 1, 5, 3), Qt::black);
}

struct PlacedName {
    const char* name;
    QPointF at;  // the centre of the text
};

std::vector<PlacedName> namesOf(const Schematic& s)
{
    const Layout l = layOut(s);
    const int above = s.seriesPart().inductor() ? seriesNameAboveCoil : seriesNameAbovePlates;
    return {
        {"Rs", centre(frameNameX, l.rsTop + resistorBody / 2)},
        {"Vs", centre(frameNameX, l.sourceY)},
        {"RL", centre(l.loadX + loadNameOffset, l.mid)},
        {s.seriesPart().symbol, centre(l.seriesX, l.top - above)},
        {s.shuntPart().symbol, centre(l.shuntX + shuntNameOffset, l.mid)},
    };
}

QFont nameFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(nameFontPixels);
    font.setBold(true);
    return font;
}

void drawName(QPainter& p, const PlacedName& n)
{
    p.drawText(QRectF(n.at.x() - 20, n.at.y() - 10, 40, 20), Qt::AlignCenter,
               QString::fromLatin1(n.name));
}

void drawWiring(QPainter& p, const Schematic& s)
{
    const Layout l = layOut(s);
    for (const QLine& wire : wiresOf(s))
        fillPixels(p, wire);
    QPen pen(Qt::black, 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    drawResistor(p, genX, l.rsTop);
    drawSource(p, genX, l.sourceY);
    drawResistor(p, l.loadX, l.mid - resistorBody / 2);
    drawElement(p, elementOf(s.seriesPart()), l.seriesX, l.top, false);
    drawElement(p, elementOf(s.shuntPart()), l.shuntX, l.mid, true);
    drawDot(p, l.shuntX, l.top);
    drawDot(p, l.shuntX, l.bottom);
}

QImage paper(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// ---- Icon ------------------------------------------------------------------------------------

// The classic 16-colour palette, one letter a colour in the pixel art below.
constexpr std::string_view paletteLetters = "krgonptsdRGYBMCW";
const QVector<QRgb> classicPalette{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// k black, r dark red, g green, o olive, Y yellow, B blue, C cyan, W white.
constexpr std::array<std::string_view, 16> icon16Art{
    "CCCCCCCCCCCCCCCC",  //
    "CgggCCgggCCCYYYC",  //
    "gCCggggCCgCYYYYY",  //
    "CCggggggCCCYYYYY",  //
    "CgCCrgCCgCCYYYYY",  //
    "gCCCrCCCCgCCYYYC",  //
    "CCCCCrCCCCCCCCCC",  //
    "CCCCCrCCCCCCCCCC",  //
    "CCCCCrCCCCCCCCCC",  //
    "CCCCCCrCCCCCCCCC",  //
    "CCCCCoroCCCCCCCC",  //
    "CCrooooooorCCCCC",  //
    "BrrrrrrrrrrrBBBB",  //
    "BBBBBBBBBBBBWWWB",  //
    "BBWWWBBBBBBBBBBB",  //
    "BBBBBBBBWWWBBBBB",  //
};

template <std::size_t N>
QImage pixelArt(const std::array<std::string_view, N>& rows)
{
    const int size = int(N);
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(classicPalette);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, uint(paletteLetters.find(rows[std::size_t(y)][std::size_t(x)])));
    return image;
}

// 32 px: the same island drawn with aliased shapes, pixel by pixel, in the 16 colours.
QImage icon32()
{
    QImage art(32, 32, QImage::Format_RGB32);
    art.fill(qRgb(0, 255, 255));  // sky
    {
        QPainter p(&art);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 0));
        p.drawEllipse(QRectF(21, 2, 9, 9));  // sun
        p.setBrush(QColor(0, 0, 255));
        p.drawRect(0, 22, 32, 10);  // sea
        p.setBrush(QColor(128, 0, 0));
        p.drawChord(QRectF(4, 18, 22, 10), 0, 180 * 16);  // the island's shore
        p.setBrush(QColor(128, 128, 0));
        p.drawChord(QRectF(7, 19, 16, 6), 0, 180 * 16);  // sand
        p.setPen(QPen(QColor(128, 0, 0), 2));
        p.drawLine(QPointF(15, 20), QPointF(14, 15));  // trunk, leaning into the wind
        p.drawLine(QPointF(14, 15), QPointF(12, 10));
        p.setPen(QPen(QColor(0, 128, 0), 2));
        for (const QPointF tip :
             {QPointF(5, 12), QPointF(7, 6), QPointF(17, 6), QPointF(19, 12), QPointF(12, 4)})
            p.drawLine(QPointF(12, 9), tip);  // fronds
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(2, 25, 5, 25);  // glints
        p.drawLine(26, 24, 29, 24);
        p.drawLine(8, 28, 12, 28);
        p.drawLine(19, 30, 23, 30);
    }
    return art.convertToFormat(QImage::Format_Indexed8, classicPalette, Qt::ThresholdDither);
}

// 22 px and up (but 32): the same island, antialiased, in full colour, on a unit square.
QImage iconInColour(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size, size);
    p.setPen(Qt::NoPen);
    const double horizon = std::round(0.70 * size) / size;

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(0, 200, 235));
    sky.setColorAt(1, QColor(150, 245, 255));
    p.fillRect(QRectF(0, 0, 1, 1), sky);
    QRadialGradient sun(0.75, 0.22, 0.13);
    sun.setColorAt(0, QColor(255, 252, 170));
    sun.setColorAt(0.7, QColor(255, 230, 0));
    sun.setColorAt(1, QColor(250, 200, 0));
    p.setBrush(sun);
    p.drawEllipse(QPointF(0.75, 0.22), 0.13, 0.13);

    QLinearGradient sea(0, horizon, 0, 1);
    sea.setColorAt(0, QColor(20, 110, 235));
    sea.setColorAt(1, QColor(0, 40, 160));
    p.fillRect(QRectF(0, horizon, 1, 1), sea);

    // Below 48 px the shore, the trunk and the glints keep at least a pixel or two, or they
    // would fade into what is around them.
    const double pixel = 1.0 / size;
    const QRectF sand(0.2, horizon - 0.065, 0.5, 0.13);
    const double shore = std::max(0.035, 1.5 * pixel);
    p.setBrush(QColor(140, 20, 10));
    p.drawChord(sand.adjusted(-2 * shore, -shore, 2 * shore, shore), 0, 180 * 16);
    p.setBrush(QColor(225, 195, 110));
    p.drawChord(sand, 0, 180 * 16);

    QPainterPath trunk(QPointF(0.47, horizon - 0.04));
    trunk.cubicTo(QPointF(0.47, 0.5), QPointF(0.44, 0.4), QPointF(0.385, 0.31));
    p.setPen(QPen(QColor(115, 45, 20), std::max(0.045, 2 * pixel), Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);

    const QPointF crown(0.385, 0.30);
    p.setBrush(QColor(20, 140, 40));
    p.setPen(QPen(QColor(0, 90, 20), 0.012));
    for (const auto& [tip, lift] :
         {std::pair{QPointF(0.07, 0.42), 0.10}, std::pair{QPointF(0.13, 0.16), 0.05},
          std::pair{QPointF(0.58, 0.14), 0.05}, std::pair{QPointF(0.70, 0.42), 0.10},
          std::pair{QPointF(0.36, 0.07), 0.0}}) {
        const QPointF middle = (crown + tip) / 2;
        const QPointF normal(-(tip - crown).y(), (tip - crown).x());
        const QPointF side = normal * (0.16 / std::hypot(normal.x(), normal.y()));
        QPainterPath leaf(crown);
        leaf.quadTo(middle + side - QPointF(0, lift), tip);
        leaf.quadTo(middle - side * 0.2 - QPointF(0, lift), crown);
        p.drawPath(leaf);
    }

    // The glints lie on whole pixels: white rows of the sea.
    p.resetTransform();
    const double glint = std::max(1.0, std::round(0.035 * size));
    for (const auto& [x0, x1, y] : {std::tuple{0.06, 0.18, 0.80}, std::tuple{0.74, 0.88, 0.78},
                                    std::tuple{0.28, 0.42, 0.90}, std::tuple{0.62, 0.74, 0.94}})
        p.fillRect(QRectF(std::round(x0 * size), std::round(y * size), std::round((x1 - x0) * size),
                          glint),
                   Qt::white);
    return image;
}

}  // namespace

QImage drawSchematic(const Schematic& s, int scale, Names names)
{
    QImage image = paper(s.width * scale, s.height * scale);
    {
        QPainter p(&image);
        // At 100 % the zigzags, loops and circle are aliased, so that they stay one black pixel
        // wide as the wires do; at 200 % there are pixels enough to smooth them.
        p.setRenderHint(QPainter::Antialiasing, scale > 1);
        p.scale(scale, scale);
        drawWiring(p, s);
        if (names == Names::Drawn) {
            p.setFont(nameFont());
            for (const PlacedName& n : namesOf(s))
                drawName(p, n);
        }
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

namespace {

// The load's two parts on its vertical wire: R in the upper third, its reactance in the lower.
constexpr int loadSchematicLoadFromRight = 40;
constexpr int loadSchematicShuntFromLoad = 70;

void drawLoadName(QPainter& p, const QString& name, QPointF at)
{
    p.drawText(QRectF(at.x() - 20, at.y() - 10, 40, 20), Qt::AlignCenter, name);
}

}  // namespace

QImage drawLoadSchematic(const LoadSchematic& s, double scale)
{
    const auto device = [scale](int logical) {
        return static_cast<int>(std::ceil(logical * scale));
    };
    QImage image = paper(device(loadSchematicWidth), device(loadSchematicHeight));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, scale > 1);
        // Wires a whole number of device pixels wide, on whole device pixels.
        const int wire = std::max(1, static_cast<int>(std::lround(scale)));
        const auto fillWire = [&](int x1, int y1, int x2, int y2) {
            const int left = static_cast<int>(std::lround(std::min(x1, x2) * scale));
            const int top = static_cast<int>(std::lround(std::min(y1, y2) * scale));
            const int right = static_cast<int>(std::lround(std::max(x1, x2) * scale)) + wire;
            const int bottom = static_cast<int>(std::lround(std::max(y1, y2) * scale)) + wire;
            p.fillRect(QRect(left, top, right - left, bottom - top), Qt::black);
        };
        const int top = wireTop;
        const int bottom = loadSchematicHeight - wireBelowBottom;
        const int mid = (top + bottom) / 2;
        const int loadX = loadSchematicWidth - loadSchematicLoadFromRight;
        const int shuntX =
            s.shuntAtGenerator ? genX + shuntOffset : loadX - loadSchematicShuntFromLoad;
        const int seriesX = s.shuntAtGenerator ? (shuntX + loadX) / 2 : (genX + shuntX) / 2;
        const QRect frame(QPoint(genX - frameLeftOf, top + frameInset),
                          QPoint(genX + frameRightOf, bottom - frameInset));
        const int rsTop = frame.top() + 4;
        const int sourceY = frame.bottom() - 4 - sourceRadius;
        const int span = bottom - top;
        const int resistorTop = top + span / 3 - resistorBody / 2;
        const int reactanceY = top + 2 * span / 3 + 4;

        // The top wire, broken by the series part if there is one, and the bottom wire.
        const int seriesHalf = s.series ? elementLength(*s.series) / 2 : 0;
        if (s.series) {
            fillWire(genX, top, seriesX - seriesHalf, top);
            fillWire(seriesX + seriesHalf, top, loadX, top);
        } else {
            fillWire(genX, top, loadX, top);
        }
        fillWire(genX, bottom, loadX, bottom);
        if (s.shunt) {
            const int shuntHalf = elementLength(*s.shunt) / 2;
            fillWire(shuntX, top, shuntX, mid - shuntHalf);
            fillWire(shuntX, mid + shuntHalf, shuntX, bottom);
        }
        // The generator and its frame.
        fillWire(genX, top, genX, rsTop);
        fillWire(genX, rsTop + resistorBody, genX, sourceY - sourceRadius);
        fillWire(genX, sourceY + sourceRadius, genX, bottom);
        fillWire(frame.left(), frame.top(), frame.right(), frame.top());
        fillWire(frame.left(), frame.bottom(), frame.right(), frame.bottom());
        fillWire(frame.left(), frame.top(), frame.left(), frame.bottom());
        fillWire(frame.right(), frame.top(), frame.right(), frame.bottom());
        // The load: R, then its reactance, or a wire where it has none.
        fillWire(loadX, top, loadX, resistorTop);
        const int reactanceHalf = s.loadReactance ? elementLength(*s.loadReactance) / 2 : 0;
        fillWire(loadX, resistorTop + resistorBody, loadX, reactanceY - reactanceHalf);
        fillWire(loadX, reactanceY + reactanceHalf, loadX, bottom);

        p.scale(scale, scale);
        QPen pen(Qt::black, 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        drawResistor(p, genX, rsTop);
        drawSource(p, genX, sourceY);
        drawResistor(p, loadX, resistorTop);
        if (s.loadReactance)
            drawElement(p, *s.loadReactance, loadX, reactanceY, true);
        if (s.series)
            drawElement(p, *s.series, seriesX, top, false);
        if (s.shunt) {
            drawElement(p, *s.shunt, shuntX, mid, true);
            drawDot(p, shuntX, top);
            drawDot(p, shuntX, bottom);
        }

        p.setFont(nameFont());
        drawLoadName(p, QStringLiteral("Rs"), centre(frameNameX, rsTop + resistorBody / 2));
        drawLoadName(p, QStringLiteral("Vs"), centre(frameNameX, sourceY));
        drawLoadName(p, QStringLiteral("R"), centre(loadX + loadNameOffset, resistorTop + 15));
        if (s.loadReactance)
            drawLoadName(p, QStringLiteral("X"), centre(loadX + loadNameOffset, reactanceY));
        if (s.series) {
            const int above =
                *s.series == Element::Capacitor ? seriesNameAbovePlates : seriesNameAboveCoil;
            drawLoadName(p, s.seriesName, centre(seriesX, top - above));
        }
        if (s.shunt)
            drawLoadName(p, s.shuntName, centre(shuntX + shuntNameOffset, mid));
    }
    image.setDevicePixelRatio(scale);
    return image;
}

std::vector<QLine> wires(const Schematic& s)
{
    return wiresOf(s);
}

std::vector<NameBox> nameBoxes(const Schematic& s)
{
    std::vector<NameBox> boxes;
    for (const PlacedName& n : namesOf(s)) {
        QImage alone = paper(s.width, s.height);
        {
            QPainter p(&alone);
            p.setFont(nameFont());
            drawName(p, n);
        }
        QRect ink;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        boxes.push_back({QString::fromLatin1(n.name), ink});
    }
    return boxes;
}

QImage drawIcon(int size)
{
    if (size == 16)
        return pixelArt(icon16Art);
    if (size == 32)
        return icon32();
    return iconInColour(size);
}

QString schematicFile(const Schematic& s, int scale)
{
    return QString::fromLatin1(s.file) +
           (scale == 1 ? QStringLiteral(".jpg") : QStringLiteral("@%1x.jpg").arg(scale));
}

QString iconFile(int size)
{
    return QStringLiteral("icon%1.png").arg(size);
}

bool drawAll(const QString& folder)
{
    const QDir dir(folder);
    bool saved = true;
    for (const Schematic& s : schematics)
        for (int scale : schematicScales)
            saved = drawSchematic(s, scale).save(dir.filePath(schematicFile(s, scale)), "JPEG",
                                                 jpegQuality) &&
                    saved;
    for (int size : iconSizes)
        saved = drawIcon(size).save(dir.filePath(iconFile(size)), "PNG") && saved;
    return saved;
}

}  // namespace tonvella::drawing
