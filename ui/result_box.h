#pragma once

#include <QLabel>
#include <QString>

namespace tonvella {

// A white box that shows one computed value. A screen reader hears its quantity, value and unit
// ("L 318,31E-02 µH"), or its quantity alone while it is empty, and is told of every change.
class ResultBox : public QLabel {
public:
    explicit ResultBox(QWidget* parent);

    void setQuantity(const QString& quantity, const QString& unit);
    void setValue(const QString& value);

    QString value() const { return text(); }

    // The value as a line of plain text, with its quantity and unit; the quantity alone while
    // empty.
    QString spoken() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString quantity_;
    QString unit_;
};

}  // namespace tonvella
