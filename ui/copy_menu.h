#pragma once

#include <QString>

class QAction;
class QPoint;
class QWidget;

namespace tonvella {

// The menu a right-click on a result box opens: copy this value as shown, or every result as plain
// text, and then `more`, the window's own action. It is a popup: it returns at once and deletes
// itself when closed.
void popUpCopyMenu(QWidget* box, const QPoint& globalPosition, const QString& value,
                   const QString& allResults, QAction* more);

}  // namespace tonvella
