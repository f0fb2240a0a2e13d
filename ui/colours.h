#pragma once

class QPaintEvent;
class QWidget;

namespace tonvella {

struct Rgb;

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

// Gives a button on the orange a focus mark dark enough to stand out from it; the button's face
// and text keep the theme's colours.
void markFocusOnOrange(QWidget* button);

}  // namespace tonvella
