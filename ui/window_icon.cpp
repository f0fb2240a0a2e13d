#include "ui/window_icon.h"

#include "ui/embedded_image.h"

namespace tonvella {

QIcon formIcon()
{
    QIcon icon;
    icon.addPixmap(readEmbedded(QStringLiteral(":/icon16.png")));
    icon.addPixmap(readEmbedded(QStringLiteral(":/icon32.png")));
    return icon;
}

}  // namespace tonvella
