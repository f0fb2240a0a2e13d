// The drawings behind the pictures the program embeds: the four schematics and the window icon.
// draw_resources writes them into resources/; the picture tests redraw them and compare.
#pragma once

#include <QImage>
#include <QLine>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/parts.h"
#include "core/shunt_side.h"

namespace tonvella::drawing {

enum class Element { Inductor, Capacitor };

// An element's symbol, for a part of the table: a coil or a capacitor.
constexpr Element elementOf(const Part& p)
{
    return p.inductor() ? Element::Inductor : Element::Capacitor;
}

// One schematic: a form's series part in the top wire, its shunt part as a branch between the
// wires, on the side the resistances put it (near the generator or near the load). The parts,
// their kinds and names are the part table's.
struct Schematic {
    const char* file;
    int width, height;  // natural size, pixels
    Form form;
    DiagramPair side;

    constexpr bool shuntAtGenerator() const { return side == DiagramPair::GeneratorSide; }
    constexpr const Part& seriesPart() const { return partOf(form, Placement::Series); }
    constexpr const Part& shuntPart() const { return partOf(form, Placement::Shunt); }
};

inline constexpr std::array<Schematic, 4> schematics{{
    {"image1", 323, 157, Form::LowPass, DiagramPair::GeneratorSide},
    {"image2", 318, 149, Form::HighPass, DiagramPair::GeneratorSide},
    {"image3", 310, 149, Form::LowPass, DiagramPair::LoadSide},
    {"image4", 309, 151, Form::HighPass, DiagramPair::LoadSide},
}};

inline constexpr std::array<int, 2> schematicScales{1, 2};
// The sizes the icon is drawn at, as the build lists them once (CMakeLists.txt).
inline constexpr std::array iconSizes{TONVELLA_ICON_SIZES};
inline constexpr int jpegQuality = 98;  // wires stay black on white, without grey ringing

enum class Names { Drawn, Left };

// A schematic at 1 or 2 times its natural size, greyscale, black on white.
QImage drawSchematic(const Schematic& s, int scale, Names names = Names::Drawn);

// The straight wires of a schematic at its natural size: each line runs from pixel to pixel.
std::vector<QLine> wires(const Schematic& s);

struct NameBox {
    QString name;
    QRect ink;  // the pixels the name's letters touch, at the natural size
};
std::vector<NameBox> nameBoxes(const Schematic& s);

// A network between a generator and a load R + jX, in the schematics' style: the generator with
// Rs and Vs on the left, the load on the right as R above its reactance X (a coil or a capacitor;
// none for a resistive load), and between them a series part in the top wire and a shunt part as a
// branch near the generator or near the load, either of them absent for a one-part network (the
// wire then runs straight through). Each part carries its name.
struct LoadSchematic {
    bool shuntAtGenerator = false;
    std::optional<Element> series;
    QString seriesName;
    std::optional<Element> shunt;
    QString shuntName;
    std::optional<Element> loadReactance;
};
inline constexpr int loadSchematicWidth = 340;
inline constexpr int loadSchematicHeight = 157;

// That network at any scale, for a screen of that device pixel ratio: the image's own ratio is
// set to it, so it shows at the natural size in logical pixels. Wires lie on whole device pixels.
QImage drawLoadSchematic(const LoadSchematic& s, double scale);

QImage drawIcon(int size);

QString schematicFile(const Schematic& s, int scale);  // "image1.jpg", "image1@2x.jpg"
QString iconFile(int size);                            // "icon16.png"

// Writes every picture into folder; false if one could not be written.
bool drawAll(const QString& folder);

}  // namespace tonvella::drawing
