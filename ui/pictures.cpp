#include "ui/pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QShowEvent>

#include "ui/colours.h"

namespace tonvella {

namespace {

// Reads a picture embedded in the program, as the format its name says.
QPixmap readEmbedded(const QString& resource)
{
    // Left to guess the format, Qt would load every image plugin on the system to ask each
    // whether it knows the data, which costs more than the rest of the window's start-up.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

PictureView::PictureView(QString resource, QWidget* parent)
    : QLabel(parent), resource_(std::move(resource))
{
    // The border is drawn by drawBorder; the margins keep the room the frame would take.
    setContentsMargins(1, 1, 1, 1);
    setMargin(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureView::showEvent(QShowEvent* event)
{
    if (pixmap().isNull()) {
        // Where the desktop scales the window, the drawing at twice the size keeps it sharp.
        QPixmap picture;
        if (devicePixelRatioF() > 1) {
            QString large = resource_;
            large.insert(large.lastIndexOf('.'), QStringLiteral("@2x"));
            picture = readEmbedded(large);
            picture.setDevicePixelRatio(2);
        }
        setPixmap(picture.isNull() ? readEmbedded(resource_) : picture);
    }
    QLabel::showEvent(event);
}

QIcon formIcon()
{
    // The smallest first: the order in which the window hands them to the desktop. Named from the
    // build's list rather than found by listing the resources, which costs more than reading them.
    QIcon icon;
    for (int size : {TONVELLA_WINDOW_ICON_SIZES})
        icon.addPixmap(readEmbedded(QStringLiteral(":/icon%1.png").arg(size)));
    return icon;
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    drawBorder(this);
}

}  // namespace tonvella
