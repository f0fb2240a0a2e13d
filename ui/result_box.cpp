#include "ui/result_box.h"

namespace tonvella {

ResultBox::ResultBox(QWidget* parent) : QLabel(parent)
{
    setFrameShape(QFrame::Box);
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
    setText(value);
    // Setting the name raises the accessibility event that makes a screen reader notice.
    setAccessibleName(spoken());
}

QString ResultBox::spoken() const
{
    return value().isEmpty() ? quantity_ : quantity_ + ' ' + value() + ' ' + unit_;
}

}  // namespace tonvella
