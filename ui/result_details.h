#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/network_details.h"

namespace tonvella {

// The tooltip of result box `box` (0 to 3: L, C, L1, C1): with details, the part's value, the f, RL
// and Rs it was designed for, its reactance, the network's Q, the best E12 and E24 pairs of its
// form with their SWR on value and within tolerance, the part's voltage and current at 100 W and
// 1 kW, the form's losses with real parts, the band with SWR <= 2 and the amateur bands within
// it; without, one line saying what the box holds. Numbers take the locale's decimal separator.
QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale);

// "Copia tutti i risultati" as plain text: with details, the inputs, the side of the shunt
// element and Q, the result lines (quantity, value, unit), then each form's details once; without,
// the result lines alone. Empty without results.
QString resultReport(const QStringList& results, const std::optional<NetworkDetails>& details,
                     const QLocale& locale);

}  // namespace tonvella
