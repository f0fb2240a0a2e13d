#pragma once

namespace tonvella {

// What the program sets up once its application object exists and before its window is made:
// its name, the form's fonts, Qt's own texts (the entry boxes' menu, the message box's button) in
// Italian as the rest of the window whatever the desktop's language, and how a screen reader
// sees the window.
void prepareApplication();

}  // namespace tonvella
