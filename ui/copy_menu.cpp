#include "ui/copy_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace tonvella {

void popUpCopyMenu(QWidget* box, const QPoint& globalPosition, const QString& value,
                   const QString& allResults)
{
    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto copy = [](const QString& text) {
        return [text] { QGuiApplication::clipboard()->setText(text); };
    };
    menu->addAction(QStringLiteral("Copia il valore"), copy(value))->setEnabled(!value.isEmpty());
    menu->addAction(QStringLiteral("Copia tutti i risultati"), copy(allResults))
        ->setEnabled(!allResults.isEmpty());
    menu->popup(globalPosition);
}

}  // namespace tonvella
