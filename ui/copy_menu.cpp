/*
 * Builds a fresh popup for each call, whose copy items carry their texts with them and are greyed
 * out when there is nothing to copy.
 */
#include "ui/copy_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "ui/form_table.h"

namespace tonvella {

void popUpCopyMenu(QWidget* box, const QPoint& globalPosition, const QString& value,
                   const QString& allResults, QAction* more)
{
    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto copy = [](const QString& text) {
        // Captures the text by value: popup() returns at once, so the caller's strings may be gone
        // when an item is chosen.
        return [text] { QGuiApplication::clipboard()->setText(text); };
    };
    menu->addAction(QString::fromUtf8(copyValueItem), copy(value))->setEnabled(!value.isEmpty());
    menu->addAction(QString::fromUtf8(copyAllItem), copy(allResults))
        ->setEnabled(!allResults.isEmpty());
    menu->addSeparator();
    menu->addAction(more);
    menu->popup(globalPosition);
}

}  // namespace tonvella
