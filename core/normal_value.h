#pragma once

#include <cmath>
#include <optional>

namespace tonvella {

// A value that overflowed, or underflowed past the normal doubles, is left out.
inline std::optional<double> ifNormal(double value)
{
    if (std::isnormal(value))
        return value;
    return std::nullopt;
}

}  // namespace tonvella
