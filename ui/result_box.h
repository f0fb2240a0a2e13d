#pragma once

#include <QLabel>
#include <QString>

namespace tonvella {

// A white box that shows one computed value, selectable with the mouse; a double click selects the
// whole value, which would otherwise stop at its decimal comma, and offers it to the desktop's
// primary selection as a drag does. A screen reader hears its quantity, value and unit
// ("L 318,31E−02 µH", the exponent's sign a true minus, which a speech synthesiser says where it
// passes over a hyphen), or its quantity alone while it is empty, and is told of every change.
class ResultBox : public QLabel {
public:
    explicit ResultBox(QWidget* parent);

    void setQuantity(const QString& quantity, const QString& unit);
    void setValue(const QString& value);

    QString value() const { return text(); }

    // The value as a line of plain text, with its quantity and unit, as shown; the quantity alone
    // while empty.
    QString line() const;

    // The same line as a screen reader is given it, each minus sign a true one.
    QString spoken() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString quantity_;
    QString unit_;
};

}  // namespace tonvella
