#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QStyle;

namespace tonvella {

// Where a window's frame goes so that it lies wholly within the available area: moved no more than
// it must, and to the area's top-left corner where it is larger than the area.
QPoint placeWithin(const QRect& frame, const QRect& available);

// The client size of a window that would be `wanted` but whose frame, `frame` larger than its
// client area, must lie within the available area: as wanted where it fits, else as large as the
// area leaves, but never below `smallest`, the size at which the window still reads.
QSize sizeWithin(const QSize& wanted, const QSize& smallest, const QSize& frame,
                 const QRect& available);

// The frame a window whose frame starts at topLeft is expected to get before the desktop has
// framed it: a title bar above the client area and a thin border around, as the style measures.
QRect expectedFrame(const QPoint& topLeft, const QSize& client, const QStyle* style);

}  // namespace tonvella
