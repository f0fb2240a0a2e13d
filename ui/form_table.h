#pragma once

// Everything the window shows, as a designer's form file would describe it: one row a control,
// geometry in twips relative to the client area.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/parts.h"
#include "ui/texts.h"

namespace tonvella {

enum class ControlKind {
    Caption,  // static text on the window's orange
    Result,   // white box with a border, where a computed value appears
    Entry,    // single-line entry box, text right-aligned
    Button,
    Picture,  // a schematic in a bordered view, hidden at start
};

enum class Typeface {
    WindowDefault,  // the window's default font
    FormBold,       // "MS Sans Serif" bold, 8.25 points
    FormHeading,    // "MS Sans Serif" bold, 12 points
};

struct Control {
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;  // twips
    const char* caption;           // for a picture, its resource
    Typeface typeface;
    bool centred;
    const char* accessibleName;  // for a screen reader; empty where the caption says it all
    const char* toolTip;         // empty for none (an entry adds texts::entryHint)
};

struct Rgb {
    int red, green, blue;
};

struct FormWindow {
    const char* caption;
    int left, top;                  // twips, the frame's top-left on the screen
    int clientWidth, clientHeight;  // twips
    Rgb background;
};

// The client area is the controls' extent plus the 105-twip margin the layout keeps on its left,
// so that the lower schematics and texts::exit are never cut off under a title bar.
inline constexpr FormWindow formWindow{texts::windowTitle, 1140, 1740, 8520, 6315,
                                       Rgb{255, 128, 0}};

// Text and lines on the orange and on the white are always black, whatever the desktop's theme.
inline constexpr Rgb ink{0, 0, 0};
inline constexpr Rgb paper{255, 255, 255};

// The most characters an entry holds: far beyond any number a person writes (the longest exact
// decimal form of a double has about 1100 characters), yet short enough that the line edit, which
// lays its whole text out again on every edit and cursor blink, stays idle and answers each paste,
// key and click within a frame. Measured with bench/paste_probe, a paste stops fitting in 16 ms
// between 16000 and 32000 characters, Qt's default 32767 included.
inline constexpr int entryMaxLength = 4096;

// The table order is the order of construction, and so the stacking: a later row lies on top.
inline constexpr std::array controls{
    // Headings.
    Control{"Label1", ControlKind::Caption, 105, 105, 4215, 330, texts::heading,
            Typeface::FormHeading, false, "", ""},
    Control{"Label2", ControlKind::Caption, 105, 525, 8940, 225, texts::purpose,
            Typeface::WindowDefault, false, "", ""},
    Control{"Label15", ControlKind::Caption, 105, 840, 4530, 435, texts::instructions,
            Typeface::WindowDefault, false, "", ""},

    // Inputs: quantity, entry box, unit.
    Control{"Label8", ControlKind::Caption, 5145, 840, 435, 225, texts::frequency,
            Typeface::FormBold, true, "", ""},
    Control{"Text1", ControlKind::Entry, 5775, 840, 1905, 330, "", Typeface::WindowDefault, false,
            texts::frequencyEntryName, texts::frequencyEntryTip},
    Control{"Label16", ControlKind::Caption, 7875, 840, 540, 330, texts::megahertz,
            Typeface::FormBold, false, texts::megahertzSpoken, ""},
    Control{"Label6", ControlKind::Caption, 5145, 1260, 435, 330, texts::load, Typeface::FormBold,
            true, "", ""},
    Control{"Text2", ControlKind::Entry, 5775, 1260, 1905, 330, "", Typeface::WindowDefault, false,
            texts::loadEntryName, texts::loadEntryTip},
    Control{"Label17", ControlKind::Caption, 7875, 1260, 330, 330, texts::ohms, Typeface::FormBold,
            false, texts::ohmsSpoken, ""},
    Control{"Label5", ControlKind::Caption, 5145, 1680, 435, 330, texts::generator,
            Typeface::FormBold, true, "", ""},
    Control{"Text3", ControlKind::Entry, 5775, 1680, 1905, 330, "", Typeface::WindowDefault, false,
            texts::generatorEntryName, texts::generatorEntryTip},
    Control{"Label18", ControlKind::Caption, 7875, 1680, 330, 330, texts::ohms, Typeface::FormBold,
            false, texts::ohmsSpoken, ""},

    // Results: quantity, result box, unit. A result box's name for a screen reader is made of
    // its quantity, value and unit (resultBoxes below).
    Control{"Label9", ControlKind::Caption, 5355, 2520, 330, 225, texts::lowPassSeries,
            Typeface::FormBold, true, "", ""},
    Control{"Label3", ControlKind::Result, 5880, 2520, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label19", ControlKind::Caption, 7875, 2625, 435, 330, texts::microhenries,
            Typeface::FormBold, false, texts::microhenriesSpoken, ""},
    Control{"Label10", ControlKind::Caption, 5250, 3045, 435, 225, texts::lowPassShunt,
            Typeface::FormBold, true, "", ""},
    Control{"Label4", ControlKind::Result, 5880, 3045, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label20", ControlKind::Caption, 7875, 3045, 330, 330, texts::picofarads,
            Typeface::FormBold, false, texts::picofaradsSpoken, ""},
    Control{"Label13", ControlKind::Caption, 5250, 3780, 540, 330, texts::highPassShunt,
            Typeface::FormBold, true, "", ""},
    Control{"Label11", ControlKind::Result, 5880, 3780, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label21", ControlKind::Caption, 7875, 3885, 435, 330, texts::microhenries,
            Typeface::FormBold, false, texts::microhenriesSpoken, ""},
    Control{"Label14", ControlKind::Caption, 5250, 4305, 435, 225, texts::highPassSeries,
            Typeface::FormBold, true, "", ""},
    Control{"Label12", ControlKind::Result, 5880, 4305, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label22", ControlKind::Caption, 7875, 4410, 330, 330, texts::picofarads,
            Typeface::FormBold, false, texts::picofaradsSpoken, ""},

    // Buttons.
    Control{"Command1", ControlKind::Button, 5145, 5040, 960, 330, texts::calculate,
            Typeface::FormBold, false, "", ""},
    Control{"Command2", ControlKind::Button, 6720, 5040, 960, 330, texts::clear, Typeface::FormBold,
            false, "", ""},
    Control{"Command3", ControlKind::Button, 5985, 5565, 960, 330, texts::exit, Typeface::FormBold,
            false, "", ""},

    // Schematics: the upper slot holds the L and C form, the lower one the L1 and C1 form.
    Control{"Image1", ControlKind::Picture, 105, 1260, 4905, 2415, ":/image1.jpg",
            Typeface::WindowDefault, false, texts::generatorSideLowPass, ""},
    Control{"Image2", ControlKind::Picture, 105, 3885, 4830, 2295, ":/image2.jpg",
            Typeface::WindowDefault, false, texts::generatorSideHighPass, ""},
    Control{"Image3", ControlKind::Picture, 105, 1260, 4710, 2295, ":/image3.jpg",
            Typeface::WindowDefault, false, texts::loadSideLowPass, ""},
    Control{"Image4", ControlKind::Picture, 105, 3885, 4695, 2325, ":/image4.jpg",
            Typeface::WindowDefault, false, texts::loadSideHighPass, ""},
};

// The row of the control with this name and kind. Used only in constant expressions: a name that
// is not in the table, or a row of another kind, stops the build.
consteval std::size_t controlIndex(std::string_view name, ControlKind kind)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name && controls[i].kind == kind)
            return i;
    throw "no control of that name and kind in the table";
}

