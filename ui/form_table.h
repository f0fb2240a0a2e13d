#pragma once

// Everything the window shows, as a designer's form file would describe it: one row a control,
// geometry in twips relative to the client area.
#include <array>
#include <cstddef>
#include <string_view>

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
    const char* caption;           // UTF-8; for a picture, its resource
    Typeface typeface;
    bool centred;
    const char* accessibleName;  // for a screen reader; empty where the caption says it all
    const char* toolTip;         // UTF-8; empty for none (an entry adds entryHint)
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
// so that the lower schematics and "Esci" are never cut off under a title bar.
inline constexpr FormWindow formWindow{"Tonvella", 1140, 1740, 8520, 6315, Rgb{255, 128, 0}};

// Text and lines on the orange and on the white are always black, whatever the desktop's theme.
inline constexpr Rgb ink{0, 0, 0};
inline constexpr Rgb paper{255, 255, 255};

// The most characters an entry holds: far beyond any number a person writes (the longest exact
// decimal form of a double has about 1100 characters), yet short enough that the line edit, which
// lays its whole text out again on every edit and cursor blink, stays idle and answers each paste,
// key and click within a frame. Measured with bench/paste_probe, a paste stops fitting in 16 ms
// between 16000 and 32000 characters, Qt's default 32767 included.
inline constexpr int entryMaxLength = 4096;

// The items of a result box's menu, and the title of the message box.
inline constexpr const char* copyValueItem = "Copia il valore";
inline constexpr const char* copyAllItem = "Copia tutti i risultati";
inline constexpr const char* messageTitle = "tonvella";

// What the entries accept, in the words of their error messages: the rest of each entry's
// tooltip, broken so that the tooltip stays narrow.
inline constexpr const char* entryHint =
    "Puoi scrivere soltanto numeri razionali con il punto come separatore decimale,\n"
    "anche in forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3";

