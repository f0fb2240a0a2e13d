/*
 * Keeps the greatest height QLabel has given per width; a new width starts from zero.
 */
#include "ui/steady_label.h"

#include <algorithm>

namespace tonvella {

SteadyLabel::SteadyLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

int SteadyLabel::heightForWidth(int width) const
{
    int& tallest = tallest_[width];
    tallest = std::max(tallest, QLabel::heightForWidth(width));
    return tallest;
}

}  // namespace tonvella
