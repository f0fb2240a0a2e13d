#include "ui/colours.h"

#include <QPalette>
#include <QWidget>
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

void markFocusOnOrange(QWidget* button)
{
    QPalette palette = button->palette();
    for (QPalette::ColorGroup group : colourGroups)
        palette.setColor(group, QPalette::Highlight, toColor(focusHighlight));
    button->setPalette(palette);
}

}  // namespace tonvella
