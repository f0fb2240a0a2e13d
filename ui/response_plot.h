#pragma once

#include <string_view>

#include "core/network_details.h"
#include "ui/plot_curves.h"

class QWidget;

namespace tonvella {

// Why the frequency-response window shows no curve.
enum class EmptyPlot {
    NoNetwork,  // the resistances are equal: no network to draw
    Cleared,    // "Azzera" emptied the results
};

// The frequency-response window, drawn by Qt Charts (ui/swr_plot.cpp); the main window knows it
// only through this interface. The window belongs to the main window it was made for: it closes
// with it and is deleted with it.
class ResponsePlot {
public:
    ResponsePlot() = default;
    virtual ~ResponsePlot() = default;
    ResponsePlot(const ResponsePlot&) = delete;
    ResponsePlot& operator=(const ResponsePlot&) = delete;
    ResponsePlot(ResponsePlot&&) = delete;
    ResponsePlot& operator=(ResponsePlot&&) = delete;

    virtual QWidget* window() = 0;
    // Draws the curves of a design, replacing whatever was shown.
    virtual void showDesign(const NetworkDetails& details) = 0;
    // Draws any source's curves, replacing whatever was shown.
    virtual void showCurves(const plot::PlotCurves& source) = 0;
    // Empties the plot, saying in one line why.
    virtual void showEmpty(EmptyPlot reason) = 0;
    virtual void showEmpty(std::string_view line) = 0;
};

// The window for a main window, or for another window whose curves it draws (the complex
// load's), hidden until shown.
ResponsePlot* makeResponsePlot(QWidget* mainWindow);

}  // namespace tonvella