// The table order is the order of construction, and so the stacking: a later row lies on top.
inline constexpr std::array controls{
    // Headings.
    Control{"Label1", ControlKind::Caption, 105, 105, 4215, 330,
            "Rete adattatrice di impedenza a L", Typeface::FormHeading, false, "", ""},
    Control{"Label2", ControlKind::Caption, 105, 525, 8940, 225,
            "Dati : Rs; RL ; f   trovo L e C che permettono il massimo trasferimento di energia "
            "dal generatore al carico (adattamento)",
            Typeface::WindowDefault, false, "", ""},
    Control{"Label15", ControlKind::Caption, 105, 840, 4530, 435,
            "Scrivi i valori di Rs, RL, f e premi Calcola, lo schema della rete comparirà  qui "
            "sotto",
            Typeface::WindowDefault, false, "", ""},

    // Inputs: quantity, entry box, unit.
    Control{"Label8", ControlKind::Caption, 5145, 840, 435, 225, "f", Typeface::FormBold, true, "",
            ""},
    Control{"Text1", ControlKind::Entry, 5775, 840, 1905, 330, "", Typeface::WindowDefault, false,
            "f [MHz]", "Frequenza f, in MHz."},
    Control{"Label16", ControlKind::Caption, 7875, 840, 540, 330, "[MHz]", Typeface::FormBold,
            false, "megahertz", ""},
    Control{"Label6", ControlKind::Caption, 5145, 1260, 435, 330, "RL", Typeface::FormBold, true,
            "", ""},
    Control{"Text2", ControlKind::Entry, 5775, 1260, 1905, 330, "", Typeface::WindowDefault, false,
            "RL [Ω]", "Resistenza del carico RL, in ohm (Ω)."},
    Control{"Label17", ControlKind::Caption, 7875, 1260, 330, 330, "[Ω]", Typeface::FormBold, false,
            "ohm", ""},
    Control{"Label5", ControlKind::Caption, 5145, 1680, 435, 330, "Rs", Typeface::FormBold, true,
            "", ""},
    Control{"Text3", ControlKind::Entry, 5775, 1680, 1905, 330, "", Typeface::WindowDefault, false,
            "Rs [Ω]", "Resistenza del generatore Rs, in ohm (Ω)."},
    Control{"Label18", ControlKind::Caption, 7875, 1680, 330, 330, "[Ω]", Typeface::FormBold, false,
            "ohm", ""},

    // Results: quantity, result box, unit. A result box's name for a screen reader is made of
    // its quantity, value and unit (resultBoxes below).
    Control{"Label9", ControlKind::Caption, 5355, 2520, 330, 225, "L ", Typeface::FormBold, true,
            "", ""},
    Control{"Label3", ControlKind::Result, 5880, 2520, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label19", ControlKind::Caption, 7875, 2625, 435, 330, "[uH]", Typeface::FormBold,
            false, "microhenry", ""},
    Control{"Label10", ControlKind::Caption, 5250, 3045, 435, 225, "C", Typeface::FormBold, true,
            "", ""},
    Control{"Label4", ControlKind::Result, 5880, 3045, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label20", ControlKind::Caption, 7875, 3045, 330, 330, "[pF]", Typeface::FormBold,
            false, "picofarad", ""},
    Control{"Label13", ControlKind::Caption, 5250, 3780, 540, 330, "L1", Typeface::FormBold, true,
            "", ""},
    Control{"Label11", ControlKind::Result, 5880, 3780, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label21", ControlKind::Caption, 7875, 3885, 435, 330, "[uH]", Typeface::FormBold,
            false, "microhenry", ""},
    Control{"Label14", ControlKind::Caption, 5250, 4305, 435, 225, "C1", Typeface::FormBold, true,
            "", ""},
    Control{"Label12", ControlKind::Result, 5880, 4305, 1800, 330, "", Typeface::WindowDefault,
            false, "", ""},
    Control{"Label22", ControlKind::Caption, 7875, 4410, 330, 330, "[pF]", Typeface::FormBold,
            false, "picofarad", ""},

    // Buttons.
    Control{"Command1", ControlKind::Button, 5145, 5040, 960, 330, "Calcola", Typeface::FormBold,
            false, "", ""},
    Control{"Command2", ControlKind::Button, 6720, 5040, 960, 330, "Azzera", Typeface::FormBold,
            false, "", ""},
    Control{"Command3", ControlKind::Button, 5985, 5565, 960, 330, "Esci", Typeface::FormBold,
            false, "", ""},

    // Schematics: the upper slot holds the L and C form, the lower one the L1 and C1 form.
    Control{"Image1", ControlKind::Picture, 105, 1260, 4905, 2415, ":/image1.jpg",
            Typeface::WindowDefault, false,
            "Schema passa-basso: C in parallelo al generatore, L in serie verso il carico", ""},
    Control{"Image2", ControlKind::Picture, 105, 3885, 4830, 2295, ":/image2.jpg",
            Typeface::WindowDefault, false,
            "Schema passa-alto: L1 in parallelo al generatore, C1 in serie verso il carico", ""},
    Control{"Image3", ControlKind::Picture, 105, 1260, 4710, 2295, ":/image3.jpg",
            Typeface::WindowDefault, false,
            "Schema passa-basso: L in serie dal generatore, C in parallelo al carico", ""},
    Control{"Image4", ControlKind::Picture, 105, 3885, 4695, 2325, ":/image4.jpg",
            Typeface::WindowDefault, false,
            "Schema passa-alto: C1 in serie dal generatore, L1 in parallelo al carico", ""},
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

// The result boxes in the order of the outcome's results (L, C, L1, C1): what each holds, as a
// screen reader and the clipboard name it.
struct ResultBoxRow {
    std::size_t control;
    const char* quantity;
    const char* unit;  // UTF-8
};

inline constexpr std::array resultBoxes{
    ResultBoxRow{controlIndex("Label3", ControlKind::Result), "L", "µH"},
    ResultBoxRow{controlIndex("Label4", ControlKind::Result), "C", "pF"},
    ResultBoxRow{controlIndex("Label11", ControlKind::Result), "L1", "µH"},
    ResultBoxRow{controlIndex("Label12", ControlKind::Result), "C1", "pF"},
};

// The two pairs of schematics, each as its upper and lower picture.
inline constexpr std::array generatorSidePictures{controlIndex("Image1", ControlKind::Picture),
                                                  controlIndex("Image2", ControlKind::Picture)};
inline constexpr std::array loadSidePictures{controlIndex("Image3", ControlKind::Picture),
                                             controlIndex("Image4", ControlKind::Picture)};

// Keyboard focus, round and round; the first has the focus when the window opens.
inline constexpr std::array focusOrder{calculateButton,  entryControls[0], entryControls[1],
                                       entryControls[2], clearButton,      exitButton};

}  // namespace tonvella
