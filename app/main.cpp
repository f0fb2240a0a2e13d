#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Large blocks, such as a long paste on its way into an entry, go back to the system as soon
    // as they are freed. By default glibc raises this threshold to the size of the first large
    // block freed, so that later ones come from its heap, whose freed memory the program keeps.
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
    QApplication app(argc, argv);
    tonvella::prepareApplication();
    // The desktop matches the running window to its entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TONVELLA_APP_ID));

    tonvella::Form1 form;
    form.show();
    return QApplication::exec();
}
