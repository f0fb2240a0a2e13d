/*
 * Shows one computed value in a label and keeps its accessible name in step. Setting the quantity
 * or a new value rebuilds that name through spoken(), which takes its words from line().
 */
#include "ui/result_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

#include "ui/colours.h"
#include "ui/texts.h"

namespace tonvella {

ResultBox::ResultBox(QWidget* parent) : QLabel(parent)
{
    // The border is drawn by drawBorder; the margins keep the room the frame would take.
    setContentsMargins(1, 1, 1, 1);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMargin(1);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
}

void ResultBox::setQuantity(const QString& quantity, const QString& unit)
{
    quantity_ = quantity;
    unit_ = unit;
    setAccessibleName(spoken());
}

void ResultBox::setValue(const QString& value)
{
    // An unchanged value stops here, so that a screen reader is not told of a change that did not
    // happen.
    if (value == text())
        return;
    setText(value);
    setAccessibleName(spoken());
    // What makes a screen reader notice the new value.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString ResultBox::line() const
{
    return value().isEmpty() ? quantity_ : quantity_ + ' ' + value() + ' ' + unit_;
}

QString ResultBox::spoken() const
{
    return line().replace(QChar('-'), QChar(texts::minusSign));
}

void ResultBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    setSelection(0, static_cast<int>(text().size()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have a primary selection; elsewhere the double click
    // selects the text and leaves the clipboard alone.
    if (clipboard->supportsSelection())
        clipboard->setText(text(), QClipboard::Selection);
    event->accept();
}

void ResultBox::paintEvent(QPaintEvent* event)
{
    // The label paints first, so that the border lies over its content.
    QLabel::paintEvent(event);
    drawBorder(this);
}

}  // namespace tonvella
