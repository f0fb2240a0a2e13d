// The committed pictures against the code that draws them: redrawn, they come out the same; the
// schematics' wires are one black pixel wide (two at 200 %) and every name stands clear of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "resources/drawing.h"
#include "tests/case_name.h"
#include "tests/qt_test_main.h"

// Test names and failures show a file name as text.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace tonvella::drawing {
namespace {

const QDir committed(QStringLiteral(TONVELLA_RESOURCES_DIR));

constexpr int nearBlack = 48, nearWhite = 224;  // grey levels of a wire and of the paper
constexpr int dark = 128;                       // what a name must keep away from
constexpr int nameClearance = 3;                // pixels of paper between a name and any line

std::vector<QString> pictureFiles()
{
    std::vector<QString> files;
    for (const Schematic& s : schematics)
        for (int scale : schematicScales)
            files.push_back(schematicFile(s, scale));
    for (int size : iconSizes)
        files.push_back(iconFile(size));
    return files;
}

QImage grey(const QString& file)
{
    return QImage(file).convertToFormat(QImage::Format_Grayscale8);
}

int level(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).red();
}

struct Sheet {
    const Schematic* schematic;
    int scale;
    std::string name;  // the test's: the schematic's file and its scale
};

void PrintTo(const Sheet& sheet, std::ostream* os)
{
    *os << schematicFile(*sheet.schematic, sheet.scale).toStdString();
}

std::vector<Sheet> sheets()
{
    std::vector<Sheet> all;
    for (const Schematic& s : schematics)
        for (int scale : schematicScales)
            all.push_back({&s, scale, std::string(s.file) + "_x" + std::to_string(scale)});
    return all;
}

// ---- Redrawn pictures are the committed ones -------------------------------------------------

// Where a picture may differ from its redraw by the text rasteriser alone, and by how much.
//
// The names are the one part of a schematic drawn by the font engine, whose antialiasing and
// hinting differ between releases of FreeType and Qt. Everything else (wires, elements, frames)
// is drawn on whole pixels and must come out exactly. A name's box is its ink grown by its
// clearance; the JPEG encoder spreads a change inside it over the 8 x 8 blocks it touches, so in
// those blocks outside the box a pixel may move by the encoder's ringing, never by a stroke.
// Inside the box the name is judged as a reader sees it: its dark extent, its weight, where its
// weight lies and its shape at the scale of a stroke.
constexpr int jpegBlock = 8;
constexpr int ringingAtMost = 40;     // grey levels, beside a name in its blocks
constexpr int extentSlack = 1;        // pixels at 100 %, each edge of the dark extent
constexpr double weightSlack = 0.20;  // of the ink's weight
constexpr double centreSlack = 1.0;   // pixels at 100 %
constexpr int shapeCell = 3;          // pixels at 100 %, about a stroke's width
constexpr double shapeSlack = 0.35;   // of the ink's weight, moved between cells

struct Ink {
    double weight = 0, x = 0, y = 0;  // sum of darkness (255 - level), and its centre
    QRect extent;                     // the pixels darker than `dark`
};

Ink inkIn(const QImage& image, const QRect& box)
{
    Ink ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const int darkness = 255 - level(image, x, y);
            ink.weight += darkness;
            ink.x += darkness * x;
            ink.y += darkness * y;
            if (255 - darkness < dark)
                ink.extent |= QRect(x, y, 1, 1);
        }
    if (ink.weight > 0) {
        ink.x /= ink.weight;
        ink.y /= ink.weight;
    }
    return ink;
}

// The darkness moved between square cells of the box, as a share of the heavier ink.
double shapeChange(const QImage& a, const QImage& b, const QRect& box, int cell)
{
    double moved = 0, weightA = 0, weightB = 0;
    for (int top = box.top(); top <= box.bottom(); top += cell)
        for (int left = box.left(); left <= box.right(); left += cell) {
            double inA = 0, inB = 0;
            for (int y = top; y < std::min(top + cell, box.bottom() + 1); ++y)
                for (int x = left; x < std::min(left + cell, box.right() + 1); ++x) {
                    inA += 255 - level(a, x, y);
                    inB += 255 - level(b, x, y);
                }
            moved += std::abs(inA - inB);
            weightA += inA;
            weightB += inB;
        }
    const double heavier = std::max(weightA, weightB);
    return heavier > 0 ? moved / heavier : 0;
}

