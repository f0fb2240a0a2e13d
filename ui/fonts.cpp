#include "ui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <limits>

#include "ui/form_table.h"
#include "ui/twips.h"

namespace tonvella {

namespace {

const QString formFamily = QStringLiteral("MS Sans Serif");

// The face the form is drawn with: MS Sans Serif where it is installed, otherwise the first
// installed face of close metrics. Liberation Sans has Arial's metrics, which at 8.25 points come
// within a pixel a word of MS Sans Serif's; the others are fallbacks in order of closeness.
// "Symbol" is never asked for: on Linux it maps to a symbol-encoded face with no Ω, so the ohm
// sign is plain Unicode. Looked up once by name: a substitution for the missing family would make
// fontconfig sort all its fallbacks for each font the form asks for.
const QString& formFace()
{
    static const QString face = [] {
        for (const QString& family :
             {formFamily, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
              QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")})
            if (QFontDatabase::hasFamily(family))
                return family;
        return formFamily;
    }();
    return face;
}

// What every form font is multiplied by; below 1 only where the stand-in face needs it.
double formScale = 1;

}  // namespace

QFont formFont(bool bold, double pointSize)
{
    QFont font(formFace());
    font.setPointSizeF(pointSize * formScale);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont typefaceFont(Typeface typeface)
{
    switch (typeface) {
        case Typeface::FormBold:
            return formFont(true);
        case Typeface::FormHeading:
            return formFont(true, 12);
        case Typeface::WindowDefault:
            break;
    }
    return formFont();
}

namespace {

// The room a push button's bevel and padding take from its caption, in pixels.
constexpr int buttonPaddingWidth = 8;
constexpr int buttonPaddingHeight = 4;

// A caption fits when it wraps at word boundaries into lines within its label's width and its
// lines stay within the label's height; a button's caption stays on one line inside the bevel.
bool captionFits(const Control& c, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString text = QString::fromUtf8(c.caption);
    const int width = twipsToPixels(c.width);
    const int height = twipsToPixels(c.height);
    if (c.kind == ControlKind::Button)
        return metrics.horizontalAdvance(text) + buttonPaddingWidth <= width &&
               metrics.height() + buttonPaddingHeight <= height;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                             Qt::TextWordWrap | Qt::AlignLeft, text);
    return needed.width() <= width && needed.height() <= height;
}

bool everyCaptionFits(double scale)
{
    for (const Control& c : controls) {
        if (c.kind != ControlKind::Caption && c.kind != ControlKind::Button)
            continue;
        QFont font = typefaceFont(c.typeface);
        font.setPointSizeF(font.pointSizeF() * scale);
        if (!captionFits(c, font))
            return false;
    }
    return true;
}

// Where the face that stands in is larger than the one the form was designed for, the one factor
// that fits every caption in its box again; never above 1. Lines wrap differently at each size, so
// the factor is found by trying, in steps of 2 %.
double fittingScale()
{
    constexpr double step = 0.98;
    constexpr double smallest = 0.5;
    double scale = 1;
    while (scale > smallest && !everyCaptionFits(scale))
        scale *= step;
    return scale;
}

}  // namespace

void installFonts()
{
    formScale = 1;
    formScale = fittingScale();
}

}  // namespace tonvella
