#pragma once

#include <QIcon>

namespace tonvella {

// The island under the sun, at every size it is drawn in.
QIcon formIcon();

}  // namespace tonvella