QRect grownToBlocks(const QRect& box, const QSize& size)
{
    const int left = box.left() / jpegBlock * jpegBlock;
    const int top = box.top() / jpegBlock * jpegBlock;
    const int right = std::min((box.right() / jpegBlock + 1) * jpegBlock, size.width()) - 1;
    const int bottom = std::min((box.bottom() / jpegBlock + 1) * jpegBlock, size.height()) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The names' boxes at a scale: each name's ink in the redraw grown by its clearance.
std::vector<std::pair<QString, QRect>> nameRegions(const Schematic& s, int scale)
{
    std::vector<std::pair<QString, QRect>> regions;
    const int margin = nameClearance * scale;
    for (const NameBox& name : nameBoxes(s))
        regions.emplace_back(name.name, QRect(name.ink.topLeft() * scale, name.ink.size() * scale)
                                            .adjusted(-margin, -margin, margin, margin));
    return regions;
}

// What sets the kept schematic apart from its redraw, beyond what another text rasteriser
// explains; empty when nothing does. Both are greyscale and of one size.
std::string schematicDifference(const QImage& kept, const QImage& fresh,
                                const std::vector<std::pair<QString, QRect>>& names, int scale)
{
    std::string found;
    const auto note = [&found](const std::string& what) { found += what + "; "; };
    const auto inAny = [&names](int x, int y, bool blocks, const QSize& size) {
        return std::any_of(names.begin(), names.end(), [&](const auto& name) {
            return (blocks ? grownToBlocks(name.second, size) : name.second).contains(x, y);
        });
    };
    int exactOff = 0, ringingOff = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) {
            const int change = std::abs(level(kept, x, y) - level(fresh, x, y));
            if (change == 0 || inAny(x, y, false, kept.size()))
                continue;
            if (!inAny(x, y, true, kept.size()))
                ++exactOff;
            else if (change > ringingAtMost)
                ++ringingOff;
        }
    if (exactOff > 0)
        note(std::to_string(exactOff) + " pixels differ away from the names");
    if (ringingOff > 0)
        note(std::to_string(ringingOff) + " pixels beside a name differ by more than ringing");
    for (const auto& [name, box] : names) {
        const Ink a = inkIn(kept, box), b = inkIn(fresh, box);
        const std::string what = name.toStdString() + ": ";
        const int slack = extentSlack * scale;
        if (a.extent.isEmpty() != b.extent.isEmpty() ||
            std::abs(a.extent.left() - b.extent.left()) > slack ||
            std::abs(a.extent.right() - b.extent.right()) > slack ||
            std::abs(a.extent.top() - b.extent.top()) > slack ||
            std::abs(a.extent.bottom() - b.extent.bottom()) > slack)
            note(what + "its dark extent moved");
        if (std::abs(a.weight - b.weight) > weightSlack * std::max(a.weight, b.weight))
            note(what + "its weight changed");
        if (std::hypot(a.x - b.x, a.y - b.y) > centreSlack * scale)
            note(what + "its centre moved");
        if (shapeChange(kept, fresh, box, shapeCell * scale) > shapeSlack)
            note(what + "its shape changed");
    }
    return found;
}

const Schematic* schematicOf(const QString& file, int* scale)
{
    for (const Schematic& s : schematics)
        for (int k : schematicScales)
            if (schematicFile(s, k) == file) {
                *scale = k;
                return &s;
            }
    return nullptr;
}

class Redrawn : public testing::TestWithParam<QString> {
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        ASSERT_TRUE(folder->isValid());
        ASSERT_TRUE(drawAll(folder->path()));
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    static QTemporaryDir* folder;
};
QTemporaryDir* Redrawn::folder = nullptr;

// The icons, drawn without text, compare exactly; the schematics exactly but for their names,
// which are judged as above. The JPEG encoder is deterministic, so decoded pixels compare as
// PNG's do.
TEST_P(Redrawn, MatchesTheCommittedFile)
{
    const QString file = GetParam();
    const QImage fresh(QDir(folder->path()).filePath(file));
    const QImage kept(committed.filePath(file));
    ASSERT_FALSE(kept.isNull()) << "missing: " << file.toStdString();
    ASSERT_EQ(fresh.size(), kept.size());
    int scale = 0;
    if (const Schematic* s = schematicOf(file, &scale)) {
        EXPECT_EQ(schematicDifference(grey(committed.filePath(file)),
                                      grey(QDir(folder->path()).filePath(file)),
                                      nameRegions(*s, scale), scale),
                  "")
            << file.toStdString() << ": redraw with draw_resources and commit the result";
        return;
    }
    const QImage a = fresh.convertToFormat(QImage::Format_ARGB32);
    const QImage b = kept.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0) << file.toStdString()
                            << ": redraw with draw_resources and commit the result";
}

