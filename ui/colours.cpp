#include "ui/colours.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>

#include "ui/form_table.h"

namespace tonvella {

namespace {

QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

// The styles draw the focus mark in the highlight colour, Fusion a quarter darker: this blue comes
// out at 4:1 against the orange, where the usual light blues reach 2.1:1 or less.
constexpr Rgb focusHighlight{30, 80, 160};

constexpr std::array colourGroups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

}  // namespace

void paintInkOn(QWidget* widget, Rgb background)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : colourGroups) {
        palette.setColor(group, QPalette::Window, toColor(background));
        palette.setColor(group, QPalette::WindowText, toColor(ink));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void drawBorder(QWidget* widget)
{
    QPainter painter(widget);
    const QTransform toDevice = painter.deviceTransform();
    const QPointF topLeft = toDevice.map(QPointF(0, 0));
    const QPointF bottomRight = toDevice.map(QPointF(widget->width(), widget->height()));
    const QRect area(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                     QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
    const int line = std::max(1, qRound(widget->devicePixelRatioF()));
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    const QColor colour = widget->palette().color(QPalette::WindowText);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), line), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - line + 1, area.width(), line), colour);
    painter.fillRect(QRect(area.left(), area.top(), line, area.height()), colour);
    painter.fillRect(QRect(area.right() - line + 1, area.top(), line, area.height()), colour);
}

void markFocusOnOrange(QWidget* button)
{
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : colourGroups)
        palette.setColor(group, QPalette::Highlight, toColor(focusHighlight));
    button->setPalette(palette);
}

}  // namespace tonvella
