#pragma once

class QWidget;

namespace tonvella {

struct Rgb;

// Fills the widget with a background of the form's own and draws its text and border in black on
// it, whatever the desktop's theme: a dark theme's light text would vanish on the orange or white.
// Only those two roles are fixed, so the entries and buttons on the form keep the theme's colours.
void paintInkOn(QWidget* widget, Rgb background);

// Gives a button on the orange a focus mark dark enough to stand out from it; the button's face
// and text keep the theme's colours.
void markFocusOnOrange(QWidget* button);

}  // namespace tonvella
