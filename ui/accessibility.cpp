/*
 * Registers a factory that gives objects of Form1's class an interface with the window role and
 * returns null for other classes, leaving those to Qt's remaining factories.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/form1.h"

namespace tonvella {

namespace {

QAccessibleInterface* frameFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Form1::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(frameFactory);
}

}  // namespace tonvella