INSTANTIATE_TEST_SUITE_P(Pictures, Redrawn, testing::ValuesIn(pictureFiles()),
                         [](const testing::TestParamInfo<QString>& test) {
                             std::string name = test.param.toStdString();
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

// ---- The comparison tells a rasteriser's text from a wrong name --------------------------------

// The test's own rendering of a name into a committed schematic: the name's box blanked, then a
// text written in the face and size the schematics use, its ink centred where the name's was.
enum class Rasteriser { Default, Unhinted, FullyHinted };

QImage rewritten(const QImage& kept, const QRect& box, const QRect& ink, const QString& text,
                 int scale, Rasteriser how, QPoint shift = {})
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12 * scale);
    font.setBold(true);
    if (how == Rasteriser::Unhinted)
        font.setHintingPreference(QFont::PreferNoHinting);
    if (how == Rasteriser::FullyHinted)
        font.setHintingPreference(QFont::PreferFullHinting);
    const QRectF area(0, 0, 40 * scale, 20 * scale);
    QImage alone(area.size().toSize(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setFont(font);
        p.drawText(area, Qt::AlignCenter, text);
    }
    QRect drawn;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixel(x, y) != qRgb(255, 255, 255))
                drawn |= QRect(x, y, 1, 1);
    QImage image = kept.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);  // painted in the file's pixels, whatever its @2x name says
    {
        QPainter p(&image);
        p.fillRect(box, Qt::white);
        p.setFont(font);
        const QPointF offset = QRectF(ink).center() - QRectF(drawn).center() + QPointF(shift);
        p.drawText(area.translated(offset.toPoint()), Qt::AlignCenter, text);
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QString wrongName(const QString& name)
{
    if (name == QStringLiteral("L"))
        return QStringLiteral("C");
    if (name == QStringLiteral("C"))
        return QStringLiteral("L");
    return QString(name).replace(0, 1, name.back()).replace(name.size() - 1, 1, name.front());
}

class Judged : public testing::TestWithParam<Sheet> {};

// Every name of every schematic rewritten by the test: in the committed face with other hinting
// it passes; moved by two pixels, left out or replaced by another name it fails, and the failure
// names it.
TEST_P(Judged, PassesOtherTextAndCatchesAWrongName)
{
    const Schematic& s = *GetParam().schematic;
    const int scale = GetParam().scale;
    const QImage kept = grey(committed.filePath(schematicFile(s, scale)));
    const auto regions = nameRegions(s, scale);
    ASSERT_EQ(schematicDifference(kept, kept, regions, scale), "");
    // A wire's pixel, away from every name, must come out exactly.
    QImage cut = kept;
    const QPoint onWire = wires(s).front().center() * scale;
    cut.setPixel(onWire, qRgb(255, 255, 255));
    EXPECT_EQ(schematicDifference(kept, cut, regions, scale),
              "1 pixels differ away from the names; ");
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const auto& [name, box] = regions[i];
        const QRect ink(nameBoxes(s)[i].ink.topLeft() * scale, nameBoxes(s)[i].ink.size() * scale);
        const std::string label = name.toStdString() + ": ";
        for (Rasteriser how : {Rasteriser::Default, Rasteriser::Unhinted, Rasteriser::FullyHinted})
            EXPECT_EQ(schematicDifference(kept, rewritten(kept, box, ink, name, scale, how),
                                          regions, scale),
                      "")
                << name.toStdString() << " redrawn with hinting " << static_cast<int>(how);
        const std::pair<std::string, QImage> wrong[] = {
            {"moved",
             rewritten(kept, box, ink, name, scale, Rasteriser::Default, QPoint(2 * scale, 0))},
            {"missing", rewritten(kept, box, ink, QString(), scale, Rasteriser::Default)},
            {"wrong", rewritten(kept, box, ink, wrongName(name), scale, Rasteriser::Default)},
        };
        for (const auto& [what, image] : wrong)
            EXPECT_NE(schematicDifference(kept, image, regions, scale).find(label),
                      std::string::npos)
                << name.toStdString() << " " << what << " passes";
    }
}

INSTANTIATE_TEST_SUITE_P(Schematics, Judged, testing::ValuesIn(sheets()), caseName);

// ---- Wires -------------------------------------------------------------------------------------

double distance(QPoint p, const QLine& line)
{
    const int x = std::clamp(p.x(), std::min(line.x1(), line.x2()), std::max(line.x1(), line.x2()));
    const int y = std::clamp(p.y(), std::min(line.y1(), line.y2()), std::max(line.y1(), line.y2()));
    return std::hypot(p.x() - x, p.y() - y);
}

class Wires : public testing::TestWithParam<Sheet> {};

