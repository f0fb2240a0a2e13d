#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "core/network_details.h"

namespace tonvella {

// The tooltip of result box `box` (0 to 3: L, C, L1, C1): with details, the part's value and
// reactance, the network's Q, the best E12 and E24 pairs of its form and the band with SWR <= 2;
// without, one line saying what the box holds. Numbers take the locale's decimal separator.
QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale);

// The details of all four boxes as plain text, one block each, for copying; empty without details.
QString resultDetailsText(const std::optional<NetworkDetails>& details, const QLocale& locale);

}  // namespace tonvella
