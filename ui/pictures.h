#pragma once

#include <QIcon>
#include <QLabel>
#include <QString>

namespace tonvella {

// A schematic in a bordered view, shown at its natural size. It is read when first shown: the
// window opens with every picture hidden, and most starts never show two of the four.
class PictureView : public QLabel {
public:
    PictureView(QString resource, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
};

// The window's icon, the island under the sun, at every size it is drawn in.
QIcon formIcon();

}  // namespace tonvella