// Across every straight wire, away from its ends and from the wires it meets, the picture shows
// exactly `scale` near-black pixels between near-white paper.
TEST_P(Wires, AreAsWideAsTheScaleAndBlack)
{
    const Schematic& s = *GetParam().schematic;
    const int scale = GetParam().scale;
    const QImage image = grey(committed.filePath(schematicFile(s, scale)));
    ASSERT_EQ(image.size(), QSize(s.width * scale, s.height * scale));
    const std::vector<QLine> all = wires(s);
    constexpr int awayFromEnds = 4, awayFromOthers = 3;
    int measured = 0, wireWorst = 0, paperWorst = 255;
    QPoint wireWorstAt, paperWorstAt;
    for (const QLine& wire : all) {
        const bool horizontal = wire.y1() == wire.y2();
        const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
        const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
        const int length = horizontal ? std::abs(wire.dx()) : std::abs(wire.dy());
        const QPoint from(std::min(wire.x1(), wire.x2()), std::min(wire.y1(), wire.y2()));
        for (int i = awayFromEnds; i <= length - awayFromEnds; ++i) {
            const QPoint at = from + step * i;
            if (std::any_of(all.begin(), all.end(), [&](const QLine& other) {
                    return &other != &wire && distance(at, other) <= awayFromOthers;
                }))
                continue;
            for (int sub = 0; sub < scale; ++sub) {
                const QPoint along = at * scale + step * sub;
                for (int k = 0; k < scale; ++k) {
                    const QPoint p = along + across * k;
                    if (level(image, p.x(), p.y()) > wireWorst)
                        std::tie(wireWorst, wireWorstAt) = std::pair(level(image, p.x(), p.y()), p);
                }
                for (const QPoint p : {along - across, along + across * scale})
                    if (level(image, p.x(), p.y()) < paperWorst)
                        std::tie(paperWorst, paperWorstAt) =
                            std::pair(level(image, p.x(), p.y()), p);
            }
            ++measured;
        }
    }
    EXPECT_GT(measured, s.width + s.height) << "most of the wiring is measured";
    EXPECT_LE(wireWorst, nearBlack)
        << "lightest wire pixel, at (" << wireWorstAt.x() << ", " << wireWorstAt.y() << ")";
    EXPECT_GE(paperWorst, nearWhite) << "darkest pixel beside a wire, at (" << paperWorstAt.x()
                                     << ", " << paperWorstAt.y() << ")";
    RecordProperty("measured", measured);
    RecordProperty("lightest_wire", wireWorst);
    RecordProperty("darkest_beside", paperWorst);
}

// The names' letters keep `nameClearance` pixels of paper from every line: in the drawing without
// its names that margin is blank, and in the committed picture nothing dark comes near a name.
TEST_P(Wires, LeaveEveryNameClear)
{
    const Schematic& s = *GetParam().schematic;
    const int scale = GetParam().scale;
    const QImage kept = grey(committed.filePath(schematicFile(s, scale)));
    const QImage lines = drawSchematic(s, scale, Names::Left);
    const QRect picture(QPoint(0, 0), kept.size());
    for (const NameBox& name : nameBoxes(s)) {
        ASSERT_FALSE(name.ink.isEmpty()) << name.name.toStdString();
        const QRect ink(name.ink.topLeft() * scale, name.ink.size() * scale);
        const int margin = nameClearance * scale;
        const QRect clear = ink.adjusted(-margin, -margin, margin, margin);
        ASSERT_TRUE(picture.contains(clear)) << name.name.toStdString();
        int darkOutside = 0, blankLines = 0, inkInside = 0;
        for (int y = clear.top(); y <= clear.bottom(); ++y)
            for (int x = clear.left(); x <= clear.right(); ++x) {
                blankLines += level(lines, x, y) == 255;
                if (ink.contains(x, y))
                    inkInside += level(kept, x, y) < dark;
                else
                    darkOutside += level(kept, x, y) < dark;
            }
        EXPECT_EQ(blankLines, clear.width() * clear.height()) << name.name.toStdString();
        EXPECT_EQ(darkOutside, 0) << name.name.toStdString();
        EXPECT_GT(inkInside, 10 * scale * scale) << name.name.toStdString() << " is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Schematics, Wires, testing::ValuesIn(sheets()), caseName);

// The pictures keep their natural sizes, which the window's layout is built on.
TEST(Schematics, KeepTheirNaturalSizes)
{
    const QSize natural[] = {{323, 157}, {318, 149}, {310, 149}, {309, 151}};
    for (std::size_t i = 0; i < schematics.size(); ++i)
        for (int scale : schematicScales)
            EXPECT_EQ(QImage(committed.filePath(schematicFile(schematics[i], scale))).size(),
                      natural[i] * scale)
                << schematics[i].file << " at " << scale;
}

}  // namespace
}  // namespace tonvella::drawing

int main(int argc, char** argv)
{
    return tonvella::runQtTests<QGuiApplication>(argc, argv);
}
