#include "ui/response_plot.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tonvella {

ResponsePlot* openResponsePlot(QWidget* mainWindow, QString* error)
{
    // Found from the program's own folder, as installed and in the build tree alike.
    static QLibrary module(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" TONVELLA_PLOT_MODULE));
    using Make = decltype(&tonvellaMakeResponsePlot);
    const auto make = reinterpret_cast<Make>(module.resolve("tonvellaMakeResponsePlot"));
    if (make == nullptr) {
        *error = module.errorString();
        return nullptr;
    }
    return make(mainWindow);
}

}  // namespace tonvella
