#pragma once

#include <QWidget>

namespace tonvella {

// The one window: built from the control table, its controls found by their form names
// (findChild<QLabel*>("Label3")).
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
};

}  // namespace tonvella
