#pragma once

class QWidget;

namespace tonvella {

struct Control;

// Makes one control of the table on the form: its widget, geometry, font and look.
QWidget* makeControl(const Control& control, QWidget* form);

}  // namespace tonvella
