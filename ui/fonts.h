#pragma once

#include <QFont>

namespace tonvella {

enum class Typeface;

// The form asks for "MS Sans Serif"; where it is missing, a face of close metrics stands in, so
// every caption fits its box as designed. Call once, after the application object exists; it
// also makes that face the application's default font instead of the desktop's.
void installFonts();

// Where the face that stands in is larger than the one the form was designed for, shrinks every
// form font by the one factor that fits every caption in its box again; never enlarges them. Call
// once, after installFonts and before the window is built.
void fitFormFonts();

QFont formFont(bool bold = false, double pointSize = 8.25);

// The font of a row of the control table.
QFont typefaceFont(Typeface typeface);

}  // namespace tonvella
