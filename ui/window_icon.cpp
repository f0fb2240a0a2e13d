#include "ui/window_icon.h"

#include <QDir>
#include <algorithm>

#include "ui/embedded_image.h"

namespace tonvella {

QIcon formIcon()
{
    // The smallest first: the order in which the window hands them to the desktop.
    QList<QPixmap> sizes;
    for (const QString& file : QDir(QStringLiteral(":/")).entryList({QStringLiteral("icon*.png")}))
        sizes << readEmbedded(QStringLiteral(":/") + file);
    std::sort(sizes.begin(), sizes.end(),
              [](const QPixmap& a, const QPixmap& b) { return a.width() < b.width(); });
    QIcon icon;
    for (const QPixmap& size : sizes)
        icon.addPixmap(size);
    return icon;
}

}  // namespace tonvella
