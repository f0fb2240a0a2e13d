// The committed pictures against the code that draws them: redrawn, they come out the same; the
// schematics' wires are one black pixel wide (two at 200 %) and every name stands clear of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "resources/drawing.h"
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

// ---- Redrawn pictures are the committed ones -------------------------------------------------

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

TEST_P(Redrawn, MatchesTheCommittedFile)
{
    const QString file = GetParam();
    const QImage fresh(QDir(folder->path()).filePath(file));
    const QImage kept(committed.filePath(file));
    ASSERT_FALSE(kept.isNull()) << "missing: " << file.toStdString();
    ASSERT_EQ(fresh.size(), kept.size());
    // The JPEG encoder is deterministic, so decoded pixels compare exactly, as PNG's do.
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

// ---- Wires -------------------------------------------------------------------------------------

struct Sheet {
    const Schematic* schematic;
    int scale;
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
            all.push_back({&s, scale});
    return all;
}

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

INSTANTIATE_TEST_SUITE_P(Schematics, Wires, testing::ValuesIn(sheets()),
                         [](const testing::TestParamInfo<Sheet>& test) {
                             return std::string(test.param.schematic->file) + "_x" +
                                    std::to_string(test.param.scale);
                         });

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