// The controls the commands work on: the entries f, RL, Rs, and the buttons.
inline constexpr std::array entryControls{controlIndex("Text1", ControlKind::Entry),
                                          controlIndex("Text2", ControlKind::Entry),
                                          controlIndex("Text3", ControlKind::Entry)};
inline constexpr std::size_t calculateButton = controlIndex("Command1", ControlKind::Button);
inline constexpr std::size_t clearButton = controlIndex("Command2", ControlKind::Button);
inline constexpr std::size_t exitButton = controlIndex("Command3", ControlKind::Button);

// The result boxes in the order of the outcome's results and of the core's part table (L, C, L1,
// C1): the part each holds, and what a screen reader and the tooltips say of it.
struct ResultBoxRow {
    std::size_t control;
    const Part* part;         // its symbol names the quantity, its unit the value's
    const char* role;         // what the part is, in its form
    const char* description;  // the tooltip while the box is empty
};

inline constexpr std::array resultBoxes{
    ResultBoxRow{controlIndex("Label3", ControlKind::Result), &parts.at(0),
                 texts::lowPassSeriesRole, texts::lowPassSeriesEmpty},
    ResultBoxRow{controlIndex("Label4", ControlKind::Result), &parts.at(1), texts::lowPassShuntRole,
                 texts::lowPassShuntEmpty},
    ResultBoxRow{controlIndex("Label11", ControlKind::Result), &parts.at(2),
                 texts::highPassShuntRole, texts::highPassShuntEmpty},
    ResultBoxRow{controlIndex("Label12", ControlKind::Result), &parts.at(3),
                 texts::highPassSeriesRole, texts::highPassSeriesEmpty},
};
static_assert(resultBoxes.size() == parts.size());

// The box that holds a part.
constexpr const ResultBoxRow& resultBoxOf(const Part& part)
{
    return resultBoxes[static_cast<std::size_t>(&part - parts.data())];
}

// The two pairs of schematics, each as its upper and lower picture.
inline constexpr std::array generatorSidePictures{controlIndex("Image1", ControlKind::Picture),
                                                  controlIndex("Image2", ControlKind::Picture)};
inline constexpr std::array loadSidePictures{controlIndex("Image3", ControlKind::Picture),
                                             controlIndex("Image4", ControlKind::Picture)};

// Keyboard focus, round and round; the first has the focus when the window opens.
inline constexpr std::array focusOrder{calculateButton,  entryControls[0], entryControls[1],
                                       entryControls[2], clearButton,      exitButton};

}  // namespace tonvella
