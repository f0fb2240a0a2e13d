#pragma once

#include <QRect>

namespace tonvella {

// The layout is designed in twips (1/1440 inch); at 96 dots per inch 15 twips make one pixel.
// These are Qt's logical pixels, so a scaled desktop keeps the proportions.
constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsToPixels(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace tonvella
