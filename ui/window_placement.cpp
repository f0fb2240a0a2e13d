/*
 * Fits a framed window into an area by plain arithmetic, clamping position one axis at a time.
 */
#include "ui/window_placement.h"

#include <QStyle>
#include <algorithm>

namespace tonvella {

namespace {

int placeAlong(int start, int length, int availableStart, int availableLength)
{
    const int last = availableStart + availableLength - length;
    // The outer max wins when the length exceeds the area: 1200 in 1000 from 0 makes last -200,
    // giving 0.
    return std::max(availableStart, std::min(start, last));
}

}  // namespace

QPoint placeWithin(const QRect& frame, const QRect& available)
{
    return {placeAlong(frame.left(), frame.width(), available.left(), available.width()),
            placeAlong(frame.top(), frame.height(), available.top(), available.height())};
}

QSize sizeWithin(const QSize& wanted, const QSize& smallest, const QSize& frame,
                 const QRect& available)
{
    // Expanding comes last so that the smallest size wins, even if the frame then overhangs the
    // area.
    return wanted.boundedTo(available.size() - frame).expandedTo(smallest);
}

QRect expectedFrame(const QPoint& topLeft, const QSize& client, const QStyle* style)
{
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return {topLeft, client + QSize(2 * border, titleBar + 2 * border)};
}

}  // namespace tonvella
