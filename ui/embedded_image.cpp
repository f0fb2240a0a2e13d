#include "ui/embedded_image.h"

#include <QFileInfo>
#include <QImageReader>

namespace tonvella {

QPixmap readEmbedded(const QString& resource)
{
    // Left to guess the format, Qt would load every image plugin on the system to ask each
    // whether it knows the data, which costs more than the rest of the window's start-up.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace tonvella
