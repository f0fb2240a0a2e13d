#pragma once

#include <QFont>

namespace tonvella {

enum class Typeface;

// The form asks for "MS Sans Serif"; where it is missing, a face of close metrics stands in. Where
// that face is larger than the one the form was designed for, every form font shrinks by the one
// factor that fits every caption in its box again; never enlarges. Call once, after the
// application object exists and before the window is built. Only the form's own controls take
// these fonts: menus, tooltips and the message box keep the desktop's font and size.
void installFonts();

QFont formFont(bool bold = false, double pointSize = 8.25);

// The font of a row of the control table.
QFont typefaceFont(Typeface typeface);

}  // namespace tonvella
