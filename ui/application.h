#pragma once

namespace tonvella {

// What the program sets up once its application object exists and before its window is made:
// its name, the form's fonts, Qt's texts in Italian, and how a screen reader sees the window.
void prepareApplication();

}  // namespace tonvella
