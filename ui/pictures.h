#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tonvella {

// Reads a picture embedded in the program, as the format its name says.
QPixmap readEmbedded(const QString& resource);

// A schematic in a bordered view, shown at its natural size. It is read when first shown: the
// window opens with every picture hidden, and most starts never show two of the four.
class PictureView : public QLabel {
public:
    PictureView(QString resource, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString resource_;
};

}  // namespace tonvella
