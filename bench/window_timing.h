#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <cstddef>
#include <vector>

// What the window benchmarks share: the median of their samples (the upper one of an even count)
// and letting the window finish what a click set off (layout, repaint) before the clock stops.
namespace tonvella::bench {

inline double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace tonvella::bench
