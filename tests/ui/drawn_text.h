#pragma once

// Where a caption's text is really drawn, measured from the widget's own pixels: whether it fits
// its box is judged from what a user would see, not from a rule about fonts.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>

namespace tonvella {

// How far a pixel's channels may stray from the background's before it counts as ink.
inline constexpr int inkThreshold = 48;

// The bounding box of the pixels inside `area` that differ from the background; empty for none.
// The background is `background` where given, otherwise each row's own at the area's left edge
// (a button's face is shaded from top to bottom).
inline QRect inkBounds(const QImage& image, const QRect& area, std::optional<QRgb> background = {})
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const QRgb paper = background.value_or(image.pixel(area.left(), y));
            if (std::abs(qRed(p) - qRed(paper)) + std::abs(qGreen(p) - qGreen(paper)) +
                    std::abs(qBlue(p) - qBlue(paper)) >
                inkThreshold)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// The widget drawn at another size, then given its own back.
inline QImage grabAtSize(QWidget* widget, const QSize& size)
{
    const QSize own = widget->size();
    widget->resize(size);
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    widget->resize(own);
    return image;
}

// A caption's ink, with the label drawn taller than its box at the same width, so that lines the
// box would clip at its bottom are drawn too and show below it. Coordinates are the label's.
inline QRect captionInk(QLabel* label)
{
    const QSize taller = label->size() + QSize(0, 4 * label->height() + 100);
    const QImage image = grabAtSize(label, taller);
    return inkBounds(image, image.rect(), image.pixel(image.width() - 1, image.height() - 1));
}

// A button's text: the button drawn wider than its box, so that text the box would clip at its
// sides is drawn whole, and its ink looked for inside the face the style leaves for the caption.
// Returned in the coordinates of the button at its own size.
inline QRect buttonTextInk(QPushButton* button)
{
    const int extra = 2 * button->width();
    const QSize wider = button->size() + QSize(2 * extra, 0);
    const QImage image = grabAtSize(button, wider);
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), wider);
    const QRect face =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // Clear of the face's rounded corners, each row's own shade at the left is the background.
    constexpr int corner = 3;
    return inkBounds(image, face.adjusted(corner, 0, -corner, 0)).translated(-extra, 0);
}

// The room a button leaves for its caption, inside its bevel, in its own coordinates.
inline QRect buttonFace(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// Whether a caption's text, as drawn, lies inside the room its box gives it: a label's contents
// short of its right-most column (where the box cuts a word too long for it), a button's face.
struct CaptionFit {
    QRect ink;
    QRect room;
    bool fits = false;
};

inline CaptionFit captionFit(QWidget* widget)
{
    CaptionFit fit;
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        fit.ink = buttonTextInk(button);
        fit.room = buttonFace(button);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        fit.ink = captionInk(label);
        fit.room = label->contentsRect().adjusted(0, 0, -1, 0);
    }
    fit.fits = !fit.ink.isEmpty() && fit.room.contains(fit.ink);
    return fit;
}

// A rectangle as X11 geometry reads, WIDTHxHEIGHT+X+Y.
inline std::string geometryText(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
           std::to_string(r.x()) + "+" + std::to_string(r.y());
}

}  // namespace tonvella
