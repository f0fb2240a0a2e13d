#include "ui/window_icon.h"

#include "ui/embedded_image.h"

namespace tonvella {

QIcon formIcon()
{
    // The smallest first: the order in which the window hands them to the desktop. Named from the
    // build's list rather than found by listing the resources, which costs more than reading them.
    QIcon icon;
    for (int size : {TONVELLA_WINDOW_ICON_SIZES})
        icon.addPixmap(readEmbedded(QStringLiteral(":/icon%1.png").arg(size)));
    return icon;
}

}  // namespace tonvella
