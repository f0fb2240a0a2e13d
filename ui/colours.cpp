#include "ui/colours.h"

#include <QPalette>
#include <QWidget>

#include "ui/form_table.h"

namespace tonvella {

namespace {

QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

}  // namespace

void paintInkOn(QWidget* widget, Rgb background)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, toColor(background));
        palette.setColor(group, QPalette::WindowText, toColor(ink));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace tonvella
