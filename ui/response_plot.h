#pragma once

#include <QString>

#include "core/network_details.h"

class QWidget;

namespace tonvella {

// Why the frequency-response window shows no curve.
enum class EmptyPlot {
    NoNetwork,  // the resistances are equal: no network to draw
    Cleared,    // "Azzera" emptied the results
};

// The frequency-response window. It lives in a module of its own, loaded when the window is first
// opened, so that the main window's start does not pay for Qt Charts. The window belongs to the
// main window it was made for: it closes with it and is deleted with it.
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
    // Empties the plot, saying in one line why.
    virtual void showEmpty(EmptyPlot reason) = 0;
};

// The window for a main window, from the module beside the program; absent, with what went wrong
// in `error`, when the module cannot be loaded.
ResponsePlot* openResponsePlot(QWidget* mainWindow, QString* error);

}  // namespace tonvella

// The module's one entry point, which openResponsePlot looks up by this name.
extern "C" tonvella::ResponsePlot* tonvellaMakeResponsePlot(QWidget* mainWindow);
