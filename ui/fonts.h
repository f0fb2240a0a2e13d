#pragma once

#include <QFont>

namespace tonvella {

// The form asks for "MS Sans Serif"; where it is missing, a face of close metrics stands in, so
// every caption fits its box as designed. Call once, after the application object exists; it
// also makes that face the application's default font instead of the desktop's.
void installFonts();

QFont formFont(bool bold = false, double pointSize = 8.25);

}  // namespace tonvella
