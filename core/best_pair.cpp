#include "core/best_pair.h"

#include <array>
#include <cmath>

namespace tonvella {

std::optional<StandardPair> bestPair(Form form, double q, double series, double shunt,
                                     StandardSeries standard)
{
    const StandardNeighbours s = standardNeighbours(series, standard);
    const StandardNeighbours p = standardNeighbours(shunt, standard);
    std::optional<StandardPair> best;
    for (const std::optional<double>& a : std::array{s.below, s.above})
        for (const std::optional<double>& b : std::array{p.below, p.above}) {
            if (!a || !b)
                continue;
            const Mismatch m = scaledMismatch(form, q, *a / series, *b / shunt, 1);
            if (std::isfinite(m.swr) && (!best || m.swr < best->mismatch.swr))
                best = StandardPair{*a, *b, m};
        }
    return best;
}

}  // namespace tonvella
