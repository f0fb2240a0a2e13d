// Draws the four schematics and the window icon that the program embeds. Run it after changing
// a drawing (see README): draw_resources <folder> writes imageN.jpg, imageN@2x.jpg and icon*.png.
#include <QGuiApplication>
#include <cstdio>

#include "resources/drawing.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_resources <folder>\n");
        return 2;
    }
    if (!tonvella::drawing::drawAll(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "draw_resources: could not write every picture\n");
        return 1;
    }
    return 0;
}
