#pragma once

// Everything the window shows, as a designer's form file would describe it: one row a control,
// geometry in twips relative to the client area.
#include <array>

namespace tonvella {

enum class Kind {
    Caption,  // static text on the window's orange
    Result,   // white box with a border, where a computed value appears
    Entry,    // single-line entry box, text right-aligned
    Button,
    Picture,  // a schematic in a bordered view, hidden at start
};

enum class Face {
    Default,  // the window's default font
    Bold,     // "MS Sans Serif" bold, 8.25 points
    Heading,  // "MS Sans Serif" bold, 12 points
};

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // twips
    const char* caption;           // UTF-8; for a picture, its resource
    Face face;
    bool centred;
    const char* accessibleName;  // for a screen reader; empty where the caption says it all
};

struct Rgb {
    int red, green, blue;
};

struct Window {
    const char* caption;
    int left, top;                  // twips, the frame's top-left on the screen
    int clientWidth, clientHeight;  // twips
    Rgb background;
};

// The client area is the controls' extent plus the 105-twip margin the layout keeps on its left,
// so that the lower schematics and "Esci" are never cut off under a title bar.
inline constexpr Window form1{"Tonvella", 1140, 1740, 8520, 6315, Rgb{255, 128, 0}};

inline constexpr Rgb resultBackground{255, 255, 255};

// The table order is the order of construction, and so the stacking: a later row lies on top.
inline constexpr std::array controls{
    // Headings.
    Control{"Label1", Kind::Caption, 105, 105, 4215, 330, "Rete adattatrice di impedenza a L",
            Face::Heading, false, ""},
    Control{"Label2", Kind::Caption, 105, 525, 8940, 225,
            "Dati : Rs; RL ; f   trovo L e C che permettono il massimo trasferimento di energia "
            "dal generatore al carico (adattamento)",
            Face::Default, false, ""},
    Control{"Label15", Kind::Caption, 105, 840, 4530, 435,
            "Scrivi i valori di Rs, RL, f e premi Calcola, lo schema della rete comparirà  qui "
            "sotto",
            Face::Default, false, ""},

    // Inputs: quantity, entry box, unit.
    Control{"Label8", Kind::Caption, 5145, 840, 435, 225, "f", Face::Bold, true, ""},
    Control{"Text1", Kind::Entry, 5775, 840, 1905, 330, "", Face::Default, false, "f [MHz]"},
    Control{"Label16", Kind::Caption, 7875, 840, 540, 330, "[MHz]", Face::Bold, false, ""},
    Control{"Label6", Kind::Caption, 5145, 1260, 435, 330, "RL", Face::Bold, true, ""},
    Control{"Text2", Kind::Entry, 5775, 1260, 1905, 330, "", Face::Default, false, "RL [Ω]"},
    Control{"Label17", Kind::Caption, 7875, 1260, 330, 330, "[Ω]", Face::Bold, false, "ohm"},
    Control{"Label5", Kind::Caption, 5145, 1680, 435, 330, "Rs", Face::Bold, true, ""},
    Control{"Text3", Kind::Entry, 5775, 1680, 1905, 330, "", Face::Default, false, "Rs [Ω]"},
    Control{"Label18", Kind::Caption, 7875, 1680, 330, 330, "[Ω]", Face::Bold, false, "ohm"},

    // Results: quantity, result box, unit.
    Control{"Label9", Kind::Caption, 5355, 2520, 330, 225, "L ", Face::Bold, true, ""},
    Control{"Label3", Kind::Result, 5880, 2520, 1800, 330, "", Face::Default, false, "L [µH]"},
    Control{"Label19", Kind::Caption, 7875, 2625, 435, 330, "[uH]", Face::Bold, false, ""},
    Control{"Label10", Kind::Caption, 5250, 3045, 435, 225, "C", Face::Bold, true, ""},
    Control{"Label4", Kind::Result, 5880, 3045, 1800, 330, "", Face::Default, false, "C [pF]"},
    Control{"Label20", Kind::Caption, 7875, 3045, 330, 330, "[pF]", Face::Bold, false, ""},
    Control{"Label13", Kind::Caption, 5250, 3780, 540, 330, "L1", Face::Bold, true, ""},
    Control{"Label11", Kind::Result, 5880, 3780, 1800, 330, "", Face::Default, false, "L1 [µH]"},
    Control{"Label21", Kind::Caption, 7875, 3885, 435, 330, "[uH]", Face::Bold, false, ""},
    Control{"Label14", Kind::Caption, 5250, 4305, 435, 225, "C1", Face::Bold, true, ""},
    Control{"Label12", Kind::Result, 5880, 4305, 1800, 330, "", Face::Default, false, "C1 [pF]"},
    Control{"Label22", Kind::Caption, 7875, 4410, 330, 330, "[pF]", Face::Bold, false, ""},

    // Buttons.
    Control{"Command1", Kind::Button, 5145, 5040, 960, 330, "Calcola", Face::Bold, false, ""},
    Control{"Command2", Kind::Button, 6720, 5040, 960, 330, "Azzera", Face::Bold, false, ""},
    Control{"Command3", Kind::Button, 5985, 5565, 960, 330, "Esci", Face::Bold, false, ""},

    // Schematics: the upper slot holds the L and C form, the lower one the L1 and C1 form.
    Control{"Image1", Kind::Picture, 105, 1260, 4905, 2415, ":/image1.jpg", Face::Default, false,
            "Schema passa-basso: C in parallelo al generatore, L in serie verso il carico"},
    Control{"Image2", Kind::Picture, 105, 3885, 4830, 2295, ":/image2.jpg", Face::Default, false,
            "Schema passa-alto: L1 in parallelo al generatore, C1 in serie verso il carico"},
    Control{"Image3", Kind::Picture, 105, 1260, 4710, 2295, ":/image3.jpg", Face::Default, false,
            "Schema passa-basso: L in serie dal generatore, C in parallelo al carico"},
    Control{"Image4", Kind::Picture, 105, 3885, 4695, 2325, ":/image4.jpg", Face::Default, false,
            "Schema passa-alto: C1 in serie dal generatore, L1 in parallelo al carico"},
};

// The controls the commands work on: the entries f, RL, Rs; the results L, C, L1, C1; the
// pictures, the generator-side pair first.
inline constexpr std::array entryNames{"Text1", "Text2", "Text3"};
inline constexpr std::array resultNames{"Label3", "Label4", "Label11", "Label12"};
inline constexpr std::array generatorSidePictures{"Image1", "Image2"};
inline constexpr std::array loadSidePictures{"Image3", "Image4"};

// Keyboard focus, round and round; the first has the focus when the window opens.
inline constexpr std::array focusOrder{"Command1", "Text1",    "Text2",
                                       "Text3",    "Command2", "Command3"};

}  // namespace tonvella
