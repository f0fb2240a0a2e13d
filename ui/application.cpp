#include "ui/application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "ui/fonts.h"

namespace tonvella {

namespace {

void installTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;  // Qt's translations are not installed: its texts stay English
}

// A top-level window of the program's own (a plain widget, not a dialog or a menu) reads as a frame
// to a screen reader, so that its title is announced; Qt would make it a "filler". Qt asks the
// factories for each class of the object's hierarchy, most derived first, so this answers only
// where no class below QWidget has an interface of its own.
QAccessibleInterface* frameFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QWidget") && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("tonvella"));
    installFonts();
    installTranslations();
    QAccessible::installFactory(frameFactory);
}

}  // namespace tonvella
