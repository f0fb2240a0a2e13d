#pragma once

namespace tonvella {

// Qt's own texts (the entry boxes' menu, the message box's button) in Italian, as the rest of the
// window, whatever the desktop's language. Call once, after the application object exists.
void installTranslations();

}  // namespace tonvella
