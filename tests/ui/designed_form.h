#pragma once

// The tests' one copy of the window as it was designed: every control's name, place and size in
// twips, caption and font, typed here once and never taken from the table the window is built
// from, so that a slip in that table shows up as a difference.
#include <array>

namespace tonvella::designed {

enum class Kind { Caption, Result, Entry, Button, Picture };

enum class Font {
    Default,  // the window's default font, the designed "MS Sans Serif" 8.25 points
    Bold,     // "MS Sans Serif" bold, 8.25 points
    Heading,  // "MS Sans Serif" bold, 12 points
};

struct Control {
    const char* name;
    Kind kind;
    int left, top, width, height;  // twips
    const char* caption;           // UTF-8
    Font font;
    bool centred;
};

// The window: its caption, the frame's top-left on the screen and the client area, in twips.
inline constexpr const char* windowTitle = "Tonvella";
inline constexpr int windowLeft = 1140, windowTop = 1740;
inline constexpr int clientWidth = 8520, clientHeight = 6315;

// 15 twips make one pixel at 96 dots per inch; every designed figure is a whole number of pixels.
constexpr int pixels(int twips)
{
    return twips / 15;
}

inline constexpr double defaultPoints = 8.25;
constexpr double points(Font font)
{
    return font == Font::Heading ? 12 : defaultPoints;
}

inline constexpr std::array controls{
    Control{"Label1", Kind::Caption, 105, 105, 4215, 330, "Rete adattatrice di impedenza a L",
            Font::Heading, false},
    Control{"Label2", Kind::Caption, 105, 525, 8940, 225,
            "Dati : Rs; RL ; f   trovo L e C che permettono il massimo trasferimento di energia "
            "dal generatore al carico (adattamento)",
            Font::Default, false},
    Control{"Label15", Kind::Caption, 105, 840, 4530, 435,
            "Scrivi i valori di Rs, RL, f e premi Calcola, lo schema della rete comparir\u00e0  "
            "qui sotto",
            Font::Default, false},

    Control{"Label8", Kind::Caption, 5145, 840, 435, 225, "f", Font::Bold, true},
    Control{"Text1", Kind::Entry, 5775, 840, 1905, 330, "", Font::Default, false},
    Control{"Label16", Kind::Caption, 7875, 840, 540, 330, "[MHz]", Font::Bold, false},
    Control{"Label6", Kind::Caption, 5145, 1260, 435, 330, "RL", Font::Bold, true},
    Control{"Text2", Kind::Entry, 5775, 1260, 1905, 330, "", Font::Default, false},
    Control{"Label17", Kind::Caption, 7875, 1260, 330, 330, "[\u03a9]", Font::Bold, false},
    Control{"Label5", Kind::Caption, 5145, 1680, 435, 330, "Rs", Font::Bold, true},
    Control{"Text3", Kind::Entry, 5775, 1680, 1905, 330, "", Font::Default, false},
    Control{"Label18", Kind::Caption, 7875, 1680, 330, 330, "[\u03a9]", Font::Bold, false},

    Control{"Label9", Kind::Caption, 5355, 2520, 330, 225, "L ", Font::Bold, true},
    Control{"Label3", Kind::Result, 5880, 2520, 1800, 330, "", Font::Default, false},
    Control{"Label19", Kind::Caption, 7875, 2625, 435, 330, "[uH]", Font::Bold, false},
    Control{"Label10", Kind::Caption, 5250, 3045, 435, 225, "C", Font::Bold, true},
    Control{"Label4", Kind::Result, 5880, 3045, 1800, 330, "", Font::Default, false},
    Control{"Label20", Kind::Caption, 7875, 3045, 330, 330, "[pF]", Font::Bold, false},
    Control{"Label13", Kind::Caption, 5250, 3780, 540, 330, "L1", Font::Bold, true},
    Control{"Label11", Kind::Result, 5880, 3780, 1800, 330, "", Font::Default, false},
    Control{"Label21", Kind::Caption, 7875, 3885, 435, 330, "[uH]", Font::Bold, false},
    Control{"Label14", Kind::Caption, 5250, 4305, 435, 225, "C1", Font::Bold, true},
    Control{"Label12", Kind::Result, 5880, 4305, 1800, 330, "", Font::Default, false},
    Control{"Label22", Kind::Caption, 7875, 4410, 330, 330, "[pF]", Font::Bold, false},

    Control{"Command1", Kind::Button, 5145, 5040, 960, 330, "Calcola", Font::Bold, false},
    Control{"Command2", Kind::Button, 6720, 5040, 960, 330, "Azzera", Font::Bold, false},
    Control{"Command3", Kind::Button, 5985, 5565, 960, 330, "Esci", Font::Bold, false},

    // A picture's view is its picture plus the border, so only its place is designed here.
    Control{"Image1", Kind::Picture, 105, 1260, 4905, 2415, "", Font::Default, false},
    Control{"Image2", Kind::Picture, 105, 3885, 4830, 2295, "", Font::Default, false},
    Control{"Image3", Kind::Picture, 105, 1260, 4710, 2295, "", Font::Default, false},
    Control{"Image4", Kind::Picture, 105, 3885, 4695, 2325, "", Font::Default, false},
};

}  // namespace tonvella::designed
