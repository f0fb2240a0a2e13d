#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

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

}  // namespace

void installFonts()
{
    QApplication::setFont(formFont());
}

QFont formFont(bool bold, double pointSize)
{
    QFont font(formFace());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace tonvella
