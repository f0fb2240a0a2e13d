#include "ui/colours.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/form_table.h"

namespace tonvella {

namespace {

QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

constexpr std::array colourGroups{QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// A channel's share of the light, from its sRGB value (WCAG 2).
double linearLight(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

bool isDark(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    const double luminance = 0.2126 * linearLight(rgb.redF()) + 0.7152 * linearLight(rgb.greenF()) +
                             0.0722 * linearLight(rgb.blueF());
    // The contrast ratios of white and of black against the colour.
    const double againstWhite = 1.05 / (luminance + 0.05);
    const double againstBlack = (luminance + 0.05) / 0.05;
    return againstWhite > againstBlack;
}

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

namespace {

// Paints on a widget in its device pixels: the area it covers, one logical pixel rounded to whole
// device pixels, and rings of that width inside the area.
class DevicePainter {
public:
    explicit DevicePainter(QWidget* widget)
        : painter_(widget), line_(std::max(1, qRound(widget->devicePixelRatioF())))
    {
        const QTransform toDevice = painter_.deviceTransform();
        const QPointF topLeft = toDevice.map(QPointF(0, 0));
        const QPointF bottomRight = toDevice.map(QPointF(widget->width(), widget->height()));
        area_ = QRect(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                      QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
        painter_.setWorldTransform(toDevice.inverted() * painter_.worldTransform());
    }

    // A ring one logical pixel wide, `inset` logical pixels in from the edge.
    void ring(int inset, const QColor& colour)
    {
        const QRect r =
            area_.adjusted(inset * line_, inset * line_, -inset * line_, -inset * line_);
        painter_.fillRect(QRect(r.left(), r.top(), r.width(), line_), colour);
        painter_.fillRect(QRect(r.left(), r.bottom() - line_ + 1, r.width(), line_), colour);
        painter_.fillRect(QRect(r.left(), r.top(), line_, r.height()), colour);
        painter_.fillRect(QRect(r.right() - line_ + 1, r.top(), line_, r.height()), colour);
    }

private:
    QPainter painter_;
    int line_;
    QRect area_;
};

}  // namespace

void drawBorder(QWidget* widget)
{
    DevicePainter(widget).ring(0, widget->palette().color(QPalette::WindowText));
}

void drawFocusMark(QWidget* button)
{
    const QColor face = button->palette().color(QPalette::Button);
    DevicePainter painter(button);
    painter.ring(0, toColor(ink));
    painter.ring(1, isDark(face) ? QColor(Qt::white) : toColor(ink));
}

}  // namespace tonvella
