#pragma once

class QColor;
class QWidget;

namespace tonvella {

struct Rgb;

// Whether a colour is dark: white stands out from it more than black does, by the contrast ratio
// of the accessibility guidelines (WCAG 2). The one rule for a dark theme, read from its window's
// colour (the plot takes its dark colours), and for a dark button face (the focus mark's inner
// ring turns white). A rule of lightness would call a saturated blue light, where black on it
// reaches only 2.4:1.
bool isDark(const QColor& colour);

// Fills the widget with a background of the form's own and draws its text and border in black on
// it, whatever the desktop's theme: a dark theme's light text would vanish on the orange or white.
// Only those two roles are fixed, so the entries and buttons on the form keep the theme's colours.
void paintInkOn(QWidget* widget, Rgb background);

// Draws a widget's single-line border in its ink, on the outermost device pixels that the widget
// covers. A scaled desktop (125 %, 175 %) puts a widget's edges between device pixels; Qt rounds
// each edge of the area a widget paints on its own, so a border drawn in logical pixels can fall
// just outside that area and vanish, or leave a pixel of the box's paper beyond it. The line is
// one logical pixel wide, rounded to whole device pixels. Call at the end of the paint event.
void drawBorder(QWidget* widget);

// Draws the keyboard's focus mark round a button on the orange, on its outermost device pixels:
// two rings of one logical pixel each, the outer black, which stands out from the orange at 8:1,
// the inner black on a light face and white on a dark one (isDark), so that it stands out from the
// face at 3:1 or more. No one colour does both: black fades into a dark face, white into the
// orange.
void drawFocusMark(QWidget* button);

}  // namespace tonvella
