#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

namespace tonvella {

namespace {

const QString formFamily = QStringLiteral("MS Sans Serif");

}  // namespace

void installFonts()
{
    // Liberation Sans has Arial's metrics, which at 8.25 points come within a pixel a word of MS
    // Sans Serif's; the others are fallbacks in order of closeness. "Symbol" is never asked for:
    // on Linux it maps to a symbol-encoded face with no Ω, so the ohm sign is plain Unicode.
    QFont::insertSubstitutions(formFamily,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(formFont());
}

QFont formFont(bool bold, double pointSize)
{
    QFont font(formFamily);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace tonvella
