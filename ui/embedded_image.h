#pragma once

#include <QPixmap>
#include <QString>

namespace tonvella {

// Reads a picture embedded in the program, as the format its name says.
QPixmap readEmbedded(const QString& resource);

}  // namespace tonvella
