#include "ui/picture_view.h"

#include <QPixmap>
#include <QShowEvent>

#include "ui/embedded_image.h"

namespace tonvella {

PictureView::PictureView(QString resource, QWidget* parent)
    : QLabel(parent), resource_(std::move(resource))
{
    setFrameShape(QFrame::Box);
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

}  // namespace tonvella
