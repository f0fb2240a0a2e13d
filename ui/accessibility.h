#pragma once

namespace tonvella {

// Makes the window read as a frame to a screen reader, so that its title is announced; a plain
// top-level widget would be a "filler". Call once, before the window is made.
void installAccessibility();

}  // namespace tonvella
