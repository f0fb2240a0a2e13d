#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QStyle;

namespace tonvella {

// Where a window's frame goes so that it lies wholly within the available area: moved no more than
// it must, and to the area's top-left corner where it is larger than the area.
QPoint placeWithin(const QRect& frame, const QRect& available);

// The frame a window whose frame starts at topLeft is expected to get before the desktop has
// framed it: a title bar above the client area and a thin border around, as the style measures.
QRect expectedFrame(const QPoint& topLeft, const QSize& client, const QStyle* style);

}  // namespace tonvella
