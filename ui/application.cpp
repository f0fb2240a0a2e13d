#include "ui/application.h"

#include <QApplication>

#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/translations.h"

namespace tonvella {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("tonvella"));
    installFonts();
    installTranslations();
    installAccessibility();
}

}  // namespace tonvella
