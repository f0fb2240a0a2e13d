#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/network_details.h"

namespace tonvella {

// The tooltip of result box `box` (0 to 3: L, C, L1, C1): with details, in the order a builder
// looks for them, the part's value and what it is; the best E12 and E24 pairs of its form with
// their SWR on value and within tolerance, whether they need an adjustable part, and the amateur
// bands each covers; the part's voltage and current at 100 W and 1 kW delivered to the load; the
// form's SWR <= 2 band and the amateur bands within it; its losses with real parts; then the
// part's reactance, the network's Q and the f, RL and Rs it was designed for. Without details,
// one line saying what the box holds. Numbers take the locale's decimal separator.
QString resultToolTip(const std::optional<NetworkDetails>& details, int box, const QLocale& locale);

// The four result boxes' tooltips at once (L, C, L1, C1), as resultToolTip gives each, with the
// lines a form's two tooltips share, and those all four share, written once.
std::array<QString, 4> resultToolTips(const std::optional<NetworkDetails>& details,
                                      const QLocale& locale);

// "Copia tutti i risultati" as plain text: with details, the result lines (quantity, value,
// unit) and the side of the shunt element, then each form's details once in the tooltips' order
// (with the pairs' return loss besides), then Q and the inputs. Results without details are those
// of equal resistances, and the report says that no network is needed. Empty without results.
QString resultReport(const QStringList& results, const std::optional<NetworkDetails>& details,
                     const QLocale& locale);

}  // namespace tonvella
